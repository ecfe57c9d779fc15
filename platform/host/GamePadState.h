#pragma once
// What the host keeps of the game pads: each open pad, the direction its
// sticks are held in, the repeat of a held direction, the script's pad.
// Owned by the host's machine (HostMachine), one for each run.

#include "platform/host/PadRepeat.h"

#include <SDL.h>

#include <map>

struct GamePadState {
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    // The direction each stick axis is held in: -1, 0, 1.
    std::map<SDL_JoystickID, int> horizontal, vertical;
    PadRepeat repeat;
    // The script's pad (VirtualPad), while attached.
    SDL_Joystick* virtualStick = nullptr;
};
