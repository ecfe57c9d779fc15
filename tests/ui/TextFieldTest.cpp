#include <gtest/gtest.h>

#include <vector>

#include "platform/bios/KeyCodes.h"
#include "support/ControlScreen.h"
#include "ui/Commands.h"
#include "ui/TextField.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

using namespace Key;

// The field of every test sits at (100, 100): text from x = 106, caret of
// index 0 at x = 105, text line centred on y = 111.
constexpr int X = 100, Y = 100;

std::vector<int> grab(int left, int top, int right, int bottom) {
    std::vector<int> out;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            out.push_back(pixel(x, y));
    return out;
}

// The field's box as a freshly drawn, focused field with this text and caret.
std::vector<int> freshBox(int maxChars, const std::string& text, int caretIndex) {
    Graphics::setFillStyle(SolidFill, 0);
    Graphics::bar(0, 0, 639, 479);
    TextField field(X, Y, maxChars, text, "Label", -1, -1);
    field.draw();
    field.mouseButton(1, X + 6 + 8 * caretIndex, Y + 5);
    field.showFocus(1);
    return grab(X, Y, X + maxChars * 8 + 8, Y + 20);
}

class TextFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
    }
};

TEST_F(TextFieldTest, SunkenBoxWithLabelAndUnderlinedHotLetter) {
    TextField field(X, Y, 10, "abc", "Name", 0, 49);
    field.draw();
    EXPECT_EQ(field.width(), 88);
    EXPECT_EQ(field.height(), 20);
    EXPECT_EQ(pixel(150, 100), 0);  // top edge black
    EXPECT_EQ(pixel(100, 110), 0);  // left edge black
    EXPECT_EQ(pixel(150, 120), 15); // bottom edge white
    EXPECT_EQ(pixel(188, 110), 15); // right edge white
    EXPECT_EQ(pixel(101, 101), 8);  // no 3-D border inside the edge
    EXPECT_EQ(pixel(187, 119), 8);
    EXPECT_GT(countColour(106, 107, 129, 114, 0), 10); // "abc" in black
    EXPECT_GT(countColour(100, 124, 131, 131, 1), 10); // "Name" in dark red under the box
    EXPECT_GT(countColour(100, 133, 107, 133, 1), 4);  // "_" under the N
    EXPECT_EQ(countColour(108, 133, 131, 133, 1), 0);
}

TEST_F(TextFieldTest, CaretIsOnePixelLineLeftOfCharacter) {
    TextField field(X, Y, 10, "abc", "Name", 0, 49);
    field.draw();
    field.showFocus(1);
    EXPECT_EQ(countColour(105, 103, 105, 117, 0), 15);
    EXPECT_EQ(pixel(105, 102), 8);
    EXPECT_EQ(pixel(105, 118), 8);
    field.key(Right);
    EXPECT_EQ(countColour(105, 103, 105, 117, 8), 15);
    EXPECT_EQ(countColour(113, 103, 113, 117, 0), 15);
    field.showFocus(0);
    EXPECT_EQ(countColour(113, 103, 113, 117, 8), 15);
}

struct EditCase {
    const char* name;
    int maxChars;
    const char* start;
    std::vector<std::uint16_t> keys;
    const char* text;
    int caret;
};

class TextFieldEditing : public TextFieldTest, public ::testing::WithParamInterface<EditCase> {};

// After the edits the box must look exactly like a field drawn afresh: the
// incremental redraw leaves nothing behind.
TEST_P(TextFieldEditing, EditsTextCaretAndScreen) {
    const EditCase& c = GetParam();
    TextField field(X, Y, c.maxChars, c.start, "Label", -1, -1);
    field.draw();
    field.showFocus(1);
    for (std::uint16_t k : c.keys)
        EXPECT_EQ(field.key(k), 0);
    EXPECT_EQ(field.rawText(), c.text);
    EXPECT_EQ(field.caretIndex(), c.caret);
    const auto edited = grab(X, Y, X + c.maxChars * 8 + 8, Y + 20);
    EXPECT_EQ(edited, freshBox(c.maxChars, c.text, c.caret));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TextFieldEditing,
    ::testing::Values(
        EditCase{"RightThreeTimesEndsAfterLast", 10, "abc", {Right, Right, Right}, "abc", 3},
        EditCase{"FourthRightDoesNothing", 10, "abc", {Right, Right, Right, Right}, "abc", 3},
        EditCase{"LeftAtStartDoesNothing", 10, "abc", {Left}, "abc", 0},
        EditCase{"LeftAfterRight", 10, "abc", {Right, Right, Left}, "abc", 1},
        EditCase{"TypingIntoEmpty", 10, "", {'H', 'i'}, "Hi", 2},
        EditCase{"InsertInMiddle", 10, "ac", {Right, 'b'}, "abc", 2},
        EditCase{"InsertInFullFieldIgnored", 3, "abc", {Right, 'x'}, "abc", 1},
        EditCase{"BackspaceAtStartDoesNothing", 10, "abc", {Backspace}, "abc", 0},
        EditCase{"BackspaceInMiddle", 10, "abc", {Right, Right, Backspace}, "ac", 1},
        EditCase{"BackspaceAtEnd", 10, "abc", {Right, Right, Right, Backspace}, "ab", 2},
        EditCase{"DelAtEndDoesNothing", 10, "abc", {Right, Right, Right, Del}, "abc", 3},
        EditCase{"DelInMiddle", 10, "abc", {Right, Del}, "ac", 1},
        EditCase{"DelAtStart", 10, "abc", {Del, Del}, "c", 0},
        EditCase{"CaretPassesFullWidthGlyphs", 10, "", {'*', '_', '*', Left, Left}, "*_*", 1},
        // Upper half of the PC character set: a-umlaut, sharp s; not the
        // no-break space, not DEL.
        EditCase{"AccentedLettersTyped", 10, "", {0x0084, 0x00E1, 0x00FF, 0x007F}, "\x84\xE1", 2},
        EditCase{"HomeThenType", 10, "abc", {Right, Right, 0x4700, 'x'}, "xabc", 1},
        EditCase{"EndThenType", 10, "abc", {0x4F00, 'x', 0x4F00}, "abcx", 4},
        EditCase{"HomeAndEndOnEmptyText", 10, "", {0x4F00, 0x4700}, "", 0},
        EditCase{"ControlCharacterIgnored", 10, "ab", {0x0001, 0x001B}, "ab", 0}),
    [](const auto& test) { return std::string(test.param.name); });

struct PressCase {
    int px;
    int caret;
};

class TextFieldPress : public TextFieldTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TextFieldPress, PlacesCaretByHalfCharacter) {
    TextField field(X, Y, 10, "abcd", "Label", -1, -1);
    field.draw();
    EXPECT_EQ(field.mouseButton(1, GetParam().px, 110), 0);
    EXPECT_EQ(field.caretIndex(), GetParam().caret);
    EXPECT_EQ(field.caretX(), 105 + 8 * GetParam().caret);
    EXPECT_EQ(field.mouseButton(0, GetParam().px, 110), 0);
    EXPECT_EQ(field.caretIndex(), GetParam().caret);
}

// The second character spans x = 114 to 121.
INSTANTIATE_TEST_SUITE_P(Positions, TextFieldPress,
                         ::testing::Values(PressCase{119, 2}, // right half of "b"
                                           PressCase{118, 1}, // middle: stays before it
                                           PressCase{115, 1}, // left half of "b"
                                           PressCase{100, 0}, // left of the text start
                                           PressCase{136, 4}, // right half of the last
                                           PressCase{150, 4}, // beyond the text end
                                           PressCase{106, 0}));

TEST_F(TextFieldTest, LeavingKeysReportFieldMovesAndPutCaretAtStart) {
    TextField field(X, Y, 10, "abc", "Name", 0, 49);
    field.draw();
    const std::pair<std::uint16_t, int> cases[] = {
        {Up, CmdFieldUp}, {ShiftTab, CmdPreviousField}, {Down, CmdFieldDown}};
    for (const auto& [code, expected] : cases) {
        field.key(Right);
        field.key(Right);
        EXPECT_EQ(field.key(code), expected) << code;
        EXPECT_EQ(field.caretIndex(), 0) << code;
    }
    EXPECT_EQ(field.key(Tab), CmdNextField);
    EXPECT_EQ(field.key(Enter), CmdNextField);
    EXPECT_EQ(field.key(Key::AltN), 1); // Alt+N, its hot key
    EXPECT_EQ(field.key(Key::AltS), 0); // another Alt key
    EXPECT_EQ(field.key(0x3B00), 0);    // F1
    EXPECT_EQ(field.key(0x316E), 0);    // n is text
    EXPECT_EQ(field.rawText(), "nabc");
}

TEST_F(TextFieldTest, TextDropsTrailingSpacesFromTheField) {
    TextField field(X, Y, 20, "word   ", "Label", -1, -1);
    EXPECT_EQ(field.text(), "word");
    EXPECT_EQ(field.rawText(), "word");
    TextField inner(X, Y, 20, " two words ", "Label", -1, -1);
    EXPECT_EQ(inner.text(), " two words");
    TextField blank(X, Y, 20, "   ", "Label", -1, -1);
    EXPECT_EQ(blank.text(), "");
}

TEST_F(TextFieldTest, CapacitiesAreCutAtConstructionAndSetText) {
    TextField wide(X, Y, 70, std::string(70, 'a'), "Label", -1, -1);
    EXPECT_EQ(wide.maxChars(), 59);
    EXPECT_EQ(wide.width(), 59 * 8 + 8);
    EXPECT_EQ(wide.rawText().size(), 59u);
    wide.setText(std::string(60, 'b'));
    EXPECT_EQ(wide.rawText(), std::string(59, 'b'));

    TextField small(X, Y, 10, "abcdefghijkl", "Label", -1, -1);
    EXPECT_EQ(small.rawText(), "abcdefghij");
    small.setText("0123456789AB");
    EXPECT_EQ(small.rawText(), "0123456789");
}

// setText keeps the caret, but never beyond the end of the new text.
TEST_F(TextFieldTest, SetTextKeepsCaretWithinText) {
    TextField field(X, Y, 10, "abcdef", "Label", -1, -1);
    field.mouseButton(1, 200, 110);
    field.setText("xyzuvw");
    EXPECT_EQ(field.caretIndex(), 6);
    field.setText("xy");
    EXPECT_EQ(field.caretIndex(), 2);
    field.key('!');
    EXPECT_EQ(field.rawText(), "xy!");
}

} // namespace
