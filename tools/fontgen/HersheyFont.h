#pragma once
// A stroked font in the Hershey ".jhf" text form: one record per glyph, in
// character order from the space on. Coordinates are signed font units with
// y growing downward; each glyph has a left and a right bound.

#include <string>
#include <vector>

struct HersheyPoint {
    int x = 0, y = 0;
    bool penUp = false; // true: lift the pen before the next point
};

struct HersheyGlyph {
    int left = 0, right = 0;
    std::vector<HersheyPoint> points;
};

class HersheyFont {
  public:
    bool load(const std::string& path);
    const std::string& error() const { return error_; }
    const std::vector<HersheyGlyph>& glyphs() const { return glyphs_; }

  private:
    bool parseRecord(const std::string& record);

    std::string error_;
    std::vector<HersheyGlyph> glyphs_;
};
