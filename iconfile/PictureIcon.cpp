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

// The target pixels one source pixel of an axis falls into, from `first`
// on, with its share of each: worked out once for each row and column
// instead of again for every pixel.
struct Span {
    int first = 0;
    std::vector<std::uint64_t> shares;
};

std::vector<Span> spansOf(int n, int m) {
    std::vector<Span> spans(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) {
        Span& span = spans[static_cast<std::size_t>(s)];
        span.first = s * m / n;
        const int last = std::min(m - 1, ((s + 1) * m - 1) / n);
        for (int t = span.first; t <= last; ++t)
            span.shares.push_back(share(s, t, n, m));
    }
    return spans;
}

// Averages the picture into a box of w x h target pixels.
void average(const RgbImage& image, int w, int h, std::vector<Sums>& sums) {
    sums.assign(static_cast<std::size_t>(w) * h, Sums{});
    const std::vector<Span> rows = spansOf(image.height, h), columns = spansOf(image.width, w);
    for (int sy = 0; sy < image.height; ++sy) {
        const Span& row = rows[static_cast<std::size_t>(sy)];
        for (std::size_t i = 0; i < row.shares.size(); ++i) {
            const std::uint64_t dy = row.shares[i];
            if (!dy) continue;
            Sums* line = &sums[(static_cast<std::size_t>(row.first) + i) * w];
            for (int sx = 0; sx < image.width; ++sx) {
                const std::size_t at = static_cast<std::size_t>(sy) * image.width + sx;
                const std::uint32_t rgb = image.pixels[at];
                const std::uint64_t a = image.alpha.empty() ? 255 : image.alpha[at];
                const std::uint64_t r = a * channel(rgb, 16), g = a * channel(rgb, 8),
                                    b = a * channel(rgb, 0);
                const Span& column = columns[static_cast<std::size_t>(sx)];
                for (std::size_t j = 0; j < column.shares.size(); ++j) {
                    const std::uint64_t area = dy * column.shares[j];
                    Sums& s = line[static_cast<std::size_t>(column.first) + j];
                    s.weight += area;
                    s.opacity += area * a;
                    s.red += area * r;
                    s.green += area * g;
                    s.blue += area * b;
                }
            }
        }
    }
}

std::uint32_t rounded(std::uint64_t sum, std::uint64_t count) {
    return static_cast<std::uint32_t>((sum + count / 2) / count);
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
