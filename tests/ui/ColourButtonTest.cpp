/*
 * Checks by pixel colours that the coloured square of a ColourButton moves one pixel right and
 * down while pressed and returns on release or when the mouse leaves.
 */
#include <gtest/gtest.h>

#include "support/ControlScreen.h"
#include "ui/ColourButton.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

class ColourButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        button.draw();
    }
    // The close-box shape: 25 x 25 at (200, 50), dark red square (207..218).
    ColourButton button{200, 50, 25, 25, 1, 1};
};

// Seven pixels in from each edge: 200 + 7 = 207 to 225 - 7 = 218 across, and 57 to 68 down, 12
// pixels each way.
TEST_F(ColourButtonTest, SquareIsInsetSevenPixels) {
    EXPECT_EQ(countColour(207, 57, 218, 68, 1), 12 * 12);
    EXPECT_EQ(pixel(206, 62), 8);
    EXPECT_EQ(pixel(219, 62), 8);
}

// Columns 207..218 become 208..219, so the column and row left behind must be repainted in the
// face colour 8.
TEST_F(ColourButtonTest, PressMovesSquareRightAndDownAndReleaseMovesItBack) {
    button.mouseButton(1, 210, 60);
    EXPECT_EQ(pixel(207, 62), 8); // left column left behind
    EXPECT_EQ(pixel(212, 57), 8); // top row left behind
    EXPECT_EQ(pixel(219, 62), 1); // new right column
    EXPECT_EQ(pixel(212, 69), 1); // new bottom row
    EXPECT_EQ(countColour(208, 58, 219, 69, 1), 12 * 12);
    EXPECT_EQ(pixel(201, 62), 7); // the pressed inset

    EXPECT_EQ(button.mouseButton(0, 210, 60), 1);
    EXPECT_EQ(countColour(207, 57, 218, 68, 1), 12 * 12);
    EXPECT_EQ(pixel(219, 62), 8);
    EXPECT_EQ(pixel(212, 69), 8);
    EXPECT_EQ(pixel(201, 62), 15);
}

// No release follows here, so mouseLeft() alone has to undo both the shift and its leftovers.
TEST_F(ColourButtonTest, LeavingAfterPressPutsSquareBack) {
    button.mouseButton(1, 210, 60);
    button.mouseLeft();
    EXPECT_EQ(countColour(207, 57, 218, 68, 1), 12 * 12);
    EXPECT_EQ(pixel(219, 62), 8);
}

} // namespace
