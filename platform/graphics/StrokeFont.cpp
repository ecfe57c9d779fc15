#include "platform/graphics/StrokeFont.h"

#include "platform/graphics/AccentedLetter.h"

#include "platform/graphics/FontTables.h"
#include "platform/graphics/LinePen.h"
#include "platform/graphics/Raster.h"
#include "platform/graphics/TextFrame.h"

#include <iterator>
#include <vector>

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

// The ASCII characters that stand for a character: itself, or the plain
// letters of an accented one.
std::string_view StrokeFont::spelled(const char& c) {
    const AccentedLetter letter = AccentedLetter::of(static_cast<unsigned char>(c));
    return letter.letters.empty() ? std::string_view(&c, 1) : letter.letters;
}

int StrokeFont::width(const std::string& text) const {
    int units = 0;
    for (const char& c : text)
        for (char base : spelled(c)) {
            const StrokeGlyph& g = glyph(static_cast<unsigned char>(base));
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
    for (const char& c : text) {
        const int start = penUnits;
        const std::string_view letters = spelled(c);
        for (char base : letters) {
            const StrokeGlyph& g = glyph(static_cast<unsigned char>(base));
            drawGlyph(raster, frame, penUnits, g, colour);
            penUnits += g.right - g.left;
        }
        const Accent accent = AccentedLetter::of(static_cast<unsigned char>(c)).accent;
        const bool capital = letters[0] >= 'A' && letters[0] <= 'Z';
        if (accent != Accent::None)
            drawAccent(raster, frame, (start + penUnits) / 2, accent, capital, colour);
    }
    raster.endShape();
}

namespace {
struct AccentPoint {
    int x, y;  // font units from the letter's middle and the accent's height
    bool lift; // the pen lifts after this point
};

// The strokes of each accent, small enough to sit between the letter and
// the top of the capitals (or under the line, for the cedilla).
const std::vector<AccentPoint>& strokesOf(Accent accent) {
    // In the order of Accent, from None.
    static const std::vector<AccentPoint> strokes[] = {
        {},                                             // none
        {{-3, 0, true}, {3, 0, true}},                  // diaeresis
        {{-1, 2, false}, {2, -1, true}},                // acute
        {{-2, -1, false}, {1, 2, true}},                // grave
        {{-3, 2, false}, {0, -1, false}, {3, 2, true}}, // circumflex
        {{-1, -1, false}, {1, -1, false}, {1, 1, false}, {-1, 1, false}, {-1, -1, true}}, // ring
        {{-4, 1, false}, {-2, -1, false}, {2, 1, false}, {4, -1, true}},                  // tilde
        {{0, 0, false}, {2, 2, false}, {-1, 4, true}},                                    // cedilla
    };
    static_assert(std::size(strokes) == static_cast<std::size_t>(Accent::Cedilla) + 1);
    return strokes[static_cast<std::size_t>(accent)];
}
} // namespace

void StrokeFont::drawAccent(Raster& raster, const TextFrame& frame, int middleUnits, Accent accent,
                            bool capital, int colour) const {
    // Over a small letter the accent takes the room up to the capitals' top;
    // over a capital it stands above that top; the cedilla hangs under the
    // baseline.
    const int height = accent == Accent::Cedilla ? data_.baseline
                       : capital                 ? data_.lineTop - 4
                                                 : data_.lineTop + 3;
    const int penPixels = scaled(middleUnits);
    LinePen pen;
    bool strokeOpen = false;
    int lastX = 0, lastY = 0;
    for (const AccentPoint& p : strokesOf(accent)) {
        const int u = penPixels + scaled(p.x), v = scaled(height + p.y - data_.lineTop);
        const int x = frame.screenX(u, v), y = frame.screenY(u, v);
        if (strokeOpen)
            pen.draw(raster, lastX, lastY, x, y, colour);
        else if (p.lift)
            raster.plot(x, y, colour);
        lastX = x, lastY = y;
        strokeOpen = !p.lift;
    }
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
