#pragma once
// The 8x8 bitmap font: each character a cell of 8 by 8 pixels, or n by n
// blocks per font pixel at size n. Only the character's own pixels are
// drawn; the background stays.

#include <string>

class Raster;
struct TextFrame;

class BitmapFont {
  public:
    explicit BitmapFont(int size) : scale_(size < 2 ? 1 : size) {}
    int width(const std::string& text) const { return int(text.size()) * 8 * scale_; }
    int height() const { return 8 * scale_; }
    void draw(Raster& raster, const TextFrame& frame, const std::string& text, int colour) const;

  private:
    void drawCell(Raster& raster, const TextFrame& frame, int u0, unsigned char c,
                  int colour) const;

    int scale_;
};
