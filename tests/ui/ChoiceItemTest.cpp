#include <gtest/gtest.h>

#include "support/ControlScreen.h"
#include "ui/ChoiceItem.h"
#include "ui/Commands.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

TEST(ChoiceItemTest, InverseWhilePressedThenChosenButDrawnNormally) {
    controlscreen::openVga();
    ChoiceItem item(100, 100, "Games", 20);
    item.draw();
    EXPECT_EQ(item.mouseButton(1, 110, 108), 0);
    EXPECT_EQ(pixel(100, 100), 0);
    EXPECT_EQ(item.mouseButton(0, 110, 108), CmdChoose);
    EXPECT_EQ(pixel(100, 100), 15);
    EXPECT_EQ(item.isMarked(), 1);
    EXPECT_GT(countColour(106, 105, 145, 112, 0), 10); // black text on white
    item.setMarked(0);                                 // the dialog clears the mark
    EXPECT_EQ(item.isMarked(), 0);
    EXPECT_EQ(pixel(100, 100), 15);
}

// A chosen entry is white although marked: its focus frame must be wiped in
// white, not in the black of a selected entry.
TEST(ChoiceItemTest, FocusFrameOfChosenEntryErasedInWhite) {
    controlscreen::openVga();
    ChoiceItem item(100, 100, "Games", 20);
    item.draw();
    item.mouseButton(1, 110, 108);
    item.mouseButton(0, 110, 108);
    item.showFocus(1);
    item.showFocus(0);
    EXPECT_EQ(countColour(100, 100, 264, 116, 1), 0);
    EXPECT_EQ(pixel(102, 108), 15);
    EXPECT_EQ(pixel(150, 102), 15);
}

TEST(ChoiceItemTest, LeavingAfterPressReportsNothingAndRestores) {
    controlscreen::openVga();
    ChoiceItem item(100, 100, "Games", 20);
    item.draw();
    item.mouseButton(1, 110, 108);
    item.mouseLeft();
    EXPECT_EQ(item.isMarked(), 0);
    EXPECT_EQ(pixel(100, 100), 15);
}

} // namespace
