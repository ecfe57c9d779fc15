#pragma once
// What the host keeps of the speaker: whether tones are logged, whether the
// audio device was tried, and the device. Owned by the host's machine
// (HostMachine), one for each run.

#include <SDL.h>

struct HostSoundState {
    bool logging = false;
    bool tried = false;
    SDL_AudioDeviceID device = 0;
};
