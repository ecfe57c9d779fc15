/*
 * Checks the picture button through its pixels and return codes, using a temporary picture of four
 * coloured quarters. The same helper looks for the picture at its resting place and one pixel
 * further right and down, where a press puts it. Other tests cover the hot key and a button whose
 * picture cannot be found.
 */
#include <gtest/gtest.h>

#include "desk/ImageButton.h"
#include "platform/bios/KeyCodes.h"
#include "support/ControlScreen.h"
#include "support/TestIcons.h"
#include "ui/Commands.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

class ImageButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        // The picture is written when the fixture is built. If that failed, the test stops here
        // instead of failing later on pixels.
        ASSERT_TRUE(icon.written());
    }
    // Pixels of each quarter of a picture whose corner is at (px, py).
    static bool pictureAt(int px, int py) {
        const int* q = testicons::quarterColours;
        return countColour(px, py, px + 15, py + 15, q[0]) == 256 &&
               countColour(px + 16, py, px + 31, py + 15, q[1]) == 256 &&
               countColour(px, py + 16, px + 15, py + 31, q[2]) == 256 &&
               countColour(px + 16, py + 16, px + 31, py + 31, q[3]) == 256;
    }
    testicons::TempIcon icon{"imagebutton"};
};

TEST_F(ImageButtonTest, FiftyPixelButtonWithPictureNineInside) {
    ImageButton button(100, 100, icon.path(), CmdOk, 24);
    button.draw();
    EXPECT_EQ(button.width(), 50);
    EXPECT_EQ(button.height(), 50);
    // The 32-pixel picture is centred in the 50-pixel button: 9 + 32 + 9.
    EXPECT_TRUE(pictureAt(109, 109));
    EXPECT_EQ(pixel(100, 100), 0);
    EXPECT_EQ(pixel(101, 120), 15);
    EXPECT_EQ(pixel(108, 120), 8);
}

TEST_F(ImageButtonTest, PressMovesPictureRightAndDownReleaseMovesItBack) {
    ImageButton button(100, 100, icon.path(), CmdOk, 24);
    button.draw();
    EXPECT_EQ(button.mouseButton(1, 120, 120), 0);
    EXPECT_TRUE(pictureAt(110, 110));
    // At rest the picture covers 109 to 140, pressed 110 to 141. The column and row it leaves must
    // be repainted in the face colour, or a strip of the old picture would remain; on release the
    // same holds at 141.
    EXPECT_EQ(countColour(109, 109, 109, 141, 8), 33); // column left behind
    EXPECT_EQ(countColour(109, 109, 141, 109, 8), 33); // row left behind
    EXPECT_EQ(pixel(101, 120), 7);                     // the pressed inset
    EXPECT_EQ(button.mouseButton(0, 120, 120), CmdOk);
    EXPECT_TRUE(pictureAt(109, 109));
    EXPECT_EQ(countColour(141, 109, 141, 141, 8), 33);
    EXPECT_EQ(countColour(109, 141, 141, 141, 8), 33);
    EXPECT_EQ(pixel(101, 120), 15);
}

TEST_F(ImageButtonTest, LeavingAfterPressRestoresPicture) {
    ImageButton button(100, 100, icon.path(), CmdOk, 24);
    button.draw();
    button.mouseButton(1, 120, 120);
    button.mouseLeft();
    EXPECT_TRUE(pictureAt(109, 109));
}

TEST_F(ImageButtonTest, HotKeyAnswersAltLetterOnly) {
    ImageButton ok(100, 100, icon.path(), CmdOk, 24);
    EXPECT_EQ(ok.key(Key::AltO), 1);
    EXPECT_EQ(ok.key(0x184F), 0); // O
    EXPECT_EQ(ok.key(0x186F), 0); // o
    EXPECT_EQ(ok.key(Key::AltS), 0);
    ImageButton none(100, 100, icon.path(), CmdOk, -1);
    EXPECT_EQ(none.key(Key::AltO), 0);
    // With -1 for no hot key, a code whose high byte is 0xFF must not count as a match, though -1
    // cut to a byte has that value.
    EXPECT_EQ(none.key(0xFF00), 0);
}

TEST_F(ImageButtonTest, MissingPictureLeavesPlainFace) {
    ImageButton button(100, 100, "/tmp/tv-no-such-picture.TBI", CmdOk, 24);
    button.draw();
    // The inner 45 by 45 pixels keep the face colour, and the button still sends its command.
    EXPECT_EQ(countColour(103, 103, 147, 147, 8), 45 * 45);
    EXPECT_EQ(button.mouseButton(0, 120, 120), CmdOk);
}

} // namespace
