#include "platform/graphics/StrokeFont.h"

#include "platform/graphics/FontTables.h"
#include "platform/graphics/LinePen.h"
#include "platform/graphics/Raster.h"
#include "platform/graphics/TextFrame.h"

const StrokeGlyph& StrokeFont::glyph(unsigned char c) const {
    // Characters the font does not have show as a question mark.
    int index = int(c) - data_.firstChar;
    if (index < 0 || index >= data_.glyphCount || c == 127) index = '?' - data_.firstChar;
    return data_.glyphs[index];
}

int StrokeFont::scaled(int units) const {
    const long long n = (long long)units * numerator_ * 2;
    const long long d = (long long)denominator_ * 2;
    // Round half away from zero, symmetric for negative units.
    return int(n >= 0 ? (n + denominator_) / d : -((-n + denominator_) / d));
}

int StrokeFont::width(const std::string& text) const {
    int units = 0;
    for (char c : text) {
        const StrokeGlyph& g = glyph(static_cast<unsigned char>(c));
        units += g.right - g.left;
    }
    return scaled(units);
}

int StrokeFont::height() const {
    return scaled(data_.lineBottom - data_.lineTop) + 1;
}

void StrokeFont::draw(Raster& raster, const TextFrame& frame, const std::string& text,
                      int colour) const {
    raster.beginShape();
    int penUnits = 0;
    for (char c : text) {
        const StrokeGlyph& g = glyph(static_cast<unsigned char>(c));
        drawGlyph(raster, frame, penUnits, g, colour);
        penUnits += g.right - g.left;
    }
    raster.endShape();
}

void StrokeFont::drawGlyph(Raster& raster, const TextFrame& frame, int penUnits,
                           const StrokeGlyph& g, int colour) const {
    // Each glyph starts at the rounded running total, the advance callers get
    // from width(); its points are rounded from its own start.
    const int penPixels = scaled(penUnits);
    LinePen pen; // glyphs are always solid one-pixel lines
    bool strokeOpen = false;
    int lastX = 0, lastY = 0;
    for (int i = 0; i < g.count; ++i) {
        const StrokePoint& p = data_.points[g.first + i];
        const int u = penPixels + scaled(p.x - g.left), v = scaled(p.y - data_.lineTop);
        const int x = frame.screenX(u, v), y = frame.screenY(u, v);
        if (strokeOpen)
            pen.draw(raster, lastX, lastY, x, y, colour);
        else if (p.endOfStroke)
            raster.plot(x, y, colour); // a stroke of one point is a dot
        lastX = x, lastY = y;
        strokeOpen = !p.endOfStroke;
    }
}
