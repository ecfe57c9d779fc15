#include "ui/MouseDriver.h"

#include "platform/mouse/MouseDevice.h"

void MouseDriver::reset() {
    std::int16_t count = 0;
    status_ = MouseDevice::reset(&count);
    buttonCount_ = count;
    // Cleared first, or showCursor(1) would take the pointer as already shown and skip the device
    // call.
    cursorShown_ = 0;
    if (status_ != 0) showCursor(1);
}

void MouseDriver::showCursor(int on) {
    if (status_ == 0) return;
    if (on && !cursorShown_) {
        MouseDevice::showPointer();
        cursorShown_ = 1;
    } else if (!on && cursorShown_) {
        MouseDevice::hidePointer();
        cursorShown_ = 0;
    }
}

MouseState MouseDriver::read() {
    if (status_ == 0) {
        lastReading_.buttons = 0;
        lastReading_.wheel = 0;
        return lastReading_;
    }
    const MouseReading r = MouseDevice::read();
    lastReading_ = MouseState{r.buttons, r.x, r.y, r.wheel};
    return lastReading_;
}

void MouseDriver::clickActed() {
    if (status_ != 0) MouseDevice::clickActed();
}
