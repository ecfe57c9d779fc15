/*
 * Copies screen rectangles into a caller's buffer and back. size() tells how large the buffer must
 * be, capture() fills it, and put() takes the dimensions from the header, so it must be given a
 * block that capture() has written or one laid out the same way.
 */
#include "platform/graphics/ImageBlock.h"

#include "platform/graphics/Raster.h"

#include <algorithm>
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
    // Both corners count: 0,0 to 9,4 is 10 by 5 pixels, 54 bytes with the header.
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
    // Row by row: a dialog saves half the screen at a time.
    const int first = std::max(left, 0), last = std::min(right, Raster::width - 1);
    for (int y = top; y <= bottom; ++y, out += w) {
        std::fill(out, out + w, std::uint8_t(0));
        if (y < 0 || y >= raster.height() || first > last) continue;
        const std::uint8_t* row = raster.data() + std::ptrdiff_t(y) * Raster::width;
        // Keeps the visible part at its place in the row: with left -2 and right 3, columns 0 to 3
        // land in out[2] to out[5], after two zeros.
        std::copy(row + first, row + last + 1, out + (first - left));
    }
}

void ImageBlock::put(Raster& raster, int left, int top, const void* block, int op) {
    if (!block) return;
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    const int w = bytes[0] | bytes[1] << 8, h = bytes[2] | bytes[3] << 8;
    const std::uint8_t* in = bytes + headerBytes;
    for (int y = 0; y < h; ++y, in += w)
        raster.putRow(left, top + y, in, w, op == 1);
}
