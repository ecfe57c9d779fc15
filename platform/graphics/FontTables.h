#pragma once
// The fonts linked into the program: tables generated at build time from the
// font files (tools/fontgen), so nothing is loaded from disk at run time.

#include <cstdint>

// One point of a stroked glyph in font units (y grows downward, the
// baseline at StrokeFontData::baseline). endOfStroke: the pen lifts after it.
struct StrokePoint {
    std::int8_t x;
    std::int8_t y;
    std::uint8_t endOfStroke;
};

struct StrokeGlyph {
    std::int8_t left;    // the pen's start, relative to the glyph's points
    std::int8_t right;   // the pen's end; the advance is right - left
    std::uint16_t first; // index of the first point
    std::uint16_t count;
};

struct StrokeFontData {
    const StrokeGlyph* glyphs;
    int firstChar; // character of glyphs[0]
    int glyphCount;
    const StrokePoint* points;
    int lineTop; // top of capitals and ascenders
    int baseline;
    int lineBottom; // bottom of descenders
};

// 256 characters of the PC character set, 8 rows each, the leftmost pixel in
// the most significant bit.
extern const std::uint8_t bitmapFont8x8[256 * 8];
extern const StrokeFontData triplexFontData;
extern const StrokeFontData smallFontData;
