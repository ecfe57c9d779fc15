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
    std::int16_t buttons = 0; // button mask: bit 0 left, bit 1 right, bit 2 middle
    std::int16_t x = 0;
    std::int16_t y = 0;
    // Wheel notches turned since the last reading: positive towards the
    // user (down a list), negative away.
    std::int16_t wheel = 0;
};

// How the user's desktop reads the pointer, in screen pixels. A second click
// that comes within doubleClickMs of a click the program acted on, no further
// than doubleClickDistance from it, is part of that click and never reaches
// the program (0 switches this off). A press becomes a drag once the pointer
// is more than dragThreshold away from it.
struct PointerHabits {
    int doubleClickMs = 0;
    int doubleClickDistance = 2;
    int dragThreshold = 4;
    // The double-click distance in the host window's own pixels, used where
    // both clicks say where on the window they were: the same screen pixel
    // lies elsewhere on a window laid out anew (resized, maximised, back at
    // another size after a program), and a click there is one of its own.
    int windowDistance = 5;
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
    // any, as the state it reports, with the wheel turned since the last read.
    static MouseReading read();
    // The program acted on the left button's last change (started a program,
    // opened or closed a window): a second click on the spot within the
    // double-click time is taken as part of it.
    static void clickActed();
    static const PointerHabits& habits();

    // Host side.
    static void setInstalled(bool installed);
    // A change of position or buttons, queued for the program's reads.
    // `motion` marks a pure move, which may be merged with the one before.
    // `ms` is when it happened on a clock every program of the session shares
    // (0 when unknown: then it never counts as part of a double click).
    // `windowX` and `windowY` say where on the host's window it happened
    // (-1 when the host does not say).
    static void queueChange(std::int16_t x, std::int16_t y, std::int16_t buttons, bool motion,
                            std::uint64_t ms = 0, int windowX = -1, int windowY = -1);
    static void queueWheel(int notches);
    static void setHabits(const PointerHabits& habits);
    // The left button's last change as a program before this one acted on
    // it (its time and place), or as this program last read it.
    struct Click {
        std::uint64_t ms = 0;
        std::int16_t x = 0, y = 0;
        int windowX = -1, windowY = -1;
    };
    static void setActedClick(const Click& click);
    static Click lastClick();
    // The state at once, dropping whatever still waits.
    static void setState(std::int16_t x, std::int16_t y, std::int16_t buttons);
    // Changes the program has not read yet.
    static int changesWaiting();
    // The newest position known, waiting changes included, without pumping
    // the host: where to draw the pointer.
    static MouseReading position();
};
