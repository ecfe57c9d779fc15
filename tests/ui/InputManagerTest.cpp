#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/bios/Bios.h"
#include "platform/bios/Clock.h"
#include "platform/graphics/Graphics.h"
#include "platform/mouse/MouseDevice.h"
#include "support/GraphicsFixture.h"
#include "support/RecordingDialog.h"
#include "support/RecordingWindow.h"
#include "ui/Commands.h"
#include "ui/InputManager.h"
#include "ui/WindowStack.h"

namespace {

// One window W on top, a mouse at (0, 0) without buttons, a virtual clock and
// a blank delay of 100 ticks.
class InputManagerTest : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        Clock::useVirtual(startTicks, 0);
        Bios::clearKeys();
        MouseDevice::setInstalled(true);
        MouseDevice::setState(0, 0, 0);
        window = std::make_unique<RecordingWindow>("W", log);
        topWindow() = window.get();
        input = std::make_unique<InputManager>();
        input->setBlankDelay(blankDelay);
    }
    void TearDown() override {
        input.reset();
        GraphicsFixture::TearDown();
        window.reset();
    }

    int mouse(int x, int y, int buttons) {
        MouseDevice::setState(x, y, buttons);
        return input->pollMouse();
    }
    void blankNow() {
        Clock::advance(blankDelay + 1);
        ASSERT_EQ(input->idleExpired(), 1);
        input->blankTick();
        ASSERT_EQ(input->isBlanking(), 1);
        log.clear();
    }

    static constexpr std::uint32_t startTicks = 1000;
    static constexpr std::int32_t blankDelay = 100;
    CallLog log;
    std::unique_ptr<RecordingWindow> window;
    std::unique_ptr<InputManager> input;
};

TEST_F(InputManagerTest, AClickWithoutMovementReachesTheWindowButIsNoActivity) {
    EXPECT_EQ(mouse(50, 50, 0), 1);
    Clock::advance(101);
    EXPECT_EQ(mouse(50, 50, 1), 0);
    EXPECT_EQ(mouse(50, 50, 0), 0);
    EXPECT_EQ(log.str(), "W.button(50,50,1) W.button(50,50,0)");
    EXPECT_EQ(input->idleExpired(), 1);
}

// A touchpad tap: press and release both arrive before the next poll. The
// window still sees the press, at its own place, and then the release.
TEST_F(InputManagerTest, ATapBetweenTwoPollsIsAClickAtThePlaceOfThePress) {
    MouseDevice::queueChange(40, 45, 1, false);
    MouseDevice::queueChange(42, 45, 0, false);
    input->pollMouse();
    input->pollMouse();
    input->pollMouse();
    EXPECT_EQ(log.str(), "W.button(40,45,1) W.button(42,45,0)");
}

TEST_F(InputManagerTest, MovementWithoutAButtonResetsIdleButReachesNoWindow) {
    Clock::advance(101);
    EXPECT_EQ(mouse(60, 70, 0), 1);
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(input->idleExpired(), 0);
}

TEST_F(InputManagerTest, DraggingReportsEveryChangedPosition) {
    const int moved[] = {mouse(10, 10, 1), mouse(20, 10, 1), mouse(20, 10, 1), mouse(20, 30, 1),
                         mouse(20, 30, 0)};
    EXPECT_EQ(std::vector<int>(std::begin(moved), std::end(moved)),
              (std::vector<int>{1, 1, 0, 1, 0}));
    EXPECT_EQ(log.str(), "W.button(10,10,1) W.move(20,10) W.move(20,30) W.button(20,30,0)");
}

// Only the left button presses, releases and drags. The right button's
// press asks the window what it offers there (not while the left is down);
// the middle button does nothing; the wheel goes to the point it turned over
// and counts as activity, and wakes a blanked screen.
TEST_F(InputManagerTest, TheLeftButtonClicksTheRightAsksTheWheelScrolls) {
    mouse(10, 10, 0);
    mouse(10, 10, 2); // right down
    mouse(12, 10, 2); // a move with only the right button down: no drag
    mouse(12, 10, 0);
    mouse(12, 10, 4); // middle
    mouse(12, 10, 5); // middle, then left with it
    mouse(12, 10, 7); // right while the left is down
    mouse(12, 10, 0);
    EXPECT_EQ(log.str(), "W.right(10,10) W.button(12,10,1) W.button(12,10,0)");
    log.clear();
    Clock::advance(101);
    MouseDevice::queueWheel(-2);
    EXPECT_EQ(input->pollMouse(), 1);
    EXPECT_EQ(log.str(), "W.wheel(12,10,-2)");
    EXPECT_EQ(input->idleExpired(), 0);
    blankNow();
    MouseDevice::queueWheel(1);
    input->pollMouse();
    EXPECT_EQ(input->isBlanking(), 0);
    EXPECT_EQ(log.str(), "W.draw Wf.focus1"); // it only woke the screen
}

// W opens V with the release of a click. The second click of a double click
// there (both waiting before the first is read) is part of the first: V
// never sees it. A click on V later, or a double click whose first half
// opened nothing, reaches the window.
TEST_F(InputManagerTest, TheSecondClickOfADoubleClickThatOpenedAWindowDoesNothing) {
    struct Opening : RecordingWindow {
        using RecordingWindow::RecordingWindow;
        Dialog* opens = nullptr;
        void mouseButton(int px, int py, int down) override {
            RecordingWindow::mouseButton(px, py, down);
            if (!down && opens) topWindow() = opens;
        }
    };
    Opening opener("O", log);
    RecordingWindow opened("V", log);
    opener.opens = &opened;
    topWindow() = &opener;
    MouseDevice::setHabits(PointerHabits{400, 2, 4});
    const auto click = [](int x, std::uint64_t ms) {
        MouseDevice::queueChange(static_cast<std::int16_t>(x), 50, 1, false, ms);
        MouseDevice::queueChange(static_cast<std::int16_t>(x), 50, 0, false, ms + 50);
    };
    click(50, 1000);
    click(50, 1200);
    click(50, 2000);
    for (int i = 0; i < 6; ++i)
        input->pollMouse();
    EXPECT_EQ(log.str(), "O.button(50,50,1) O.button(50,50,0) V.button(50,50,1) V.button(50,50,0)");

    log.clear();
    topWindow() = window.get(); // W opens nothing
    click(60, 3000);
    click(60, 3150);
    for (int i = 0; i < 4; ++i)
        input->pollMouse();
    EXPECT_EQ(log.str(), "W.button(60,50,1) W.button(60,50,0) W.button(60,50,1) W.button(60,50,0)");
    MouseDevice::setHabits(PointerHabits{});
}

TEST_F(InputManagerTest, TheMousePointerIsHiddenDuringEveryCallIntoTheWindow) {
    EXPECT_TRUE(MouseDevice::pointerShown());
    mouse(10, 10, 1);
    mouse(15, 10, 1);
    Bios::pushKey(0x1C0D);
    input->pollKeyboard();
    EXPECT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(window->callsWithPointerShown, 0);
    EXPECT_TRUE(MouseDevice::pointerShown());
}

TEST_F(InputManagerTest, WithoutAMouseDriverNothingMovesAndNoPointerShows) {
    input.reset();
    MouseDevice::setInstalled(false);
    input = std::make_unique<InputManager>();
    EXPECT_EQ(input->installed(), 0);
    MouseDevice::setState(40, 40, 1); // ignored by the absent driver
    EXPECT_EQ(input->pollMouse(), 0);
    EXPECT_EQ(log.str(), "");
    EXPECT_FALSE(MouseDevice::pointerShown());
}

TEST_F(InputManagerTest, AKeyGoesToTheWindowAndCountsAsActivity) {
    EXPECT_EQ(input->pollKeyboard(), 0);
    Clock::advance(101);
    Bios::pushKey(0x1C0D);
    EXPECT_EQ(input->pollKeyboard(), 1);
    EXPECT_EQ(log.str(), "W.key(1c0d)");
    EXPECT_EQ(input->idleExpired(), 0);
}

// The window's close button reaches the window on top (waking a blanked
// screen first) once per request, and only while the input manager exists.
TEST_F(InputManagerTest, AWindowCloseGoesToTheTopWindowOnce) {
    EXPECT_TRUE(Bios::closeAnswered());
    blankNow();
    Bios::requestClose();
    EXPECT_EQ(input->pollKeyboard(), 1);
    EXPECT_EQ(input->isBlanking(), 0);
    EXPECT_EQ(log.str(), "W.draw Wf.focus1 W.closeRequested");
    EXPECT_EQ(input->pollKeyboard(), 0);
    input.reset();
    EXPECT_FALSE(Bios::closeAnswered());
}

TEST_F(InputManagerTest, IdleTimeMustExceedTheDelay) {
    Clock::advance(100);
    EXPECT_EQ(input->idleExpired(), 0);
    Clock::advance(1);
    EXPECT_EQ(input->idleExpired(), 1);
    input->resetIdle();
    EXPECT_EQ(input->idleExpired(), 0);
}

// An idle desk sleeps until the blanker's next step: sleeping exactly the
// ticks it names must bring that step, no sooner and no later.
TEST_F(InputManagerTest, TheTicksUntilTheBlankersNextStepLeadExactlyToIt) {
    Clock::advance(40);
    EXPECT_EQ(input->ticksUntilBlankerStep(), 61); // the idle time must exceed 100
    Clock::advance(60);
    EXPECT_EQ(input->idleExpired(), 0);
    Clock::advance(1);
    EXPECT_EQ(input->idleExpired(), 1);
    EXPECT_EQ(input->ticksUntilBlankerStep(), 1); // due now: never a sleep of 0
    input->blankTick();
    ASSERT_EQ(input->isBlanking(), 1);
    EXPECT_EQ(input->ticksUntilBlankerStep(), 4); // one rectangle every 4 ticks
    Clock::advance(3);
    EXPECT_EQ(input->ticksUntilBlankerStep(), 1);
    Clock::advance(1);
    const auto before =
        std::vector<std::uint8_t>(Graphics::pixels(), Graphics::pixels() + 640 * 480);
    input->blankTick();
    EXPECT_NE(std::vector<std::uint8_t>(Graphics::pixels(), Graphics::pixels() + 640 * 480), before)
        << "the step came when the ticks said";
    EXPECT_EQ(input->ticksUntilBlankerStep(), 4);
}

TEST_F(InputManagerTest, IdleTimeAcrossMidnightCountsOnFromTheDaysEnd) {
    Clock::useVirtual(Clock::ticksPerDay - 100, 0);
    input->resetIdle();
    Clock::advance(150); // 100 ticks to midnight, 50 after it
    input->setBlankDelay(149);
    EXPECT_EQ(input->idleExpired(), 1);
    EXPECT_EQ(Bios::midnightFlag(), 1); // left for the system to advance the date
    input->setBlankDelay(150);
    EXPECT_EQ(input->idleExpired(), 0);
}

TEST_F(InputManagerTest, AKeyWhileBlankedOnlyWakesTheScreen) {
    blankNow();
    Bios::pushKey(0x011B);
    EXPECT_EQ(input->pollKeyboard(), 1);
    EXPECT_EQ(input->isBlanking(), 0);
    EXPECT_EQ(Bios::keysBuffered(), 0);
    EXPECT_EQ(log.str(), "W.draw Wf.focus1");
    EXPECT_EQ(input->idleExpired(), 0);
}

TEST_F(InputManagerTest, WhileBlankedButtonsAreIgnoredAndOnlyMovementWakes) {
    blankNow();
    EXPECT_EQ(mouse(0, 0, 1), 0);
    EXPECT_EQ(input->isBlanking(), 1);
    EXPECT_EQ(mouse(5, 5, 1), 1); // wakes, and the window hears nothing of it
    EXPECT_EQ(input->isBlanking(), 0);
    EXPECT_EQ(log.str(), "W.draw Wf.focus1");
    log.clear();
    mouse(5, 5, 1); // the button was not taken in while blanked: now it is
    EXPECT_EQ(log.str(), "W.button(5,5,1)");
}

TEST_F(InputManagerTest, WakingRedrawsEveryWindowBottomFirstHoweverMany) {
    std::vector<std::unique_ptr<RecordingWindow>> stack;
    Dialog* below = nullptr;
    for (int i = 0; i < 10; ++i) {
        stack.push_back(std::make_unique<RecordingWindow>("W" + std::to_string(i), log));
        stack.back()->setPreviousWindow(below);
        below = stack.back().get();
    }
    topWindow() = below;
    blankNow();
    mouse(1, 1, 0);
    EXPECT_EQ(log.str(), "W0.draw W1.draw W2.draw W3.draw W4.draw W5.draw W6.draw W7.draw "
                         "W8.draw W9.draw W9f.focus1");
    // Back in copy mode: a line drawn twice stays.
    Graphics::setColor(5);
    Graphics::line(0, 0, 10, 0);
    Graphics::line(0, 0, 10, 0);
    EXPECT_EQ(pixel(5, 0), 5);
    topWindow() = window.get();
}

// A dialog that notes its own destruction.
struct TrackedDialog : RecordingDialog {
    TrackedDialog(int x, bool& gone) : RecordingDialog(x, 100, 100, 80), destroyed(gone) {
        closeOn = CmdClose;
    }
    ~TrackedDialog() override { destroyed = true; }
    void command(int code) override {
        RecordingDialog::command(code);
        if (alsoClose) alsoClose->close();
    }
    bool& destroyed;
    Dialog* alsoClose = nullptr;
};

TEST_F(InputManagerTest, ClosedDialogsLiveUntilTheNextKeyboardPoll) {
    bool lowerGone = false, upperGone = false;
    auto* lower = new TrackedDialog(100, lowerGone);
    auto* upper = new TrackedDialog(150, upperGone);
    upper->alsoClose = lower; // one Esc closes both
    Bios::pushKey(0x011B);
    EXPECT_EQ(input->pollKeyboard(), 1);
    EXPECT_FALSE(upperGone);
    EXPECT_FALSE(lowerGone);
    EXPECT_EQ(topWindow(), window.get());
    EXPECT_EQ(input->pollKeyboard(), 0);
    EXPECT_TRUE(upperGone);
    EXPECT_TRUE(lowerGone);
    EXPECT_TRUE(pendingDeletion().empty());
}

} // namespace
