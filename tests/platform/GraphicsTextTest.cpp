#include "RasterFixture.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {
class GraphicsText : public RasterFixture {
  protected:
    void SetUp() override {
        open();
        Graphics::setColor(15);
    }
    static std::vector<std::uint8_t> drawn(int font, int size, int x, int y,
                                           const std::string& text) {
        Graphics::clearDevice();
        Graphics::setTextStyle(font, HorizontalDir, size);
        Graphics::outTextXY(x, y, text);
        return snapshot();
    }
};

struct FontCase {
    int font, size;
};
constexpr FontCase everyFont[] = {{DefaultFont, 0}, {DefaultFont, 2}, {SmallFont, 0},
                                  {SmallFont, 2},   {TriplexFont, 4}, {TriplexFont, 7}};

TEST_F(GraphicsText, BitmapFontCellsAreEightPixelsTimesTheSize) {
    struct Case {
        int size, cell;
    };
    for (Case c : {Case{0, 8}, Case{1, 8}, Case{2, 16}, Case{3, 24}}) {
        Graphics::setTextStyle(DefaultFont, HorizontalDir, c.size);
        EXPECT_EQ(Graphics::textWidth("Hello"), 5 * c.cell) << c.size;
        EXPECT_EQ(Graphics::textHeight("Hello"), c.cell) << c.size;
        Graphics::clearDevice();
        Graphics::setTextJustify(LeftText, TopText);
        Graphics::outTextXY(100, 100, "\xDB"); // the full block fills its cell
        EXPECT_EQ(count(15), c.cell * c.cell) << c.size;
        EXPECT_EQ(ink().left, 100);
        EXPECT_EQ(ink().top, 100);
    }
}

// The layouts depend on these heights: a button title line fits its 17-pixel
// box, title bars take a 20-26 pixel line, and the small font at size 2 still
// draws letters several pixels tall.
TEST_F(GraphicsText, StrokedFontSizesFitTheirLayouts) {
    Graphics::setTextStyle(SmallFont, HorizontalDir, 0);
    const int smallHeight = Graphics::textHeight("Editor");
    const int smallWidth = Graphics::textWidth("Editor");
    EXPECT_GE(smallHeight, 9);
    EXPECT_LE(smallHeight, 12);
    Graphics::setTextStyle(SmallFont, HorizontalDir, 4);
    EXPECT_EQ(Graphics::textHeight("Editor"), smallHeight) << "size 0 is the normal size 4";
    EXPECT_EQ(Graphics::textWidth("Editor"), smallWidth);
    Graphics::setTextStyle(SmallFont, HorizontalDir, 8);
    EXPECT_GT(Graphics::textWidth("Editor"), 2 * smallWidth - 3);

    Graphics::setTextStyle(TriplexFont, HorizontalDir, 4);
    EXPECT_GE(Graphics::textHeight("Menu"), 20);
    EXPECT_LE(Graphics::textHeight("Menu"), 26);

    Graphics::setTextJustify(LeftText, TopText);
    (void)drawn(SmallFont, 2, 10, 10, "H");
    EXPECT_GE(ink().height(), 6);
    (void)drawn(SmallFont, 0, 10, 10, "H");
    EXPECT_GE(ink().height(), 8);
}

// Callers centre boxes on textWidth, so it must be the exact advance: the
// next character drawn at x + textWidth(text) lands where the longer text
// puts it.
TEST_F(GraphicsText, TextWidthIsTheDrawnAdvance) {
    Graphics::setTextJustify(LeftText, TopText);
    for (FontCase f : everyFont)
        for (const std::string text : {"Wavy jig 4", "W", "iiiiiii"}) {
            const auto whole = drawn(f.font, f.size, 20, 100, text + "2");
            Graphics::setTextStyle(f.font, HorizontalDir, f.size);
            const int advance = Graphics::textWidth(text);
            Graphics::clearDevice();
            Graphics::outTextXY(20, 100, text);
            Graphics::outTextXY(20 + advance, 100, "2");
            EXPECT_EQ(snapshot(), whole) << "font " << f.font << " size " << f.size << " " << text;
        }
}

// Justification places the text's box (textWidth x textHeight) so the
// point is its start, centre or end; the ink stays inside that box.
TEST_F(GraphicsText, JustificationPlacesTheTextBoxAroundThePoint) {
    struct Justify {
        int horizontal, vertical;
        int boxLeft(int x, int w) const {
            return horizontal == LeftText ? x : horizontal == CenterText ? x - w / 2 : x - w;
        }
        int boxTop(int y, int h) const {
            return vertical == TopText ? y : vertical == CenterText ? y - h / 2 : y - h;
        }
    };
    const Justify justifications[] = {{LeftText, TopText},     {CenterText, CenterText},
                                      {RightText, BottomText}, {LeftText, CenterText},
                                      {CenterText, TopText},   {RightText, CenterText}};
    const int x = 320, y = 240;
    for (FontCase f : everyFont)
        for (Justify j : justifications) {
            Graphics::setTextJustify(j.horizontal, j.vertical);
            Graphics::setTextStyle(f.font, HorizontalDir, f.size);
            const int w = Graphics::textWidth("HHgH"), h = Graphics::textHeight("HHgH");
            (void)drawn(f.font, f.size, x, y, "HHgH");
            const InkBox box = ink();
            const int left = j.boxLeft(x, w), top = j.boxTop(y, h);
            const std::string where = "font " + std::to_string(f.font) + " size " +
                                      std::to_string(f.size) + " justify " +
                                      std::to_string(j.horizontal) + std::to_string(j.vertical);
            EXPECT_GE(box.left, left) << where;
            EXPECT_LE(box.right, left + w - 1) << where;
            EXPECT_GE(box.top, top) << where;
            EXPECT_LE(box.bottom, top + h - 1) << where;
            // The ink fills most of the box: the side bearings are small.
            EXPECT_GE(box.width(), w * 3 / 4) << where;
            EXPECT_GE(box.height(), h * 3 / 4) << where;
        }
}

TEST_F(GraphicsText, CentredTextIsCentredOnThePoint) {
    Graphics::setTextJustify(CenterText, CenterText);
    for (FontCase f : everyFont) {
        (void)drawn(f.font, f.size, 320, 240, "HOH");
        const InkBox box = ink();
        EXPECT_NEAR(box.left + box.right, 640, 3) << f.font << "/" << f.size;
    }
}

TEST_F(GraphicsText, VerticalTextReadsUpward) {
    Graphics::setTextJustify(LeftText, TopText);
    Graphics::setTextStyle(DefaultFont, VerticalDir, 0);
    Graphics::outTextXY(100, 100, "\xDB\xDB\xDB.");
    const InkBox box = ink();
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.width(), 8);
    EXPECT_EQ(box.bottom, 100 + 32 - 1) << "the first character is at the bottom";
    // The last character, a dot on its baseline, is on top, and the
    // baseline faces right once the text is turned.
    for (int y = 100; y < 108; ++y)
        for (int x = 100; x < 104; ++x)
            EXPECT_EQ(at(x, y), 0) << x << "," << y;
    EXPECT_EQ(at(103, 108), 15);
}

// Every letter and digit has its own glyph (a table built in the wrong order
// or from the wrong characters shows up as equal or empty glyphs). In the
// simplex stroked font 'l' and 'I' are both a plain stroke.
TEST_F(GraphicsText, EachPrintableCharacterHasItsOwnGlyph) {
    Graphics::setTextJustify(LeftText, TopText);
    for (int font : {DefaultFont, SmallFont, TriplexFont}) {
        std::set<std::vector<std::uint8_t>> glyphs;
        std::size_t letters = 0;
        for (int c = 33; c < 127; ++c) {
            const auto screen = drawn(font, 0, 10, 10, std::string(1, char(c)));
            EXPECT_GT(count(15), 0) << font << ": " << char(c);
            if (std::isalnum(c) && c != 'l') glyphs.insert(screen), ++letters;
        }
        EXPECT_EQ(glyphs.size(), letters) << font;
        (void)drawn(font, 0, 10, 10, " ");
        EXPECT_EQ(count(15), 0) << font;
    }
    // Known shapes of the 8x8 font: '_' is one row at the bottom, '|' a column.
    (void)drawn(DefaultFont, 0, 10, 10, "_");
    EXPECT_EQ(ink().height(), 1);
    EXPECT_GE(ink().top, 16);
    (void)drawn(DefaultFont, 0, 10, 10, "|");
    EXPECT_LE(ink().width(), 2);
}

TEST_F(GraphicsText, CharactersBeyondTheStrokedFontsShowAsQuestionMarks) {
    Graphics::setTextJustify(LeftText, TopText);
    const auto question = drawn(SmallFont, 0, 10, 10, "?");
    Graphics::setTextStyle(SmallFont, HorizontalDir, 0);
    EXPECT_EQ(Graphics::textWidth("\xB0"), Graphics::textWidth("?"));
    EXPECT_EQ(drawn(SmallFont, 0, 10, 10, "\xB0"), question); // a shade block
}

// The accented letters of the character set's upper half are their plain
// letters (ae and ss for the ligatures) with an accent added: every pixel of
// the plain letter, a few more above it (below, for the cedilla), none beside.
TEST_F(GraphicsText, AccentedLettersAreThePlainLetterWithItsAccent) {
    struct Case {
        const char* accented;
        const char* plain;
        bool below;
    };
    const Case cases[] = {{"\x84", "a", false},  {"\x8E", "A", false}, {"\x82", "e", false},
                          {"\xA4", "n", false},  {"\x8F", "A", false}, {"\x87", "c", true},
                          {"\xE1", "ss", false}, {"\x91", "ae", false}};
    Graphics::setTextJustify(LeftText, TopText);
    for (const auto& font : {FontCase{SmallFont, 0}, FontCase{TriplexFont, 4}}) {
        for (const Case& c : cases) {
            Graphics::setTextStyle(font.font, HorizontalDir, font.size);
            EXPECT_EQ(Graphics::textWidth(c.accented), Graphics::textWidth(c.plain)) << c.plain;
            const auto plain = drawn(font.font, font.size, 40, 40, c.plain);
            const InkBox letter = ink();
            const auto accented = drawn(font.font, font.size, 40, 40, c.accented);
            const InkBox whole = ink();
            int extra = 0, lost = 0;
            for (std::size_t i = 0; i < plain.size(); ++i) {
                lost += plain[i] && !accented[i];
                extra += accented[i] && !plain[i];
            }
            EXPECT_EQ(lost, 0) << c.plain;
            const bool ligature = std::string(c.plain).size() == 2;
            EXPECT_EQ(extra > 0, !ligature) << c.plain;
            if (ligature) continue;
            if (c.below)
                EXPECT_GT(whole.bottom, letter.bottom) << c.plain;
            else
                EXPECT_LT(whole.top, letter.top) << c.plain;
            EXPECT_GE(whole.left, letter.left - 1) << c.plain;
            EXPECT_LE(whole.right, letter.right + 1) << c.plain;
        }
    }
}

TEST_F(GraphicsText, UnknownFontIsRefused) {
    Graphics::setTextStyle(SmallFont, HorizontalDir, 0);
    const int width = Graphics::textWidth("abc");
    Graphics::setTextStyle(5, HorizontalDir, 0);
    EXPECT_EQ(Graphics::result(), GrInvalidFont);
    EXPECT_EQ(Graphics::textWidth("abc"), width);
    EXPECT_EQ(Graphics::registerFont(FontId(9)), GrInvalidFont);
    EXPECT_GE(Graphics::registerFont(TriplexFont), 0);
    EXPECT_GE(Graphics::registerFont(SmallFont), 0);
}
} // namespace
