#pragma once
// A stroked font: each glyph a set of strokes drawn as one-pixel lines,
// scaled from font units by a rational factor. Positions are rounded from
// the text's running total of font units, so the drawn advance of a text is
// exactly its width().

#include <string>
#include <string_view>

enum class Accent;

class Raster;
struct StrokeFontData;
struct StrokeGlyph;
struct TextFrame;

class StrokeFont {
  public:
    StrokeFont(const StrokeFontData& data, int numerator, int denominator)
        : data_(data), numerator_(numerator), denominator_(denominator) {}
    int width(const std::string& text) const;
    int height() const; // from the top of the capitals to the bottom of the descenders
    void draw(Raster& raster, const TextFrame& frame, const std::string& text, int colour) const;

  private:
    const StrokeGlyph& glyph(unsigned char c) const;
    int scaled(int units) const; // rounded to the nearest pixel
    void drawGlyph(Raster& raster, const TextFrame& frame, int penUnits, const StrokeGlyph& g,
                   int colour) const;
    void drawAccent(Raster& raster, const TextFrame& frame, int middleUnits, Accent accent,
                    bool capital, int colour) const;
    static std::string_view spelled(const char& c);

    const StrokeFontData& data_;
    int numerator_;
    int denominator_;
};
