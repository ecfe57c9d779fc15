#include "platform/graphics/ImageBlock.h"

#include "platform/graphics/Raster.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {
void order(int& low, int& high) {
    if (low > high) std::swap(low, high);
}
} // namespace

std::size_t ImageBlock::size(int left, int top, int right, int bottom) {
    order(left, right);
    order(top, bottom);
    return headerBytes + std::size_t(right - left + 1) * std::size_t(bottom - top + 1);
}

void ImageBlock::capture(const Raster& raster, int left, int top, int right, int bottom,
                         void* block) {
    if (!block) return;
    order(left, right);
    order(top, bottom);
    const int w = right - left + 1, h = bottom - top + 1;
    auto* bytes = static_cast<std::uint8_t*>(block);
    bytes[0] = std::uint8_t(w & 0xFF), bytes[1] = std::uint8_t(w >> 8);
    bytes[2] = std::uint8_t(h & 0xFF), bytes[3] = std::uint8_t(h >> 8);
    std::uint8_t* out = bytes + headerBytes;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            *out++ = std::uint8_t(raster.at(x, y));
}

void ImageBlock::put(Raster& raster, int left, int top, const void* block, int op) {
    if (!block) return;
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    const int w = bytes[0] | bytes[1] << 8, h = bytes[2] | bytes[3] << 8;
    const std::uint8_t* in = bytes + headerBytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, ++in) {
            const int sx = left + x, sy = top + y;
            if (!raster.inside(sx, sy)) continue;
            raster.store(sx, sy, op == 1 ? raster.at(sx, sy) ^ *in : *in);
        }
}
