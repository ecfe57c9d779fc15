/*
 * Checks that a pick item turns black only while the button is held, reports CmdPick on release
 * and comes back white and unmarked, ready for another pick.
 */
#include <gtest/gtest.h>

#include "support/ControlScreen.h"
#include "ui/Commands.h"
#include "ui/PickItem.h"

using controlscreen::pixel;

namespace {

TEST(PickItemTest, ReportsPickOnReleaseAndKeepsNoMark) {
    controlscreen::openVga();
    PickItem item(100, 100, "GAME.EXE", 12);
    item.draw();
    EXPECT_EQ(item.mouseButton(1, 110, 108), 0);
    EXPECT_EQ(pixel(100, 100), 0);
    EXPECT_EQ(item.mouseButton(0, 110, 108), CmdPick);
    EXPECT_EQ(item.isMarked(), 0);
    EXPECT_EQ(pixel(100, 100), 15);
    EXPECT_EQ(item.text(), "GAME.EXE");
}

} // namespace
