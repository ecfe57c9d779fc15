// Every way out of the desk and into the Helper menu passes the same gates:
// the STOP and Helper options and the desk password, whether the user
// presses Alt+S or Alt+H, clicks the toolbar button, presses Esc or closes
// the program's window.

#include "dialogs/DeskFixture.h"
#include "support/Input.h"

#include "dialogs/AltHPasswordPrompt.h"
#include "dialogs/AltSPasswordPrompt.h"
#include "dialogs/DeskWindow.h"
#include "dialogs/HelperDialog.h"
#include "ui/PasswordScramble.h"

#include <functional>

namespace {

class DeskGateTest : public DeskFixture {
  protected:
    void SetUp() override {
        DeskFixture::SetUp();
        writePage("D:\\PF-AA.AAA", {{"One", "O"}});
    }
    DeskWindow* openDesk(int level = 0) {
        testDeskState().currentLevel = static_cast<std::int16_t>(level);
        testDeskState().levelPageFile[level] = "D:\\PF-AA.AAA";
        auto* desk =
            new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Page");
        desk->draw();
        desk->focusControl(desk->toolbarCount());
        return desk;
    }
    static void closeWindow() {
        topWindow()->closeRequested();
        destroyClosedWindows();
    }
    static bool refused() {
        return tones().size() >= 2 && tones()[0].frequency == 349 && tones()[1].frequency == 262;
    }
};

TEST_F(DeskGateTest, EveryWayToStopOrToTheHelperAsksTheDeskPassword) {
    struct Way {
        const char* name;
        std::function<void()> act;
        bool stops; // else it opens the Helper menu
    };
    const Way ways[] = {
        {"Alt+S", [] { press(AltS); }, true},  {"click on STOP", [] { click(10, 10); }, true},
        {"Esc", [] { press(Esc); }, true},     {"window close", [] { closeWindow(); }, true},
        {"Alt+H", [] { press(AltH); }, false}, {"click on Helper", [] { click(600, 20); }, false},
    };
    for (const Way& way : ways) {
        testDeskState().settings.deskPassword = PasswordScramble::scramble("Key");
        openDesk();
        way.act();
        if (way.stops)
            EXPECT_NE(dynamic_cast<AltSPasswordPrompt*>(topWindow()), nullptr) << way.name;
        else
            EXPECT_NE(dynamic_cast<AltHPasswordPrompt*>(topWindow()), nullptr) << way.name;
        type("key");
        if (way.stops) {
            EXPECT_EXIT(press(Enter), ::testing::ExitedWithCode(0), "") << way.name;
        } else {
            press(Enter);
            EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr) << way.name;
        }
        destroyAllWindows();
        EXPECT_EQ(topWindow(), nullptr);
        testDeskState().enteredText.clear();
    }
}

// Without a desk password the toolbar buttons act at once, as before.
TEST_F(DeskGateTest, WithoutAPasswordStopAndHelperActAtOnce) {
    openDesk();
    click(600, 20);
    EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
    press(Esc);
    EXPECT_EXIT(click(10, 10), ::testing::ExitedWithCode(0), "");
}

// A window close is what STOP or the back button does on the page on top.
TEST_F(DeskGateTest, AWindowCloseHonoursStopSubpagesAndTheOpenPrompt) {
    testDeskState().settings.deskPassword = PasswordScramble::scramble("Key");
    testDeskState().settings.stopButton = 0;
    DeskWindow* root = openDesk();
    openDesk(1);
    openDesk(2);
    closeWindow(); // one level back, as Esc: no password for that
    EXPECT_EQ(testDeskState().currentLevel, 1);
    closeWindow();
    ASSERT_EQ(topWindow(), root);
    EXPECT_FALSE(refused());
    closeWindow(); // STOP is off: refused, the desk stays
    EXPECT_EQ(topWindow(), root);
    EXPECT_TRUE(refused());

    testDeskState().settings.stopButton = 1;
    tones().clear();
    closeWindow();
    Dialog* prompt = topWindow();
    ASSERT_NE(dynamic_cast<AltSPasswordPrompt*>(prompt), nullptr);
    closeWindow(); // a second close does not skip the prompt
    EXPECT_EQ(topWindow(), prompt);
    EXPECT_TRUE(refused());
    type("wrong");
    press(Enter);
    EXPECT_NE(dynamic_cast<AltSPasswordPrompt*>(topWindow()), nullptr); // asked again
    press(Esc);
    EXPECT_EQ(topWindow(), root);
}

// A locked desk has no Helper, but STOP keeps its own rules there.
TEST_F(DeskGateTest, InLockedModeAWindowCloseFollowsStop) {
    testDeskState().lockedMode = "NM";
    testDeskState().settings.stopButton = 0;
    DeskWindow* root = openDesk();
    closeWindow();
    EXPECT_EQ(topWindow(), root);
    EXPECT_TRUE(refused());
    testDeskState().settings.stopButton = 1;
    testDeskState().settings.deskPassword = PasswordScramble::scramble("Key");
    closeWindow();
    EXPECT_NE(dynamic_cast<AltSPasswordPrompt*>(topWindow()), nullptr);
    press(Esc);
    testDeskState().settings.deskPassword.clear();
    EXPECT_EXIT(closeWindow(), ::testing::ExitedWithCode(0), "");
}

} // namespace
