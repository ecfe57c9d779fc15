#include "platform/mouse/MouseDevice.h"
#include "platform/bios/PlatformHooks.h"

#include <gtest/gtest.h>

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
} // namespace
