#include <gtest/gtest.h>

#include "support/ControlScreen.h"
#include "ui/Button.h"

using controlscreen::pixel;

namespace {

class ButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        button.draw();
    }
    // A 40 x 30 button at (100, 100): r = 140, b = 130.
    Button button{100, 100, 40, 30, 42};
};

// Outer ring of the border: left column, right column.
void expectRaised() {
    EXPECT_EQ(pixel(101, 115), 15);
    EXPECT_EQ(pixel(139, 115), 7);
    EXPECT_EQ(pixel(102, 115), 15);
    EXPECT_EQ(pixel(138, 115), 7);
}

TEST_F(ButtonTest, DrawsLightGreyFaceInRaisedBlackOutlinedBorder) {
    EXPECT_EQ(pixel(120, 115), 8);
    EXPECT_EQ(pixel(100, 100), 0);
    EXPECT_EQ(pixel(140, 130), 0);
    expectRaised();
    EXPECT_EQ(button.borderWidth(), 5);
}

TEST_F(ButtonTest, PressShowsInsetAndReleaseReportsCommand) {
    EXPECT_EQ(button.mouseButton(1, 120, 115), 0);
    EXPECT_EQ(pixel(101, 115), 7);  // outer ring: shadow top-left,
    EXPECT_EQ(pixel(139, 115), 0);  // black bottom-right
    EXPECT_EQ(pixel(102, 115), 15); // inner ring unchanged
    EXPECT_EQ(button.mouseButton(0, 120, 115), 42);
    expectRaised();
}

TEST_F(ButtonTest, LeavingAfterPressRestoresRaisedLook) {
    button.mouseButton(1, 120, 115);
    button.mouseLeft();
    expectRaised();
}

} // namespace
