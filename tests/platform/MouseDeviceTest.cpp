#include "platform/mouse/MouseDevice.h"
#include "platform/bios/PlatformHooks.h"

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
    void TearDown() override {
        PlatformHooks::setPump(nullptr);
        MouseDevice::setInstalled(false);
    }
};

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
