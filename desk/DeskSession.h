#pragma once
// What the desk's windows share for one run, beyond the state the layers
// below know: the desk's state itself, what Copy keeps for Paste (one button,
// in memory only, without its position; empty when the desk starts), what
// starts a button's program and the icon painter's picture. The program's top makes the one session
// of a run and hands it to the desk windows; each window hands it, or the part it needs, to what it
// opens.

#include "core/DeskState.h"
#include "desk/Launch.h"
#include "deskfile/ButtonEntry.h"
#include "iconfile/IconPixels.h"

#include <string>

struct DeskSession {
    DeskState& state;
    Launcher launcher;
    ButtonEntry clipboard;
    // The background picture already said to be one the desk cannot show:
    // it is said once in a run.
    std::string pictureRefusedTold;
    // The icon painter's picture, kept from one opening to the next.
    IconPixels iconPicture{};
};
