#include "platform/pcx/PcxPainter.h"

#include "platform/graphics/Graphics.h"
#include "platform/host/ImageCodec.h"

#include <algorithm>
#include <unordered_map>

namespace {
long distance(std::uint32_t a, std::uint32_t b) {
    long dr = static_cast<long>(a >> 16 & 0xFF) - static_cast<long>(b >> 16 & 0xFF);
    long dg = static_cast<long>(a >> 8 & 0xFF) - static_cast<long>(b >> 8 & 0xFF);
    long db = static_cast<long>(a & 0xFF) - static_cast<long>(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}
} // namespace

int PcxPainter::nearestColour(std::uint32_t rgb, const std::uint32_t (&palette)[16]) {
    int best = 0;
    long bestDistance = distance(rgb, palette[0]);
    for (int c = 1; c < 16; ++c) {
        long d = distance(rgb, palette[c]);
        if (d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

void PcxPainter::paint(const RgbImage& image, int left, int top) {
    std::uint32_t palette[16];
    for (int c = 0; c < 16; ++c)
        palette[c] = Graphics::rgbOf(c);
    std::unordered_map<std::uint32_t, int> known; // a picture has few distinct colours
    int firstX = std::max(0, -left), lastX = std::min(image.width, Graphics::maxX() + 1 - left);
    int firstY = std::max(0, -top), lastY = std::min(image.height, Graphics::maxY() + 1 - top);
    for (int y = firstY; y < lastY; ++y) {
        for (int x = firstX; x < lastX; ++x) {
            std::uint32_t rgb = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            auto found = known.find(rgb);
            int colour =
                found != known.end() ? found->second : known[rgb] = nearestColour(rgb, palette);
            Graphics::putPixel(left + x, top + y, colour);
        }
    }
}
