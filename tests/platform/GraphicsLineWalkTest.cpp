#include "RasterFixture.h"

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

// Rows and columns are drawn a run at a time; every line and outline must
// still come out exactly as walking it pixel by pixel did, in both write
// modes, every pattern and thickness, and cut off at the screen's edges.

namespace {

using Points = std::vector<std::pair<int, int>>;

// One thin line walked a pixel at a time, the pattern counted from its first
// point: the reference the drawing must match.
void walk(int x1, int y1, int x2, int y2, std::uint16_t pattern, Points& out) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (int step = 0;; ++step) {
        if (pattern & (0x8000u >> (step & 15))) out.emplace_back(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) error += dy, x1 += sx;
        if (twice <= dx) error += dx, y1 += sy;
    }
}

// Thick lines are three thin ones side by side across the main direction.
void walkLine(int x1, int y1, int x2, int y2, std::uint16_t pattern, int thickness, Points& out) {
    walk(x1, y1, x2, y2, pattern, out);
    if (thickness != 3) return;
    const bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
    const int ox = flat ? 0 : 1, oy = flat ? 1 : 0;
    walk(x1 - ox, y1 - oy, x2 - ox, y2 - oy, pattern, out);
    walk(x1 + ox, y1 + oy, x2 + ox, y2 + oy, pattern, out);
}

// A screen that is not one colour, so that exclusive-or shows.
void paintBackground() {
    for (int y = 0; y < Graphics::height(); y += 8)
        for (int x = 0; x < 640; x += 8) {
            Graphics::setFillStyle(SolidFill, (x / 8 + y / 8) & 15);
            Graphics::bar(x, y, x + 7, y + 7);
        }
}

// The screen the points must give: copied, or each pixel on the screen
// exclusive-ored once however often the shape covers it. Sets `changed`
// when any point lies on the screen.
std::vector<std::uint8_t> expected(std::vector<std::uint8_t> screen, const Points& points,
                                   bool exclusiveOr, int colour, bool& changed) {
    std::set<int> done;
    changed = false;
    for (const auto& [x, y] : points) {
        if (x < 0 || x >= 640 || y < 0 || y >= Graphics::height()) continue;
        changed = true;
        const int at = y * 640 + x;
        if (!exclusiveOr)
            screen[at] = std::uint8_t(colour);
        else if (done.insert(at).second)
            screen[at] ^= std::uint8_t(colour);
    }
    return screen;
}

struct Segment {
    int x1, y1, x2, y2;
};

// One line, or the outline of the box between its two corners.
struct Shape {
    int x1, y1, x2, y2;
    bool outline;
    void draw() const {
        if (outline)
            Graphics::rectangle(x1, y1, x2, y2);
        else
            Graphics::line(x1, y1, x2, y2);
    }
    Points walked(std::uint16_t pattern, int thickness) const {
        Points p;
        if (!outline) {
            walkLine(x1, y1, x2, y2, pattern, thickness, p);
            return p;
        }
        walkLine(x1, y1, x2, y1, pattern, thickness, p);
        walkLine(x2, y1, x2, y2, pattern, thickness, p);
        walkLine(x2, y2, x1, y2, pattern, thickness, p);
        walkLine(x1, y2, x1, y1, pattern, thickness, p);
        return p;
    }
};

class GraphicsLineWalk : public RasterFixture {
  protected:
    // Draws the shape in every write mode, pattern and thickness and checks
    // the whole screen and its changed mark against the walked points.
    void checkEveryPen(const Shape& shape) {
        const char* what = shape.outline ? "rectangle" : "line";
        const std::uint16_t patterns[] = {0xFFFF, 0xCCCC, 0xF8F8, 0xA5C3, 0x0001, 0x0000};
        for (const int mode : {CopyPut, XorPut})
            for (const std::uint16_t pattern : patterns)
                for (const int thickness : {NormalWidth, ThickWidth}) {
                    Graphics::setWriteMode(CopyPut);
                    paintBackground();
                    const std::vector<std::uint8_t> before = snapshot();
                    Graphics::takeDirty();
                    Graphics::setWriteMode(mode);
                    Graphics::setLineStyle(UserBitLine, pattern, thickness);
                    Graphics::setColor(11);
                    shape.draw();
                    bool changed = false;
                    const auto want = expected(before, shape.walked(pattern, thickness),
                                               mode == XorPut, 11, changed);
                    const bool same = snapshot() == want;
                    EXPECT_TRUE(same)
                        << what << " " << shape.x1 << "," << shape.y1 << " mode " << mode
                        << " pattern " << pattern << " thickness " << thickness;
                    EXPECT_EQ(Graphics::takeDirty(), changed)
                        << what << " mode " << mode << " pattern " << pattern;
                }
        Graphics::setWriteMode(CopyPut);
        Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    }

    void checkLines() {
        const int bottom = Graphics::height() - 1;
        const Segment lines[] = {
            {10, 20, 60, 20},                   // a row, left to right
            {60, 21, 10, 21},                   // and right to left: the pattern starts at 60
            {30, 5, 30, 70},                    // a column, downwards
            {31, 70, 31, 5},                    // and upwards
            {7, 7, 7, 7},                       // a single point
            {5, 5, 45, 25},                     // slanted lines go on as before
            {-20, 3, 15, 3},                    // off the left edge
            {600, 4, 700, 4},                   // off the right edge
            {700, 6, 600, 6},                   // coming in from the right
            {8, -30, 8, 12},                    // off the top
            {9, bottom - 5, 9, bottom + 40},    // off the bottom
            {12, bottom + 30, 12, bottom - 5},  // coming up from below
            {639, 100, 0, 100},                 // the whole width, right to left
            {0, 1, 639, 1},                     // the top edge row, thick lines cut off above
            {-5, -5, -5, 40},                   // a column wholly off the screen
            {100, bottom + 1, 200, bottom + 1}, // a row just under the screen
        };
        for (const Segment& s : lines)
            checkEveryPen({s.x1, s.y1, s.x2, s.y2, false});
    }

    void checkRectangles() {
        const int bottom = Graphics::height() - 1;
        const Segment boxes[] = {
            {20, 30, 90, 60},                     // corners shared by two sides flip once
            {90, 60, 20, 30},                     // corners given the other way round
            {-10, -10, 30, 30},                   // off the top left
            {600, bottom - 20, 700, bottom + 20}, // off the bottom right
            {50, 50, 50, 80},                     // as thin as a column
            {50, 90, 120, 90},                    // as thin as a row
            {200, 200, 200, 200},                 // one point
            {5, 5, 630, 470},                     // nearly the whole screen
        };
        for (const Segment& b : boxes)
            checkEveryPen({b.x1, b.y1, b.x2, b.y2, true});
    }
};

TEST_F(GraphicsLineWalk, LinesMatchTheWalkedPixels) {
    checkLines();
    open(Adapter::Ega); // 350 lines: cut off at another bottom
    checkLines();
}

TEST_F(GraphicsLineWalk, RectanglesMatchTheWalkedPixels) {
    checkRectangles();
    open(Adapter::Ega);
    checkRectangles();
}

} // namespace
