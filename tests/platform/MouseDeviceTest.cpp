#include "platform/mouse/MouseDevice.h"
#include "platform/bios/BiosMachine.h"
#include "platform/bios/PlatformHooks.h"
#include "platform/mouse/MouseMachine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
int pumps = 0;
void countPump() {
    ++pumps;
}

class Mouse : public ::testing::Test {
  protected:
    void SetUp() override {
        pumps = 0;
        PlatformHooks::setPump(countPump);
    }
    // A BIOS (for the pump) and a mouse of the test's own, gone with it.
    BiosMachine bios;
    MouseMachine mouse;
};

// A mouse made for a test has no driver and nothing waiting; the one
// before it comes back at its end as it was left.
TEST(MouseMachines, AFreshMouseServesUntilItsEndThenTheOneBefore) {
    MouseDevice::setInstalled(true);
    MouseDevice::queueChange(10, 20, 1, false);
    {
        MouseMachine own;
        EXPECT_EQ(&MouseMachine::installed(), &own);
        std::int16_t buttons = 7;
        EXPECT_EQ(MouseDevice::reset(&buttons), 0);
        EXPECT_EQ(MouseDevice::changesWaiting(), 0);
        MouseDevice::setInstalled(true);
        MouseDevice::queueChange(300, 200, 2, false);
    }
    EXPECT_EQ(MouseDevice::changesWaiting(), 1);
    const MouseReading r = MouseDevice::read();
    EXPECT_EQ(r.buttons, 1);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 20);
    MouseDevice::setInstalled(false);
}

TEST_F(Mouse, WithoutADeviceThereIsNoDriverAndNothingMoves) {
    MouseDevice::setInstalled(true);
    MouseDevice::setState(100, 50, 0);
    MouseDevice::setInstalled(false);
    std::int16_t buttons = 7;
    EXPECT_EQ(MouseDevice::reset(&buttons), 0);
    EXPECT_EQ(buttons, 0);
    MouseDevice::showPointer();
    EXPECT_FALSE(MouseDevice::pointerShown());
    MouseDevice::setState(300, 200, 1); // nothing should reach the program
    MouseReading r = MouseDevice::read();
    EXPECT_EQ(r.buttons, 0);
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 50);
    EXPECT_EQ(pumps, 1);
}

TEST_F(Mouse, WithADeviceResetHidesThePointerAndReadGivesTheState) {
    MouseDevice::setInstalled(true);
    MouseDevice::showPointer();
    std::int16_t buttons = 0;
    EXPECT_EQ(MouseDevice::reset(&buttons), -1);
    EXPECT_EQ(buttons, 2);
    EXPECT_FALSE(MouseDevice::pointerShown());
    MouseDevice::showPointer();
    EXPECT_TRUE(MouseDevice::pointerShown());
    MouseDevice::hidePointer();
    EXPECT_FALSE(MouseDevice::pointerShown());

    MouseDevice::setState(639, 479, 3);
    MouseReading r = MouseDevice::read();
    EXPECT_EQ(r.buttons, 3);
    EXPECT_EQ(r.x, 639);
    EXPECT_EQ(r.y, 479);
    EXPECT_EQ(pumps, 1);
    // Losing the device lets go of the buttons.
    MouseDevice::setInstalled(false);
    EXPECT_EQ(MouseDevice::read().buttons, 0);
}
// A tap (press and release between two reads) and a drag's moves: each read
// takes the next change, the press at its own place; moves in a row merge.
TEST_F(Mouse, EveryButtonChangeWaitsForARead) {
    MouseDevice::setInstalled(true);
    MouseDevice::setState(5, 5, 0);
    MouseDevice::queueChange(10, 20, 0, true);
    MouseDevice::queueChange(12, 22, 0, true);
    MouseDevice::queueChange(12, 22, 1, false);
    MouseDevice::queueChange(14, 24, 0, false);
    MouseDevice::queueChange(30, 40, 0, true);
    MouseDevice::queueChange(31, 41, 0, true);
    EXPECT_EQ(MouseDevice::changesWaiting(), 4);
    // The pointer is drawn where the hand is, not where the program has read.
    EXPECT_EQ(MouseDevice::position().x, 31);
    const int expected[][3] = {{0, 12, 22}, {1, 12, 22}, {0, 14, 24}, {0, 31, 41}, {0, 31, 41}};
    for (const auto& e : expected) {
        const MouseReading r = MouseDevice::read();
        EXPECT_EQ((std::vector<int>{r.buttons, r.x, r.y}), (std::vector<int>{e[0], e[1], e[2]}));
    }
    EXPECT_EQ(MouseDevice::changesWaiting(), 0);
}

// A program that stops reading keeps a bounded queue whose last entry is
// still the true state.
TEST_F(Mouse, AFloodOfChangesKeepsTheLastState) {
    MouseDevice::setInstalled(true);
    for (int i = 0; i < 5000; ++i)
        MouseDevice::queueChange(static_cast<std::int16_t>(i % 600), 7,
                                 static_cast<std::int16_t>(i % 2), false);
    EXPECT_LE(MouseDevice::changesWaiting(), 256);
    MouseReading r{};
    while (MouseDevice::changesWaiting() > 0)
        r = MouseDevice::read();
    EXPECT_EQ(r.x, 4999 % 600);
    EXPECT_EQ(r.buttons, 1);
}
} // namespace

namespace {

// Reads every waiting change; the left button as each reading showed it.
std::vector<int> leftReadings() {
    std::vector<int> seen;
    while (MouseDevice::changesWaiting() > 0)
        seen.push_back(MouseDevice::read().buttons & 1);
    return seen;
}

void click(std::int16_t x, std::int16_t y, std::uint64_t ms, int windowX = -1, int windowY = -1) {
    MouseDevice::queueChange(x, y, 1, false, ms, windowX, windowY);
    MouseDevice::queueChange(x, y, 0, false, ms + 60, windowX, windowY);
}

} // namespace

// A second click soon after one the program acted on, on the same spot, is
// part of the first: its press and release never reach the program, even
// when both clicks waited in the queue before the first was read. Later,
// elsewhere, or after a click nothing came of, a click is a click. Where the
// host says where on its window both clicks were, the window's pixels
// decide: the same screen pixel lies elsewhere on a window laid out anew.
TEST_F(Mouse, TheSecondClickOfADoubleClickOnAnActedClickNeverArrives) {
    MouseDevice::setInstalled(true);
    MouseDevice::setHabits(PointerHabits{400, 2, 4, 5});
    MouseDevice::setState(0, 0, 0);
    const struct {
        const char* what;
        std::int16_t x, y;
        std::uint64_t after; // from the first click's release
        bool acted;
        std::vector<int> second;
        int windowX = -1, windowY = -1; // the first one's at (200, 200) when known
    } cases[] = {
        {"the same spot, soon", 100, 100, 150, true, {0, 0}},
        {"two pixels off", 102, 98, 150, true, {0, 0}},
        {"three pixels off", 103, 100, 150, true, {1, 0}},
        {"after the double-click time", 100, 100, 420, true, {1, 0}},
        {"the first did nothing", 100, 100, 150, false, {1, 0}},
        {"five window pixels off", 102, 100, 150, true, {0, 0}, 205, 200},
        {"six window pixels off", 103, 100, 150, true, {1, 0}, 200, 206},
        {"the same spot, elsewhere on the window", 100, 100, 150, true, {1, 0}, 141, 171},
    };
    std::uint64_t now = 10000;
    for (const auto& c : cases) {
        const bool placed = c.windowX >= 0;
        click(100, 100, now, placed ? 200 : -1, placed ? 200 : -1);
        click(c.x, c.y, now + 60 + c.after, c.windowX, c.windowY);
        EXPECT_EQ(MouseDevice::read().buttons & 1, 1) << c.what;
        EXPECT_EQ(MouseDevice::read().buttons & 1, 0) << c.what;
        if (c.acted) MouseDevice::clickActed();
        EXPECT_EQ(leftReadings(), c.second) << c.what;
        now += 10000;
    }

    // A program before this one acted on a click (it started the program
    // that ran between them): the next click on its spot is part of it.
    MouseDevice::setActedClick(MouseDevice::Click{now, 300, 200});
    click(300, 200, now + 150);
    EXPECT_EQ(leftReadings(), (std::vector<int>{0, 0}));
    click(300, 200, now + 5000);
    EXPECT_EQ(leftReadings(), (std::vector<int>{1, 0}));
    // Switched off, and for changes whose time is unknown, nothing is taken.
    MouseDevice::clickActed();
    MouseDevice::setHabits(PointerHabits{});
    click(300, 200, now + 5100);
    EXPECT_EQ(leftReadings(), (std::vector<int>{1, 0}));
}

TEST_F(Mouse, TheWheelIsReadOnceWithTheNextReading) {
    MouseDevice::setInstalled(true);
    MouseDevice::setState(10, 20, 0);
    MouseDevice::queueWheel(1);
    MouseDevice::queueWheel(2);
    const MouseReading r = MouseDevice::read();
    EXPECT_EQ(r.wheel, 3);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(MouseDevice::read().wheel, 0);
    MouseDevice::queueWheel(-1);
    EXPECT_EQ(MouseDevice::read().wheel, -1);
}
