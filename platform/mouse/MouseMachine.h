#pragma once
// The state the mouse driver keeps: whether it is installed, the pointer
// shown or hidden, the reading the program last took, the button changes
// waiting for its reads, the wheel, the user's pointer habits and the
// clicks that make a double click. The program's top makes the one mouse
// of a run (a member of the desk's DeskApp, the showcase's main, a test's
// own); while it lives it is the one the driver's calls (MouseDevice::...)
// act on, and its end hands them back to the mouse it replaced, if any.

#include "platform/machine/InstalledMachine.h"
#include "platform/mouse/MouseDevice.h"

#include <cstdint>
#include <deque>

class MouseMachine : public InstalledMachine<MouseMachine> {
  public:
    // One change the host reported, as it waits for the program's reads.
    struct Change {
        MouseReading reading;
        bool motion;
        std::uint64_t ms;
        int windowX, windowY;
    };

    bool driverInstalled = false;
    bool shown = false;
    MouseReading reading{};
    std::deque<Change> waiting;
    int wheel = 0;
    PointerHabits habits;
    MouseDevice::Click last;  // the left button's last change the program read
    MouseDevice::Click acted; // the last one it acted on
    bool leftDown = false;    // the left button as the host last reported it
    bool swallowing = false;  // it is down for a click taken as part of the one before
};
