// Faults the long random session found in the running desk, each kept as a
// small case of its own.

#include <gtest/gtest.h>

#include "dialogs/DeskFixture.h"
#include "dialogs/DeskWindow.h"
#include "platform/bios/Clock.h"

namespace {

class DeskRebuild : public DeskFixture {};

// Ctrl+Right starts a keyboard move whose hold is not over yet; Alt+A then
// arranges the page and builds its buttons anew. The next Ctrl+Right must
// move the new focused button, not the deleted one.
TEST_F(DeskRebuild, AKeyboardMoveGoesOnWithTheRebuiltButton) {
    Clock::useVirtual(0x10000, 0);
    writePage("D:\\PF-AA.AAA", {{"One", "O"}, {"Two", "T"}});
    auto* desk =
        new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Tovandel");
    desk->draw();
    desk->focusControl(desk->toolbarCount());
    press(CtrlRight); // the hold begins
    press(AltA);      // arranged: every button is built again
    ASSERT_FALSE(desk->isDragging());
    View* button = desk->focused();
    const int x0 = button->x();
    press(CtrlRight);
    Clock::advance(6);
    press(CtrlRight);
    EXPECT_EQ(desk->focused(), button);
    EXPECT_EQ(button->x(), x0 + 1);
    EXPECT_TRUE(desk->isDragging());
}

} // namespace
