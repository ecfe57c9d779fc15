/*
 * Takes a screen blanker through its animation on a virtual clock and compares the screen before
 * and after each step, so what was drawn is read from the pixels alone. start() must come first:
 * it opens the screen, makes the InputManager and runs the clock past the blanking delay. The next
 * blankTick() blacks the screen out; after that step() measures one rectangle and pass() a whole
 * run of them. Screen, clock, mouse and top window are global state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/DeskState.h"
#include "platform/bios/Clock.h"
#include "platform/mouse/MouseDevice.h"
#include "support/GraphicsFixture.h"
#include "support/RecordingWindow.h"
#include "support/Screenshot.h"
#include "support/TestDesk.h"
#include "ui/InputManager.h"
#include "ui/WindowStack.h"

namespace {

// The default, with right and bottom at -1, stands for no rectangle.
struct Rect {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

class BlankerTest : public GraphicsFixture {
  protected:
    void start(Adapter adapter) {
        openScreen(adapter);
        Graphics::setFillStyle(SolidFill, 15); // something on the screen to blank out
        Graphics::bar(100, 100, 300, 200);
        Clock::useVirtual(5000, 0);
        MouseDevice::setInstalled(true);
        MouseDevice::setState(0, 0, 0);
        window = std::make_unique<RecordingWindow>("W", log);
        topWindow() = window.get();
        input = std::make_unique<InputManager>();
        // The clock moves on only once the InputManager exists: from 5000 to 5011 is one tick more
        // than the 10 set here, so a test's first blankTick() blanks.
        testDeskState().blankDelay = 10;
        Clock::advance(11);
    }
    void TearDown() override {
        // topWindow() was given a bare pointer to the window, so the window is freed last, after
        // the base class has torn down.
        input.reset();
        GraphicsFixture::TearDown();
        window.reset();
    }

    // One animation step 4 ticks after the last; the rectangle spanning what
    // it changed (none when it changed nothing) and the colour it left there.
    Rect step(int* colour = nullptr) {
        const auto before = screen();
        Clock::advance(4);
        input->blankTick();
        const auto after = screen();
        Rect r{Graphics::width(), Graphics::height(), -1, -1};
        for (int i = 0; i < static_cast<int>(after.size()); ++i) {
            if (after[i] == before[i]) continue;
            // Pixels lie row by row: on a screen 640 wide, index 14106 is 22 * 640 + 26, the point
            // (26, 22).
            const int x = i % Graphics::width(), y = i / Graphics::width();
            r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x),
                 std::max(r.bottom, y)};
            if (colour) *colour = after[i];
        }
        return r.right < 0 ? Rect{} : r;
    }
    // The rectangles of one pass, up to the step that draws nothing.
    std::vector<Rect> pass(int* colour = nullptr) {
        std::vector<Rect> rects;
        // The empty step that ends the loop is used up here, so the next step() begins the
        // following pass. It leaves colour as the last rectangle set it.
        for (Rect r = step(colour); !(r == Rect{}); r = step(colour))
            rects.push_back(r);
        return rects;
    }
    static bool allBlack() {
        for (std::uint8_t p : screen())
            if (p != 0) return false;
        return true;
    }

    CallLog log;
    std::unique_ptr<RecordingWindow> window;
    std::unique_ptr<InputManager> input;
};

TEST_F(BlankerTest, TheFirstTickBlacksOutTheScreenAndTakesTheFocusMarkOff) {
    start(Adapter::Vga);
    input->blankTick();
    EXPECT_EQ(input->isBlanking(), 1);
    EXPECT_TRUE(allBlack());
    EXPECT_EQ(log.str(), "Wf.focus0");
    EXPECT_FALSE(MouseDevice::pointerShown());
}

TEST_F(BlankerTest, OnVgaAPassDrawsEighteenShrinkingRectangles) {
    start(Adapter::Vga);
    input->blankTick();
    int colour = 0;
    const auto rects = pass(&colour);
    ASSERT_EQ(rects.size(), 18u);
    EXPECT_EQ(rects[0], (Rect{0, 0, 639, 479}));
    EXPECT_EQ(rects[1], (Rect{26, 22, 613, 457}));
    EXPECT_EQ(rects[2], (Rect{51, 43, 588, 436}));
    EXPECT_EQ(rects[17], (Rect{306, 238, 333, 241}));
    EXPECT_EQ(colour, 1);
    EXPECT_EQ(pixel(320, 0), 1); // outlines, not filled
    EXPECT_EQ(pixel(10, 10), 0);
    screenshot::save("blanker-vga");
}

TEST_F(BlankerTest, OnEgaAPassDrawsTenRectangles) {
    start(Adapter::Ega);
    input->blankTick();
    const auto rects = pass();
    ASSERT_EQ(rects.size(), 10u);
    EXPECT_EQ(rects[0], (Rect{0, 0, 639, 349}));
    EXPECT_EQ(rects[1], (Rect{26, 22, 613, 327}));
}

TEST_F(BlankerTest, TheSecondPassErasesAndTheThirdTakesTheNextColour) {
    start(Adapter::Vga);
    input->blankTick();
    const auto drawn = pass();
    const auto erased = pass();
    EXPECT_EQ(erased, drawn);
    EXPECT_TRUE(allBlack());
    int colour = 0;
    const Rect first = step(&colour);
    EXPECT_EQ(first, (Rect{0, 0, 639, 479}));
    EXPECT_EQ(colour, 2);
}

TEST_F(BlankerTest, TheColourWrapsFromFifteenToOne) {
    start(Adapter::Ega);
    input->blankTick();
    // A colour takes two passes, one to draw and one to erase, so 30 passes use up colours 1 to
    // 15.
    for (int i = 0; i < 2 * 15; ++i)
        pass();
    int colour = 0;
    step(&colour);
    EXPECT_EQ(colour, 1);
}

TEST_F(BlankerTest, StepsComeNoMoreOftenThanEveryFourTicks) {
    start(Adapter::Vga);
    input->blankTick();
    const auto blanked = screen();
    // Blanking counts as the last step: 3 ticks after it nothing is due yet, and the fourth brings
    // the first rectangle, which has a corner at (0, 0).
    Clock::advance(3);
    input->blankTick();
    EXPECT_TRUE(screen() == blanked);
    Clock::advance(1);
    input->blankTick();
    EXPECT_EQ(pixel(0, 0), 1);
}

TEST_F(BlankerTest, ACountThatWentBackAtMidnightStillSteps) {
    start(Adapter::Vga);
    input->blankTick();
    // The count falls from 5011 to 2, so the current tick less the last one is negative. Waiting
    // for that difference to reach 4 would hold the animation still for thousands of ticks.
    Clock::useVirtual(2, 0); // the count started again at midnight
    input->blankTick();
    EXPECT_EQ(pixel(0, 0), 1);
}

} // namespace
