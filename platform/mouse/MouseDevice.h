#pragma once
// The mouse driver (interrupt 33h): reset, show and hide the pointer, read
// position and buttons in screen pixels. The host feeds it.

#include <cstdint>

struct MouseReading {
    std::int16_t buttons = 0; // button mask: bit 0 left, bit 1 right
    std::int16_t x = 0;
    std::int16_t y = 0;
};

class MouseDevice {
  public:
    // Function 0: status (-1 when a driver is installed, 0 without one) and
    // the number of buttons. Hides the pointer.
    static std::int16_t reset(std::int16_t* buttonCount);
    static void showPointer(); // function 1
    static void hidePointer(); // function 2
    static bool pointerShown();
    static MouseReading read(); // function 3 (pumps the host first)

    // Host side.
    static void setInstalled(bool installed);
    static void setState(std::int16_t x, std::int16_t y, std::int16_t buttons);
    // The last state set, without pumping the host: where to draw the pointer.
    static MouseReading position();
};
