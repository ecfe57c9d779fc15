#pragma once
// The desk state the tests' windows and desk code are handed, as the desk
// program's top owns its one state for a run. Each fixture resets it.

#include "core/DeskState.h"

inline DeskState& testDeskState() {
    static DeskState state;
    return state;
}
