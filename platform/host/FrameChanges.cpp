/*
 * Compares two frames tile by tile, joins changed neighbours into rectangles, then swaps the
 * buffers so that the new frame becomes the reference. The rectangle list is reused, so a returned
 * reference shows the new result after the next compare.
 */
#include "platform/host/FrameChanges.h"

#include <algorithm>
#include <cstring>

bool FrameChanges::tileChanged(int x, int y, int w, int h, int width) const {
    for (int row = y; row < y + h; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * width + x;
        if (std::memcmp(next_.data() + at, last_.data() + at, static_cast<std::size_t>(w)) != 0)
            return true;
    }
    return false;
}

// Changed tiles side by side in one band of tiles become one rectangle.
const std::vector<FrameRect>& FrameChanges::compare(int width, int lines) {
    rects_.clear();
    const std::size_t size = static_cast<std::size_t>(width) * lines;
    if (!known_ || last_.size() != size) {
        rects_.push_back({0, 0, width, lines});
    } else {
        for (int y = 0; y < lines; y += tile) {
            // The last band may be lower: 350 lines leave 14 for it.
            const int h = std::min(tile, lines - y);
            int runStart = -1;
            // At width 640 the extra step at x = 640 counts as unchanged and closes a run touching
            // the right edge.
            for (int x = 0; x <= width; x += tile) {
                const bool changed =
                    x < width && tileChanged(x, y, std::min(tile, width - x), h, width);
                if (changed && runStart < 0) runStart = x;
                if (!changed && runStart >= 0) {
                    rects_.push_back({runStart, y, std::min(x, width) - runStart, h});
                    runStart = -1;
                }
            }
        }
    }
    last_.swap(next_); // next() is filled whole before each compare
    known_ = true;
    return rects_;
}
