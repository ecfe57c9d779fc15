#include "iconfile/PictureIcon.h"

#include "iconfile/IconPalette.h"
#include "platform/graphics/ErrorDiffusion.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// What the host's image library reads, by the extensions of 8.3 names
// (a ".jpeg" file shows as ".JPE", a ".webp" one as ".WEB").
constexpr std::array<const char*, 17> extensions{".PNG", ".JPG", ".JPE", ".GIF", ".BMP", ".SVG",
                                                 ".XPM", ".PCX", ".TGA", ".TIF", ".WEB", ".PNM",
                                                 ".PPM", ".PGM", ".PBM", ".XCF", ".LBM"};

struct Sums {
    std::uint64_t weight = 0;                   // area covered
    std::uint64_t opacity = 0;                  // area times alpha
    std::uint64_t red = 0, green = 0, blue = 0; // area times alpha times channel
};

// How much of source pixel s (of n along an axis) falls into target pixel t
// (of m): measured in units of 1/(n*m) of the axis, where the source pixel
// spans s*m .. s*m+m and the target pixel t*n .. t*n+n, so every share is a
// whole number and a plain colour averages to exactly itself.
std::uint64_t share(int s, int t, int n, int m) {
    const long from = std::max(long(s) * m, long(t) * n);
    const long to = std::min(long(s + 1) * m, long(t + 1) * n);
    return to > from ? static_cast<std::uint64_t>(to - from) : 0;
}

std::uint32_t channel(std::uint32_t rgb, int shift) {
    return rgb >> shift & 0xFF;
}

// The target pixels each source pixel of an axis falls into, from its
// `first` on, with its share of each: worked out once for each row and
// column instead of again for every pixel, in flat tables.
struct Spans {
    std::vector<int> first, count, from; // by source pixel; `from` indexes `shares`
    std::vector<std::uint32_t> shares;
};

Spans spansOf(int n, int m) {
    Spans spans;
    spans.first.resize(static_cast<std::size_t>(n));
    spans.count.resize(static_cast<std::size_t>(n));
    spans.from.resize(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) {
        const auto at = static_cast<std::size_t>(s);
        spans.first[at] = static_cast<int>(long(s) * m / n);
        const int last = static_cast<int>(std::min<long>(m - 1, ((long(s) + 1) * m - 1) / n));
        spans.from[at] = static_cast<int>(spans.shares.size());
        for (int t = spans.first[at]; t <= last; ++t)
            spans.shares.push_back(static_cast<std::uint32_t>(share(s, t, n, m)));
        spans.count[at] = last - spans.first[at] + 1;
    }
    return spans;
}

// Every source pixel's share of each target pixel it falls into, handed
// to add(target, area, source).
template <typename Add> void eachShare(const RgbImage& image, int w, int h, Add add) {
    const Spans rows = spansOf(image.height, h), columns = spansOf(image.width, w);
    for (int sy = 0; sy < image.height; ++sy) {
        const auto row = static_cast<std::size_t>(sy);
        for (int i = 0; i < rows.count[row]; ++i) {
            const std::uint32_t dy = rows.shares[static_cast<std::size_t>(rows.from[row] + i)];
            if (!dy) continue;
            const std::size_t line = static_cast<std::size_t>(rows.first[row] + i) * w;
            for (int sx = 0; sx < image.width; ++sx) {
                const std::size_t at = row * image.width + sx,
                                  column = static_cast<std::size_t>(sx);
                const std::uint32_t* shares =
                    &columns.shares[static_cast<std::size_t>(columns.from[column])];
                for (int j = 0; j < columns.count[column]; ++j)
                    add(line + static_cast<std::size_t>(columns.first[column] + j), dy * shares[j],
                        at);
            }
        }
    }
}

// A picture opaque all over, as most icons are: every pixel's alpha is
// 255, so the sums need no alpha, and for a picture of at most 4096 x 4096
// pixels they fit 32 bits (an icon pixel's area, in the units of share,
// times 255); they come out as the general sums would.
struct OpaqueSums {
    std::uint32_t weight = 0, red = 0, green = 0, blue = 0;
};

bool opaque(const RgbImage& image) {
    constexpr long largest = 4096L * 4096L;
    return long(image.width) * image.height <= largest &&
           std::all_of(image.alpha.begin(), image.alpha.end(),
                       [](std::uint8_t a) { return a == 255; });
}

// Averages the picture into a box of w x h target pixels.
void average(const RgbImage& image, int w, int h, std::vector<Sums>& sums) {
    const std::size_t cells = static_cast<std::size_t>(w) * h;
    sums.assign(cells, Sums{});
    if (opaque(image)) {
        std::vector<OpaqueSums> plain(cells);
        eachShare(image, w, h, [&](std::size_t t, std::uint32_t area, std::size_t at) {
            const std::uint32_t rgb = image.pixels[at];
            OpaqueSums& s = plain[t];
            s.weight += area;
            s.red += area * channel(rgb, 16);
            s.green += area * channel(rgb, 8);
            s.blue += area * channel(rgb, 0);
        });
        for (std::size_t t = 0; t < cells; ++t)
            sums[t] = Sums{plain[t].weight, 255ull * plain[t].weight, 255ull * plain[t].red,
                           255ull * plain[t].green, 255ull * plain[t].blue};
        return;
    }
    eachShare(image, w, h, [&](std::size_t t, std::uint32_t area, std::size_t at) {
        const std::uint32_t rgb = image.pixels[at];
        const std::uint64_t a = image.alpha[at];
        Sums& s = sums[t];
        s.weight += area;
        s.opacity += std::uint64_t(area) * a;
        s.red += std::uint64_t(area) * a * channel(rgb, 16);
        s.green += std::uint64_t(area) * a * channel(rgb, 8);
        s.blue += std::uint64_t(area) * a * channel(rgb, 0);
    });
}

// (sum + count / 2) / count in whole numbers, worked out in doubles, which
// divide several at once where whole numbers of 64 bits take one long
// division each: both hold these sums (below 2^53) exactly, and a quotient
// below 256 of whole numbers is never so close below a whole number that
// the double's rounding could lift it to it.
std::uint32_t rounded(std::uint64_t sum, std::uint64_t count) {
    return static_cast<std::uint32_t>(static_cast<double>(sum + count / 2) /
                                      static_cast<double>(count));
}

} // namespace

RgbImage PictureIcon::scaled(const RgbImage& image) {
    RgbImage out;
    out.width = side;
    out.height = side;
    out.pixels.assign(side * side, IconPalette::rgb()[IconPalette::faceColour]);
    out.alpha.assign(side * side, 0);
    if (image.width <= 0 || image.height <= 0) return out;
    // The longer side fills the square; the shorter is centred.
    int w = side, h = side;
    if (image.width > image.height)
        h = std::max(1, (side * image.height + image.width / 2) / image.width);
    else if (image.height > image.width)
        w = std::max(1, (side * image.width + image.height / 2) / image.height);
    const int left = (side - w) / 2, top = (side - h) / 2;
    std::vector<Sums> sums;
    average(image, w, h, sums);
    const std::uint32_t face = IconPalette::rgb()[IconPalette::faceColour];
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Sums& s = sums[static_cast<std::size_t>(y) * w + x];
            const std::size_t at = static_cast<std::size_t>(top + y) * side + left + x;
            if (!s.weight || !s.opacity) continue;
            const std::uint32_t alpha = rounded(s.opacity, s.weight);
            std::uint32_t rgb = 0;
            for (int shift : {16, 8, 0}) {
                const std::uint64_t sum = shift == 16 ? s.red : shift == 8 ? s.green : s.blue;
                const std::uint32_t c = rounded(sum, s.opacity);
                // Blended onto the face where the picture is partly see-through.
                const std::uint32_t blended =
                    (c * alpha + channel(face, shift) * (255 - alpha) + 127) / 255;
                rgb |= blended << shift;
            }
            out.pixels[at] = rgb;
            out.alpha[at] = static_cast<std::uint8_t>(std::max<std::uint32_t>(alpha, 1));
        }
    }
    return out;
}

bool PictureIcon::convert(const RgbImage& image, IconPixels& pixels) {
    if (image.width <= 0 || image.height <= 0) return false;
    const RgbImage small = scaled(image);
    // Where nothing of the picture lies the face shows, untouched by the
    // error of its neighbours.
    std::vector<std::int8_t> fixed(small.pixels.size(), ErrorDiffusion::free);
    for (std::size_t i = 0; i < fixed.size(); ++i)
        if (small.alpha[i] == 0) fixed[i] = IconPalette::faceColour;
    const std::vector<std::uint8_t> colours =
        ErrorDiffusion::reduce(side, side, small.pixels, IconPalette::rgb(), fixed);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels[x][y] = colours[static_cast<std::size_t>(y) * side + x];
    return true;
}

bool PictureIcon::read(const std::string& hostPath, IconPixels& pixels) {
    RgbImage image;
    if (hostPath.empty() || !ImageCodec::decode(hostPath, image, drawingWidth)) return false;
    return convert(image, pixels);
}

bool PictureIcon::isPictureName(const std::string& name) {
    const std::size_t separator = name.find_last_of("\\/:");
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return false;
    std::string extension = name.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (extension == ".JPEG") extension = ".JPG";
    if (extension == ".WEBP") extension = ".WEB";
    if (extension == ".TIFF") extension = ".TIF";
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}
