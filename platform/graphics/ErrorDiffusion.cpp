#include "platform/graphics/ErrorDiffusion.h"

#include <algorithm>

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
// few thousand searches instead of one per pixel. The 16 colours lie far
// apart, so a cell never straddles two of them where it matters. The cells
// are kept while the colours stay the same, so that a thousand icons in a
// row (an import) share them instead of clearing a quarter megabyte each.
class NearestCache {
  public:
    explicit NearestCache(const ErrorDiffusion::Colours& colours) : colours_(colours) {
        Kept& kept = last();
        if (kept.cells.empty() || kept.colours != colours) {
            kept.colours = colours;
            kept.cells.assign(1u << 18, unknown);
        }
        cells_ = kept.cells.data();
    }
    int operator()(int r, int g, int b) {
        std::uint8_t& cell =
            cells_[static_cast<std::size_t>((r >> 2) << 12 | (g >> 2) << 6 | (b >> 2))];
        if (cell == unknown)
            cell = static_cast<std::uint8_t>(ErrorDiffusion::nearest(r, g, b, colours_));
        return cell;
    }

  private:
    struct Kept {
        ErrorDiffusion::Colours colours{};
        std::vector<std::uint8_t> cells;
    };
    static Kept& last() {
        thread_local Kept kept;
        return kept;
    }
    static constexpr std::uint8_t unknown = 0xFF;
    const ErrorDiffusion::Colours& colours_;
    std::uint8_t* cells_ = nullptr;
};

void spread(int* target, const int (&error)[3], int weight) {
    for (int c = 0; c < 3; ++c)
        target[c] += error[c] * weight;
}

} // namespace

int ErrorDiffusion::nearest(int red, int green, int blue, const Colours& colours) {
    int best = 0;
    long bestDistance = -1;
    for (int n = 0; n < 16; ++n) {
        const long dr = red - channel(colours[n], 16);
        const long dg = green - channel(colours[n], 8);
        const long db = blue - channel(colours[n], 0);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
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
                const int e =
                    incoming[c] >= 0 ? (incoming[c] + 8) / 16 : -((-incoming[c] + 8) / 16);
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
