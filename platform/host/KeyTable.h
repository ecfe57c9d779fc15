#pragma once
// The one place where keys of the host keyboard become 16-bit BIOS key codes
// (scan code high, character low). Control and extended keys (arrows, F-keys,
// Enter, Tab, Alt and Ctrl with a key) come from a table laid out as on a US
// PC keyboard, so their codes never depend on the layout. The characters a
// real window types come from the host's text input instead, which follows
// the user's layout (AltGr and dead keys included), and become code page 437
// characters; the scripted host types on the table alone.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

class KeyTable {
  public:
    // The BIOS code of a key press with the given modifier state (SDL_Keymod
    // bits), or 0 when the key gives none (a modifier alone, an unknown key).
    static std::uint16_t code(SDL_Keycode key, std::uint16_t modifiers);
    // Whether a key press (with its code from code()) leaves its character to
    // the host's text input: no Ctrl, no Alt, and not a control or extended
    // key. AltGr is no Alt: it types.
    static bool typesText(std::uint16_t code, std::uint16_t modifiers);
    // The BIOS codes of a text the host's text input produced (UTF-8): one per
    // character that code page 437 has, with the given scan code; characters
    // it lacks are left out.
    static std::vector<std::uint16_t> textCodes(const char* utf8, std::uint8_t scan);
    // Whether a text is what the key types without any modifier, in either
    // case: how right Alt used as Alt (not AltGr) shows in the text input.
    static bool isKeysOwnText(SDL_Keycode key, const char* utf8);
    // The key that types a printable character and whether Shift is needed.
    static bool keyOfChar(char c, SDL_Keycode& key, bool& shift);
    // The key of a name such as "Enter", "PgDn" or a single character, with
    // the Shift a character needs. False for an unknown name.
    static bool keyOfName(const std::string& name, SDL_Keycode& key, bool& shift);
};
