#pragma once
// How lines are drawn: a 16-bit on/off pattern repeated along the line from
// its first point (most significant bit first), one or three pixels thick.

#include <cstdint>

class Raster;

class LinePen {
  public:
    // False (and nothing changes) for an unknown style or a thickness other
    // than 1 or 3. `pattern` counts for the user-defined style only.
    bool setStyle(int style, unsigned pattern, int thickness);
    void reset() { setStyle(0, 0, 1); }
    std::uint16_t pattern() const { return pattern_; }
    int thickness() const { return thickness_; }

    // One line, corners inclusive, as part of the raster's current shape.
    void draw(Raster& raster, int x1, int y1, int x2, int y2, int colour) const;

  private:
    void drawThin(Raster& raster, int x1, int y1, int x2, int y2, int colour) const;

    std::uint16_t pattern_ = 0xFFFF;
    int thickness_ = 1;
};
