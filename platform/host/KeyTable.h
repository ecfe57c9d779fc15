#pragma once
// The one place where keys of the host keyboard become 16-bit BIOS key codes
// (scan code high, character low), laid out as on a US PC keyboard. Real key
// presses and the keys of a script both pass through here, so one physical
// key always gives one code.

#include <SDL.h>

#include <cstdint>
#include <string>

class KeyTable {
  public:
    // The BIOS code of a key press with the given modifier state (SDL_Keymod
    // bits), or 0 when the key gives none (a modifier alone, an unknown key).
    static std::uint16_t code(SDL_Keycode key, std::uint16_t modifiers);
    // The key that types a printable character and whether Shift is needed.
    static bool keyOfChar(char c, SDL_Keycode& key, bool& shift);
    // The key of a name such as "Enter", "PgDn" or a single character, with
    // the Shift a character needs. False for an unknown name.
    static bool keyOfName(const std::string& name, SDL_Keycode& key, bool& shift);
};
