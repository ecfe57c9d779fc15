/*
 * Checks a list entry that stays selected after a click, with its selection shown by swapping text
 * and background colours. The fixture gives each test a fresh screen with one unselected item
 * already drawn, and tests then send presses, keys or focus changes and read pixels back. The
 * press changes the mark, the release confirms it, and leaving in between takes it back.
 */
#include <gtest/gtest.h>

#include "platform/bios/KeyCodes.h"
#include "support/ControlScreen.h"
#include "ui/Commands.h"
#include "ui/ToggleItem.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

class ToggleItemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        // The item is a fixture member, constructed before SetUp runs, so it can be drawn only
        // here, once the screen is open.
        item.draw();
    }
    // Covers just the text cells: 10 characters of 8 pixels from x = 106 to 185, 8 rows high.
    static int ink(int colour) { return countColour(106, 105, 185, 112, colour); }
    // 10 characters shown of 12: (100, 100) to (204, 116).
    ToggleItem item{100, 100, "README.TXT", 12};
};

TEST_F(ToggleItemTest, BlackTextOnWhiteAndInverseWhenSelected) {
    // Width follows the capacity, not the text: 12 * 8 + 8 = 104.
    EXPECT_EQ(item.width(), 104);
    EXPECT_EQ(item.height(), 16);
    EXPECT_EQ(pixel(100, 100), 15);
    EXPECT_EQ(pixel(204, 116), 15);
    EXPECT_GT(ink(0), 20);
    EXPECT_EQ(countColour(100, 100, 105, 116, 0), 0); // text starts at x + 6

    EXPECT_EQ(item.mouseButton(1, 110, 108), 0);
    EXPECT_EQ(item.isMarked(), 1);
    EXPECT_EQ(pixel(100, 100), 0);
    EXPECT_EQ(pixel(204, 116), 0);
    EXPECT_GT(ink(15), 20);
    EXPECT_EQ(item.mouseButton(0, 110, 108), 0);
    EXPECT_EQ(item.isMarked(), 1);
}

TEST_F(ToggleItemTest, SecondPressUnselectsAndLeavingUndoesPress) {
    item.mouseButton(1, 110, 108);
    item.mouseButton(0, 110, 108);
    item.mouseButton(1, 110, 108);
    EXPECT_EQ(item.isMarked(), 0);
    EXPECT_EQ(pixel(100, 100), 15);

    // The item is unmarked at this point, so this press marks it and mouseLeft() must restore the
    // unmarked state.
    item.mouseButton(1, 110, 108);
    item.mouseLeft();
    EXPECT_EQ(item.isMarked(), 0);
    EXPECT_EQ(pixel(100, 100), 15);
}

TEST_F(ToggleItemTest, ThickDarkRedFocusFrameErasedInBackground) {
    item.showFocus(1);
    EXPECT_EQ(pixel(102, 108), 1); // left side
    EXPECT_EQ(pixel(202, 108), 1); // right side
    EXPECT_EQ(pixel(150, 102), 1); // top
    EXPECT_EQ(pixel(150, 114), 1); // bottom
    // The left side of the frame is three pixels thick.
    EXPECT_EQ(countColour(100, 108, 106, 108, 1), 3);
    item.showFocus(0);
    EXPECT_EQ(countColour(100, 100, 204, 116, 1), 0);
    EXPECT_EQ(pixel(102, 108), 15);

    item.mouseButton(1, 110, 108); // selected: black background
    item.showFocus(1);
    item.showFocus(0);
    EXPECT_EQ(countColour(100, 100, 204, 116, 1), 0);
    // Erasing must use the current background: white here would leave a pale frame around a
    // selected item.
    EXPECT_EQ(pixel(102, 108), 0);
}

TEST_F(ToggleItemTest, UpAndDownMoveBetweenFields) {
    EXPECT_EQ(item.key(Key::Up), CmdPreviousField);
    EXPECT_EQ(item.key(Key::Down), CmdNextField);
    EXPECT_EQ(item.key(0x4838), 0); // keypad 8 with its character
    EXPECT_EQ(item.key(Key::Enter), 0);
}

TEST(ToggleItemText, SetTextKeepsAtMostMaxChars) {
    ToggleItem item(0, 0, "ABCDEFGHIJKLMNOP", 8);
    EXPECT_EQ(item.text(), "ABCDEFGH");
    item.setText("XY");
    EXPECT_EQ(item.text(), "XY");
    item.setText("123456789");
    EXPECT_EQ(item.text(), "12345678");
    ToggleItem wide(0, 0, std::string(30, 'W'), 30);
    EXPECT_EQ(wide.text(), std::string(24, 'W')); // the entry holds 24 characters
}

} // namespace
