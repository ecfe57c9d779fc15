/*
 * Measures a text, places its box around a point and passes the drawing to the bitmap or the
 * stroked font. Style and justification are kept between calls, so each width(), height() or
 * write() uses what was set last. write() measures with the same font and size it then draws with,
 * so that box and glyphs agree. Font objects are built per call from this state and not stored.
 */
#include "platform/graphics/TextWriter.h"

#include "platform/graphics/BitmapFont.h"
#include "platform/graphics/FontTables.h"
#include "platform/graphics/StrokeFont.h"
#include "platform/graphics/TextFrame.h"

#include <algorithm>

namespace {
constexpr int defaultFont = 0, triplexFont = 1, smallFont = 2;
constexpr int startJustify = 0, centreJustify = 1, endJustify = 2;
// Vertical codes run from bottom to top, so offset() must be told which value means the start.
constexpr int topJustify = 2, bottomJustify = 0;
constexpr int maxSize = 10;

struct Ratio {
    int numerator, denominator;
};
// Stroked sizes relative to size 4, the fonts' normal size (size 0 means 4).
constexpr Ratio sizeRatios[maxSize + 1] = {{1, 1}, {3, 5}, {4, 5}, {9, 10}, {1, 1}, {4, 3},
                                           {5, 3}, {2, 1}, {8, 3}, {10, 3}, {4, 1}};
// Font units to pixels at the normal size: a triplex line is 24 pixels from
// capital top to descender bottom, a small-font line 11.
constexpr Ratio triplexBase = {6, 7};
constexpr Ratio smallBase = {2, 5};

// Offset of a box of `extent` pixels from the point, for a justification
// whose start and end values are given.
int offset(int justify, int startValue, int endValue, int extent) {
    if (justify == startValue) return 0;
    if (justify == endValue) return -extent;
    // Seven pixels run from -3 to +3 around the point, eight from -4 to +3.
    return -(extent / 2);
}
} // namespace

bool TextWriter::setStyle(int font, int direction, int size) {
    if (font < defaultFont || font > smallFont) return false;
    font_ = font;
    vertical_ = direction == 1;
    size_ = std::clamp(size, 0, maxSize);
    return true;
}

void TextWriter::setJustify(int horizontal, int vertical) {
    horizontal_ = std::clamp(horizontal, startJustify, endJustify);
    verticalJustify_ = std::clamp(vertical, bottomJustify, topJustify);
}

void TextWriter::reset() {
    font_ = defaultFont;
    vertical_ = false;
    size_ = 1;
    horizontal_ = startJustify;
    verticalJustify_ = topJustify;
}

StrokeFont TextWriter::strokeFont() const {
    const Ratio base = font_ == triplexFont ? triplexBase : smallBase;
    // The clamp in setStyle keeps this index inside the table. Both ratios multiply: triplex at
    // size 1 gets (6 * 3) / (7 * 5), or 18/35 pixel per unit.
    const Ratio size = sizeRatios[size_];
    return StrokeFont(font_ == triplexFont ? triplexFontData : smallFontData,
                      base.numerator * size.numerator, base.denominator * size.denominator);
}

int TextWriter::width(const std::string& text) const {
    return font_ == defaultFont ? BitmapFont(size_).width(text) : strokeFont().width(text);
}

int TextWriter::height() const {
    return font_ == defaultFont ? BitmapFont(size_).height() : strokeFont().height();
}

void TextWriter::write(Raster& raster, int x, int y, const std::string& text, int colour) const {
    const int w = width(text), h = height();
    const int across = vertical_ ? h : w, down = vertical_ ? w : h;
    TextFrame frame;
    frame.left = x + offset(horizontal_, startJustify, endJustify, across);
    frame.top = y + offset(verticalJustify_, topJustify, bottomJustify, down);
    // Stays the unturned advance: for vertical text TextFrame puts u = 0 on the box's bottom row,
    // top + length - 1.
    frame.length = w;
    frame.vertical = vertical_;
    if (font_ == defaultFont)
        BitmapFont(size_).draw(raster, frame, text, colour);
    else
        strokeFont().draw(raster, frame, text, colour);
}
