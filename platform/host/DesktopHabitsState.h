#pragma once
// The desktop's pointer and key settings as the host took them: whether
// taken yet, the window's factor, the double-click time, the drag threshold,
// the key repeat. Owned by the host's machine (HostMachine), one for each
// run.

#include "platform/host/DesktopHabits.h"
#include "platform/host/PadRepeat.h"

struct DesktopHabitsState {
    // The defaults the desktop's settings ship with.
    static constexpr int defaultDoubleClickMs = 400;
    static constexpr int defaultDragThreshold = 8;

    bool taken = false;
    int factor = 1; // the window's, as last laid out
    int doubleClickMs = defaultDoubleClickMs;
    int dragThreshold = defaultDragThreshold;
    KeyRepeat repeat{PadRepeat::defaultDelayMs, PadRepeat::defaultIntervalMs};
};
