/*
 * Changes the screen memory and keeps every write within the current lines. Runs and single plots
 * obey the write mode, while fill() and putRow() ignore it. In exclusive-or mode, pixels plotted
 * inside a shape are only queued, and the outermost endShape() flips them. Direct writes raise the
 * dirty flag at once, queued ones when they are applied, and takeDirty() lowers it.
 */
#include "platform/graphics/Raster.h"

#include <algorithm>

// Queued pixels are dropped along with any open shape, so nothing from the old mode lands on the
// new screen. The write mode is kept.
void Raster::reset(int height) {
    height_ = std::clamp(height, 1, maxHeight);
    pixels_.fill(0);
    pending_.clear();
    shapeDepth_ = 0;
    dirty_ = true;
}

void Raster::plotRun(int x, int y, bool alongRow, int step, int count, std::uint16_t pattern,
                     int colour) {
    const int across = alongRow ? y : x, start = alongRow ? x : y;
    const int length = alongRow ? width : height_;
    if (across < 0 || across >= (alongRow ? height_ : width) || count <= 0) return;
    // The pixels i of the run that lie on the screen: first to last.
    const int first = std::max(0, step > 0 ? -start : start - length + 1);
    // For x = -3, step 1 and count 10, first is 3 and last is 9, so drawing starts in column 0.
    const int last = std::min(count - 1, step > 0 ? length - 1 - start : start);
    if (first > last) return;
    const int stride = alongRow ? step : step * width;
    // The start may lie off the screen and give a negative sum; adding first * stride before the
    // cast brings it into range.
    std::uint32_t offset = std::uint32_t((y * width + x) + first * stride);
    if (pattern == 0xFFFF && !xor_) {
        const std::uint8_t c = std::uint8_t(colour & 15);
        if (alongRow) {
            // A leftward run begins at its right end, so the fill starts last - first pixels
            // earlier.
            const std::uint32_t left = step > 0 ? offset : offset - std::uint32_t(last - first);
            std::fill_n(pixels_.begin() + left, last - first + 1, c);
        } else {
            for (int i = first; i <= last; ++i, offset += std::uint32_t(stride))
                pixels_[offset] = c;
        }
        dirty_ = true;
        return;
    }
    // Counting i from the unclipped start keeps the pattern in step when the beginning is cut off.
    for (int i = first; i <= last; ++i, offset += std::uint32_t(stride))
        if (pattern & (0x8000u >> (i & 15))) plotAt(offset, colour);
}

void Raster::endShape() {
    // An inner endShape() only lowers the depth, and one without a matching beginShape() is
    // ignored.
    if (shapeDepth_ == 0 || --shapeDepth_ > 0) return;
    // A shape has one colour, so equal offsets are equal entries: each pixel
    // is exclusive-ored once, however often the shape touched it.
    if (pending_.empty()) return;
    // One bit a pixel: a focus outline must not cost a screen-sized mark.
    seen_.resize(pixels_.size() / 64);
    for (std::uint32_t entry : pending_) {
        const std::uint32_t offset = entry >> 4;
        const std::uint64_t bit = std::uint64_t(1) << (offset & 63);
        if (seen_[offset >> 6] & bit) continue;
        seen_[offset >> 6] |= bit;
        pixels_[offset] ^= std::uint8_t(entry & 15);
    }
    // Shifting by 10 drops 4 colour bits and 6 bit-index bits, giving the same word as offset >>
    // 6. Clearing just the touched words leaves seen_ all zero for the next shape.
    for (std::uint32_t entry : pending_)
        seen_[entry >> 10] = 0;
    dirty_ = true;
    pending_.clear();
}

void Raster::fill(int left, int top, int right, int bottom, int colour) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width - 1);
    bottom = std::min(bottom, height_ - 1);
    if (left > right || top > bottom) return;
    for (int y = top; y <= bottom; ++y) {
        auto row = pixels_.begin() + std::ptrdiff_t(y * width);
        std::fill(row + left, row + right + 1, std::uint8_t(colour & 15));
    }
    dirty_ = true;
}

void Raster::putRow(int x, int y, const std::uint8_t* colours, int count, bool exclusiveOr) {
    if (y < 0 || y >= height_) return;
    const int first = std::max(x, 0), last = std::min(x + count, width); // last exclusive
    if (first >= last) return;
    // Skips the colours cut off at the left: with x = -2 and count 5, columns 0 to 2 take entries
    // 2 to 4.
    const std::uint8_t* in = colours + (first - x);
    std::uint8_t* out = pixels_.data() + std::ptrdiff_t(y * width + first);
    const int n = last - first;
    if (exclusiveOr) {
        for (int i = 0; i < n; ++i)
            out[i] = std::uint8_t((out[i] ^ in[i]) & 15);
    } else {
        for (int i = 0; i < n; ++i)
            out[i] = std::uint8_t(in[i] & 15);
    }
    dirty_ = true;
}

int Raster::at(int x, int y) const {
    return inside(x, y) ? pixels_[std::size_t(y * width + x)] : 0;
}

bool Raster::takeDirty() {
    const bool was = dirty_;
    dirty_ = false;
    return was;
}
