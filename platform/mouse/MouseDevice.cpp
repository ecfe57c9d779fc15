#include "platform/mouse/MouseDevice.h"

#include "platform/bios/PlatformHooks.h"

namespace {
struct MouseState {
    bool installed = false;
    bool shown = false;
    MouseReading reading{};
};
constinit MouseState mouse{};

constexpr std::int16_t driverPresent = -1;
constexpr std::int16_t buttonsOfDriver = 2;
} // namespace

std::int16_t MouseDevice::reset(std::int16_t* buttonCount) {
    mouse.shown = false;
    if (buttonCount) *buttonCount = mouse.installed ? buttonsOfDriver : 0;
    return mouse.installed ? driverPresent : 0;
}

void MouseDevice::showPointer() {
    if (mouse.installed) mouse.shown = true;
}

void MouseDevice::hidePointer() {
    mouse.shown = false;
}

bool MouseDevice::pointerShown() {
    return mouse.shown;
}

MouseReading MouseDevice::read() {
    PlatformHooks::pump();
    return mouse.reading;
}

void MouseDevice::setInstalled(bool installed) {
    mouse.installed = installed;
    if (!installed) {
        mouse.shown = false;
        mouse.reading.buttons = 0;
    }
}

void MouseDevice::setState(std::int16_t x, std::int16_t y, std::int16_t buttons) {
    if (!mouse.installed) return; // no driver: nothing reaches the program
    mouse.reading = MouseReading{buttons, x, y};
}

MouseReading MouseDevice::position() {
    return mouse.reading;
}
