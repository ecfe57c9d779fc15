#include "platform/graphics/ErrorDiffusion.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>

namespace {

int channel(std::uint32_t rgb, int shift) {
    return static_cast<int>(rgb >> shift & 0xFF);
}

// The error a row still has to receive, in sixteenths, per channel; one
// spare column at each end takes what falls off the picture.
struct ErrorRow {
    explicit ErrorRow(int width) : values(3 * static_cast<std::size_t>(width + 2), 0) {}
    int* at(int x) { return &values[3 * static_cast<std::size_t>(x + 1)]; }
    void clear() { std::fill(values.begin(), values.end(), 0); }
    std::vector<int> values;
};

// The nearest colour of each 6-bit-per-channel cell of colour space, worked
// out the first time a cell is asked for: a picture's pixels with their
// diffused error fall into a few thousand cells, so each reduction does a
// few thousand searches instead of one per pixel. A cell is taken whole only
// when its eight corners have the same nearest colour: the colours nearest
// to one colour (ties to the lower number) form a convex region, so then
// every colour of the cell has it. A cell that straddles two regions is
// searched colour by colour. What a pixel gets is therefore always its
// nearest colour, whatever was asked before, so that a picture comes out
// the same alone, after a thousand others or on another thread. The cells
// are kept while the colours stay the same, so that a thousand icons in a
// row (an import) share them instead of clearing a quarter megabyte each.
// The 16 colours' channels apart, for a search that the compiler can run
// on all 16 at once.
struct Channels {
    explicit Channels(const ErrorDiffusion::Colours& colours) {
        for (std::size_t n = 0; n < 16; ++n) {
            red[n] = channel(colours[n], 16);
            green[n] = channel(colours[n], 8);
            blue[n] = channel(colours[n], 0);
        }
    }
    int nearest(int r, int g, int b) const {
        std::array<int, 16> distance{};
        for (std::size_t n = 0; n < 16; ++n)
            distance[n] = (r - red[n]) * (r - red[n]) + (g - green[n]) * (g - green[n]) +
                          (b - blue[n]) * (b - blue[n]);
        // Chosen without a branch: which colour is nearer is as good as random.
        int best = 0, least = distance[0];
        for (int n = 1; n < 16; ++n) {
            const int d = distance[static_cast<std::size_t>(n)];
            const bool nearer = d < least;
            least = nearer ? d : least;
            best = nearer ? n : best;
        }
        return best;
    }
    std::array<int, 16> red{}, green{}, blue{};
};

class NearestCache {
  public:
    explicit NearestCache(const ErrorDiffusion::Colours& colours)
        : channels_(colours), table_(tableFor(colours)) {}
    int operator()(int r, int g, int b) {
        std::atomic<std::uint8_t>& cell =
            table_->cells[static_cast<std::size_t>((r >> 2) << 12 | (g >> 2) << 6 | (b >> 2))];
        // Several threads may work a cell out at once: all find the same.
        std::uint8_t known = cell.load(std::memory_order_relaxed);
        if (known == unknown) {
            known = wholeCell(r & ~3, g & ~3, b & ~3);
            cell.store(known, std::memory_order_relaxed);
        }
        return known == straddling ? channels_.nearest(r, g, b) : known;
    }

  private:
    struct Table {
        ErrorDiffusion::Colours colours{};
        std::vector<std::atomic<std::uint8_t>> cells;
        explicit Table(const ErrorDiffusion::Colours& c) : colours(c), cells(1u << 18) {
            for (auto& cell : cells)
                cell.store(unknown, std::memory_order_relaxed);
        }
    };
    // The table of the colours last asked for, shared by every thread.
    static std::shared_ptr<Table> tableFor(const ErrorDiffusion::Colours& colours) {
        static std::mutex guard;
        static std::shared_ptr<Table> last;
        const std::lock_guard<std::mutex> hold(guard);
        if (!last || last->colours != colours) last = std::make_shared<Table>(colours);
        return last;
    }
    // The nearest colour of every colour of the cell from (r, g, b) to
    // (r + 3, g + 3, b + 3), or `straddling`.
    std::uint8_t wholeCell(int r, int g, int b) const {
        const int first = channels_.nearest(r, g, b);
        for (int corner = 1; corner < 8; ++corner)
            if (channels_.nearest(r + (corner & 1 ? 3 : 0), g + (corner & 2 ? 3 : 0),
                                  b + (corner & 4 ? 3 : 0)) != first)
                return straddling;
        return static_cast<std::uint8_t>(first);
    }

    static constexpr std::uint8_t unknown = 0xFF, straddling = 0xFE;
    const Channels channels_;
    const std::shared_ptr<Table> table_;
};

void spread(int* target, const int (&error)[3], int weight) {
    for (int c = 0; c < 3; ++c)
        target[c] += error[c] * weight;
}

} // namespace

int ErrorDiffusion::nearest(int red, int green, int blue, const Colours& colours) {
    return Channels(colours).nearest(red, green, blue);
}

std::vector<std::uint8_t> ErrorDiffusion::reduce(int width, int height,
                                                 const std::vector<std::uint32_t>& pixels,
                                                 const Colours& colours,
                                                 const std::vector<std::int8_t>& fixed) {
    std::vector<std::uint8_t> out(pixels.size(), 0);
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return out;
    const bool hasFixed = fixed.size() == pixels.size();
    ErrorRow current(width), below(width);
    NearestCache nearestOf(colours);
    for (int y = 0; y < height; ++y) {
        const bool forward = y % 2 == 0;
        const int step = forward ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            const int x = forward ? i : width - 1 - i;
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            if (hasFixed && fixed[at] != free) {
                out[at] = static_cast<std::uint8_t>(fixed[at] & 15);
                continue;
            }
            int* incoming = current.at(x);
            int wanted[3];
            for (int c = 0; c < 3; ++c) {
                // Rounded sixteenths; a run of errors one way cannot push a
                // channel past what a screen can show.
                // Without a branch: the error's sign is as good as random.
                const int sign = incoming[c] >> 31; // 0 or -1
                const int size = (((incoming[c] ^ sign) - sign) + 8) >> 4;
                const int e = (size ^ sign) - sign;
                wanted[c] = std::clamp(channel(pixels[at], 16 - 8 * c) + e, 0, 255);
            }
            const int n = nearestOf(wanted[0], wanted[1], wanted[2]);
            out[at] = static_cast<std::uint8_t>(n);
            const int error[3] = {wanted[0] - channel(colours[n], 16),
                                  wanted[1] - channel(colours[n], 8),
                                  wanted[2] - channel(colours[n], 0)};
            spread(current.at(x + step), error, 7);
            spread(below.at(x - step), error, 3);
            spread(below.at(x), error, 5);
            spread(below.at(x + step), error, 1);
        }
        std::swap(current, below);
        below.clear();
    }
    return out;
}
