/*
 * Checks a button that reads YES or NO and flips between them. Pressing only insets the border;
 * the release flips the state, redraws the word and reports CmdToggled, while leaving first
 * cancels the change. The word's colours reveal the state: dark blue appears on the face only for
 * YES.
 */
#include <gtest/gtest.h>

#include "platform/bios/KeyCodes.h"
#include "support/ControlScreen.h"
#include "ui/Commands.h"
#include "ui/YesNoToggle.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

class YesNoToggleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
    }
    // Pixels of a colour inside the face (inside the two-pixel border).
    static int onFace(int colour) { return countColour(303, 203, 347, 222, colour); }
};

TEST_F(YesNoToggleTest, YesInDarkBlueWithWhiteShadowNoInWhiteWithBlackShadow) {
    YesNoToggle yes(300, 200, 1, "Sound", 5, 0, 31);
    yes.draw();
    EXPECT_GT(onFace(4), 10);
    EXPECT_GT(onFace(15), 0);
    EXPECT_EQ(onFace(0), 0);
    // The shadow is the same word one pixel right and down.
    for (int y = 203; y <= 222; ++y)
        for (int x = 303; x <= 347; ++x) {
            // The word covers its own shadow, so the pixel diagonally below a blue one is either
            // more of the word or white shadow.
            if (pixel(x, y) == 4) {
                const int below = pixel(x + 1, y + 1);
                EXPECT_TRUE(below == 4 || below == 15) << x << "," << y;
            }
        }

    YesNoToggle no(300, 200, 0, "Sound", 5, 0, 31);
    no.draw();
    EXPECT_EQ(onFace(4), 0);
    EXPECT_GT(onFace(15), 10);
    EXPECT_GT(onFace(0), 0);
}

TEST_F(YesNoToggleTest, ClickPressesInsetThenFlipsAndReports) {
    YesNoToggle toggle(300, 200, 1, "Sound", 5, 0, 31);
    toggle.draw();
    EXPECT_EQ(toggle.mouseButton(1, 310, 210), 0);
    // Column 301 lies in the border: 7 while pressed in, 15 when raised.
    EXPECT_EQ(pixel(301, 210), 7);
    EXPECT_EQ(toggle.isMarked(), 1);
    EXPECT_EQ(toggle.mouseButton(0, 310, 210), CmdToggled);
    EXPECT_EQ(toggle.isMarked(), 0);
    EXPECT_EQ(pixel(301, 210), 15);
    EXPECT_EQ(onFace(4), 0); // now reads NO
    // A release flips the state even without a press before it; the toggle does not require the
    // pair.
    EXPECT_EQ(toggle.mouseButton(0, 310, 210), CmdToggled);
    EXPECT_EQ(toggle.isMarked(), 1);
    EXPECT_GT(onFace(4), 10);
}

TEST_F(YesNoToggleTest, LeavingAfterPressKeepsState) {
    YesNoToggle toggle(300, 200, 0, "Sound", 5, 0, 31);
    toggle.draw();
    toggle.mouseButton(1, 310, 210);
    toggle.mouseLeft();
    EXPECT_EQ(toggle.isMarked(), 0);
    // Leaving raises the border again without flipping the state.
    EXPECT_EQ(pixel(301, 210), 15);
    EXPECT_EQ(toggle.key(Key::AltS), 1);
}

} // namespace
