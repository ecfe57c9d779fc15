// The screen blanker over whatever the desk shows: waking it brings back
// every pixel, message boxes and prompts (with what was typed) included.

#include "dialogs/DeskFixture.h"

#include "dialogs/AltSPasswordPrompt.h"
#include "dialogs/CommandLinePrompt.h"
#include "dialogs/DeskWindow.h"
#include "platform/bios/Clock.h"
#include "platform/bios/KeyCodes.h"
#include "platform/mouse/MouseDevice.h"
#include "support/Screenshot.h"
#include "ui/InputManager.h"
#include "ui/MessageBox.h"

#include <functional>
#include <memory>

namespace {

// Sets up a desk under a virtual clock and a simulated mouse, so that the blanker starts and stops
// only when a test says so. The InputManager that does the blanking is made anew for each case.
class BlankerWakeTest : public DeskFixture {
  protected:
    void SetUp() override {
        DeskFixture::SetUp();
        // Time stands still until Clock::advance is called, so a slow machine cannot start the
        // blanker early. The clock, mouse and key queue are set before the desk is built.
        Clock::useVirtual(5000, 0);
        MouseDevice::setInstalled(true);
        MouseDevice::setState(600, 470, 0);
        // A key left over from an earlier test would count as activity and wake the screen at the
        // wrong moment.
        Bios::clearKeys();
        writePage("D:\\PF-AA.AAA", {{"Editor", "E"}, {"Games", "G", 1, "D:\\PF-AA.AAB"}});
        desk =
            new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Tovandel");
        desk->draw();
        desk->focusControl(desk->toolbarCount());
    }
    void TearDown() override {
        // The InputManager goes first, while the mouse and the desk it works with are still there.
        input.reset();
        MouseDevice::setInstalled(false);
        DeskFixture::TearDown();
    }
    // Blanks the screen for a while, then wakes it with a key or a move.
    void blankAndWake(bool byKey) {
        input = std::make_unique<InputManager>();
        testDeskState().blankDelay = 10;
        // One step more than the delay of 10, so the idle time has surely run out. The loop then
        // adds 30 * 4 = 120 steps, which gives the blanker time to draw over the screen before it
        // is woken.
        Clock::advance(11);
        for (int i = 0; i < 30; ++i) {
            Clock::advance(4);
            input->blankTick();
        }
        // A failed ASSERT leaves only this helper; the calling test goes on and compares the
        // screens all the same.
        ASSERT_EQ(input->isBlanking(), 1);
        if (byKey) {
            // The key is put into the BIOS queue and read by pollKeyboard, not sent with press. It
            // may only wake the screen: if the blank reached the password prompt, one more
            // character would show and the pixels would differ.
            Bios::pushKey(Key::Space);
            input->pollKeyboard();
        } else {
            MouseDevice::setState(300, 300, 0);
            input->pollMouse();
        }
        ASSERT_EQ(input->isBlanking(), 0);
    }
    std::unique_ptr<InputManager> input;
    DeskWindow* desk = nullptr;
};

TEST_F(BlankerWakeTest, WakingRestoresTheScreenByteForByte) {
    // Each case puts a window over the desk and names the way to wake it. The function runs only
    // when its turn comes, since the windows need the desk to be on top.
    struct Case {
        const char* what;
        std::function<void()> show;
        bool byKey;
    };
    const Case cases[] = {
        {"message box", [] { new MessageBox("Message", "Can't have more than five page levels."); },
         true},
        {"message box, woken by the mouse",
         [] { new MessageBox("Message", "Unable to access this drive."); }, false},
        {"password prompt with a typed password",
         [] {
             new AltSPasswordPrompt(testDeskState());
             type("secret");
         },
         true},
        {"command-line prompt, caret at the end",
         [] {
             // The text has to be in the desk state before the prompt is built, as the prompt gets
             // it from there.
             testDeskState().enteredText = "EDIT README.TXT";
             (new CommandLinePrompt(testDeskState(), nullptr))->placeCaretAtEnd();
         },
         false},
        {"Helper menu", [] { press(Key::AltH); }, true},
        {"Add dialog over the Helper menu, a title typed",
         [] {
             press(Key::AltH);
             press(Key::AltA);
             type("Notes");
         },
         false},
        {"Information box", [] { press(Key::AltI); }, true},
    };
    for (const Case& c : cases) {
        c.show();
        // Taken once the window is fully shown, so it is the exact picture that waking has to
        // bring back.
        const std::vector<std::uint8_t> before = screen();
        screenshot::save(std::string("blanker-before-") + (c.byKey ? "key" : "mouse"));
        blankAndWake(c.byKey);
        const std::vector<std::uint8_t> after = screen();
        // A count tells more than a plain mismatch: a few pixels point to a caret or a mouse
        // pointer, thousands to a whole area.
        long differing = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            differing += after[i] != before[i];
        EXPECT_EQ(differing, 0) << "pixels differ after waking over the " << c.what;
        // The Add dialog over the Helper menu needs two presses of Esc, a single box one. The
        // limit of three keeps a window that ignores Esc from hanging the test.
        for (int i = 0; i < 3 && topWindow() != desk; ++i)
            press(Key::Esc); // the boxes and prompts close; the desk is on top again
        ASSERT_EQ(topWindow(), desk);
        input.reset();
    }
}

} // namespace
