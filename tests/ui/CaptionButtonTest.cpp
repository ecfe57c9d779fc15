#include <gtest/gtest.h>

#include "platform/bios/KeyCodes.h"
#include "support/ControlScreen.h"
#include "ui/CaptionButton.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

class CaptionButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        Graphics::setFillStyle(SolidFill, 8);
        Graphics::bar(0, 0, 639, 479);
        button.draw();
    }
    // The Add dialog's file button: r = 170, b = 125, strip to 145 + 25 + 13 * 8 + 14.
    CaptionButton button{145, 100, 25, 25, 12, 21, "Program Files", 13, 8, 33};
};

TEST_F(CaptionButtonTest, WhiteStripBehindCaption) {
    EXPECT_EQ(pixel(176, 100), 15);
    EXPECT_EQ(pixel(288, 125), 15);
    EXPECT_EQ(pixel(175, 112), 8);
    EXPECT_EQ(pixel(289, 112), 8);
    EXPECT_EQ(pixel(160, 112), 12); // the square of the colour button
}

TEST_F(CaptionButtonTest, CaptionInBlackFromTenPixelsRightOfButton) {
    // "Program Files" is 13 characters from x = 180, centred on y = 114.
    EXPECT_GT(countColour(180, 110, 187, 117, 0), 0); // "P"
    EXPECT_GT(countColour(276, 110, 283, 117, 0), 0); // "s"
    EXPECT_EQ(countColour(176, 100, 179, 125, 0), 0); // margin before the text
    EXPECT_EQ(countColour(284, 100, 288, 125, 0), 0); // after the text
    EXPECT_EQ(countColour(176, 100, 288, 108, 0), 0); // above the line
}

TEST_F(CaptionButtonTest, UnderscoreOnlyUnderHotLetter) {
    // The underscore is written two pixels lower than the caption, so its
    // bottom row lies below every letter.
    int underscoreRow = -1;
    for (int y = 125; y > 114 && underscoreRow < 0; --y)
        if (countColour(180, y, 283, y, 0) > 0) underscoreRow = y;
    ASSERT_GT(underscoreRow, 117);
    EXPECT_GT(countColour(244, underscoreRow, 251, underscoreRow, 0), 4); // under "F"
    EXPECT_EQ(countColour(180, underscoreRow, 243, underscoreRow, 0), 0);
    EXPECT_EQ(countColour(252, underscoreRow, 283, underscoreRow, 0), 0);
}

TEST_F(CaptionButtonTest, AnswersOnlyAltWithItsHotLetter) {
    EXPECT_EQ(button.key(Key::AltF), 1);
    EXPECT_EQ(button.key(0x2166), 0); // f
    EXPECT_EQ(button.key(0x2146), 0); // F
    EXPECT_EQ(button.key(Key::AltS), 0);
}

TEST(CaptionButtonNoHotLetter, DrawsNoUnderscore) {
    controlscreen::openVga();
    CaptionButton plain(145, 100, 25, 25, 12, 21, "Icons", 5, -1, -1);
    plain.draw();
    EXPECT_EQ(countColour(176, 118, 224, 125, 0), 0);
    EXPECT_EQ(plain.key(Key::AltF), 0);
}

} // namespace
