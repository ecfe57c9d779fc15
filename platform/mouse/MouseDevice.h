#pragma once
// The mouse driver (interrupt 33h): reset, show and hide the pointer, read
// position and buttons in screen pixels. The host feeds it.
//
// Every button change the host reports waits in order until the program
// reads it: each read hands over the next change, so a press and a release
// that both happen between two reads still reach the program one after the
// other, the press at the place where it happened. Moves that follow each
// other with no button change between them are merged into the last one.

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
    // Function 3: pumps the host, then takes the oldest waiting change, if
    // any, as the state it reports.
    static MouseReading read();

    // Host side.
    static void setInstalled(bool installed);
    // A change of position or buttons, queued for the program's reads.
    // `motion` marks a pure move, which may be merged with the one before.
    static void queueChange(std::int16_t x, std::int16_t y, std::int16_t buttons, bool motion);
    // The state at once, dropping whatever still waits.
    static void setState(std::int16_t x, std::int16_t y, std::int16_t buttons);
    // Changes the program has not read yet.
    static int changesWaiting();
    // The newest position known, waiting changes included, without pumping
    // the host: where to draw the pointer.
    static MouseReading position();
};
