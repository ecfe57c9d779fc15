#pragma once
// What the host keeps of the input between pumps: keys on their way to the
// BIOS, the mouse buttons and place, the passes, the text that follows a
// key, a right Alt waiting to be told Alt or AltGr, the clock of the last
// poll. Owned by the host's machine (HostMachine), one for each run.

#include <SDL.h>

#include <cstdint>
#include <deque>

struct HostInputState {
    std::deque<std::uint16_t> keys;
    std::int16_t buttons = 0;
    std::int16_t x = 0, y = 0;
    long passes = 0;
    long lastDelivery = -1;
    // Text is taken unless it belongs to a key whose code the table gave
    // (Alt+S must not type an s as well): from that key's press to its
    // release. A character the layout has on no key of its own comes as text
    // alone, with no key press before it.
    bool textFollows = true;
    std::uint8_t textScan = 0;
    // Right Alt is Alt on some layouts and AltGr on others: its key waits
    // for the text input to tell. A text that is just the key's own letter
    // means Alt (the table's code goes out), any other text means AltGr.
    bool rightAltWaits = false;
    std::uint16_t rightAltCode = 0;
    SDL_Keycode rightAltKey = SDLK_UNKNOWN;
    // The host's clock at the last poll, in milliseconds: a held pad
    // direction repeats by it.
    std::uint64_t nowMs = 0;
};
