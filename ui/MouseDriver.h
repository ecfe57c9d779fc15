#pragma once
// The mouse driver's services as the desk uses them: reset, show or hide
// the pointer, read position and buttons. Without a driver the pointer is
// never shown and a reading reports no buttons at the last position.

#include <cstdint>

struct MouseState {
    std::int16_t buttons = 0; // the driver's button mask: 1 left, 2 right, 4 middle
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t wheel = 0; // notches turned since the last reading, + towards the user
};

class MouseDriver {
  public:
    // Resets the driver and shows the pointer if a driver is there.
    void reset();
    void showCursor(int on);
    MouseState read();
    // The program acted on the left button's last change: a second click of
    // a double click on that spot does not reach it.
    void clickActed();

    int installed() const { return status_ != 0; }
    int buttonCount() const { return buttonCount_; }

  private:
    std::int16_t cursorShown_ = 0;
    std::int16_t status_ = 0;
    std::int16_t buttonCount_ = 0;
    MouseState lastReading_;
};
