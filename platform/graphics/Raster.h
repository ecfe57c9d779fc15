#pragma once
// The screen memory: 640 columns of colour numbers by 200, 350 or 480 lines,
// and the write mode every plotted pixel obeys. Nothing outside the screen is
// ever written.
//
// A shape (a line, an outline, a text) is drawn between beginShape() and
// endShape(): in exclusive-or mode each of its pixels is flipped once even
// where its strokes cross, so drawing the same shape twice restores the
// screen exactly.

#include <array>
#include <cstdint>
#include <vector>

class Raster {
  public:
    static constexpr int width = 640;
    static constexpr int maxHeight = 480;

    void reset(int height); // the given number of lines, all colour 0
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height_; }

    void setWriteMode(int mode) { xor_ = mode == 1; }

    void beginShape() { ++shapeDepth_; }
    void endShape();
    void plot(int x, int y, int colour) { // obeys the write mode
        if (inside(x, y)) plotAt(std::uint32_t(y * width + x), colour);
    }
    // `count` pixels in a straight line from (x, y), along the row when
    // `alongRow`, else down the column, `step` (1 or -1) apart; the i-th is
    // plotted when bit 15 - i % 16 of the pattern is set. The same as a
    // plot() of each, a row or column at a time.
    void plotRun(int x, int y, bool alongRow, int step, int count, std::uint16_t pattern,
                 int colour);
    void fill(int left, int top, int right, int bottom, int colour); // copy, inclusive
    // count colours from (x, y) rightwards, copied or exclusive-ored in
    // whatever the write mode; clipped, masked to 0-15.
    void putRow(int x, int y, const std::uint8_t* colours, int count, bool exclusiveOr);
    int at(int x, int y) const; // 0 outside the screen

    const std::uint8_t* data() const { return pixels_.data(); }
    void markDirty() { dirty_ = true; }
    bool takeDirty();

  private:
    void plotAt(std::uint32_t offset, int colour) {
        if (!xor_) {
            pixels_[offset] = std::uint8_t(colour & 15);
        } else if (shapeDepth_ > 0) {
            pending_.push_back(offset << 4 | std::uint32_t(colour & 15));
            return;
        } else {
            pixels_[offset] ^= std::uint8_t(colour & 15);
        }
        dirty_ = true;
    }

    // Not initialised here: the one raster, the graphics card's, is
    // value-initialised there (zeroed), and reset() clears it at every mode
    // switch. A value here as well would write the whole screen once more.
    std::array<std::uint8_t, width * maxHeight> pixels_;
    int height_ = maxHeight;
    bool xor_ = false;
    bool dirty_ = false;
    int shapeDepth_ = 0;
    std::vector<std::uint32_t> pending_; // packed (offset << 4 | colour) while a XOR shape is open
    std::vector<std::uint64_t> seen_;    // pixels of the shape already exclusive-ored, a bit each
};
