#include "platform/graphics/LinePen.h"

#include "platform/graphics/Raster.h"

#include <cstdlib>

namespace {
// Solid, dotted, centre (long and short dashes) and dashed.
constexpr std::uint16_t stylePatterns[] = {0xFFFF, 0xCCCC, 0xFF18, 0xF8F8};
constexpr int userStyle = 4;
} // namespace

bool LinePen::setStyle(int style, unsigned pattern, int thickness) {
    if (style < 0 || style > userStyle || (thickness != 1 && thickness != 3)) return false;
    pattern_ = style == userStyle ? std::uint16_t(pattern & 0xFFFF) : stylePatterns[style];
    thickness_ = thickness;
    return true;
}

void LinePen::draw(Raster& raster, int x1, int y1, int x2, int y2, int colour) const {
    raster.beginShape();
    drawThin(raster, x1, y1, x2, y2, colour);
    if (thickness_ == 3) {
        // Thick lines are three parallel lines side by side across the
        // line's main direction, so no pixel is covered twice.
        const bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
        const int dx = flat ? 0 : 1, dy = flat ? 1 : 0;
        drawThin(raster, x1 - dx, y1 - dy, x2 - dx, y2 - dy, colour);
        drawThin(raster, x1 + dx, y1 + dy, x2 + dx, y2 + dy, colour);
    }
    raster.endShape();
}

void LinePen::drawThin(Raster& raster, int x1, int y1, int x2, int y2, int colour) const {
    // Rows and columns (most of what a desk draws) go a run at a time.
    if (y1 == y2) {
        raster.plotRun(x1, y1, true, x1 < x2 ? 1 : -1, std::abs(x2 - x1) + 1, pattern_, colour);
        return;
    }
    if (x1 == x2) {
        raster.plotRun(x1, y1, false, y1 < y2 ? 1 : -1, std::abs(y2 - y1) + 1, pattern_, colour);
        return;
    }
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (int step = 0;; ++step) {
        if (pattern_ & (0x8000u >> (step & 15))) raster.plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}
