#pragma once
// The text state (font, direction, size, justification) and the placing of
// a text's box around the given point.
//
// Justification puts the text's box (width() by height(), turned a quarter
// left for vertical text) so that the point is its left edge, centre or
// right edge horizontally and its top, centre or bottom vertically. Right
// and bottom mean the box ends just before the point.

#include <string>

class Raster;
class StrokeFont;

class TextWriter {
  public:
    // False for an unknown font (nothing changes). Sizes outside 0 to 10
    // are brought into that range.
    bool setStyle(int font, int direction, int size);
    void setJustify(int horizontal, int vertical);
    void reset();

    int width(const std::string& text) const;
    int height() const;
    void write(Raster& raster, int x, int y, const std::string& text, int colour) const;

  private:
    StrokeFont strokeFont() const;

    int font_ = 0;
    bool vertical_ = false;
    int size_ = 1;
    int horizontal_ = 0;
    int verticalJustify_ = 2;
};
