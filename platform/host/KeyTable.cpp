/*
 * Turns SDL key codes and modifier bits into 16-bit codes, scan code high and character low, by
 * looking a key up in three constant tables: character keys, special keys and the keypad. Text
 * input takes a second path, decoded from UTF-8 and joined to a scan code the caller gives. Two
 * further lookups go backwards, from a character or key name to the key and its Shift state. No
 * state is kept between calls, and a code of 0 means that the key gives none.
 */
#include "platform/host/KeyTable.h"

#include "platform/bios/CodePage437.h"

#include <array>

namespace {
// A key that types a character: unshifted and shifted character, PC scan code.
struct CharKey {
    // For these keys SDL's key code equals the unshifted ASCII character, letters in lower case,
    // so base serves as the lookup key too.
    char base;
    char shifted;
    std::uint8_t scan;
};

constexpr std::array<CharKey, 47> charKeys{{
    {'1', '!', 0x02}, {'2', '@', 0x03},  {'3', '#', 0x04}, {'4', '$', 0x05}, {'5', '%', 0x06},
    {'6', '^', 0x07}, {'7', '&', 0x08},  {'8', '*', 0x09}, {'9', '(', 0x0A}, {'0', ')', 0x0B},
    {'-', '_', 0x0C}, {'=', '+', 0x0D},  {'q', 'Q', 0x10}, {'w', 'W', 0x11}, {'e', 'E', 0x12},
    {'r', 'R', 0x13}, {'t', 'T', 0x14},  {'y', 'Y', 0x15}, {'u', 'U', 0x16}, {'i', 'I', 0x17},
    {'o', 'O', 0x18}, {'p', 'P', 0x19},  {'[', '{', 0x1A}, {']', '}', 0x1B}, {'a', 'A', 0x1E},
    {'s', 'S', 0x1F}, {'d', 'D', 0x20},  {'f', 'F', 0x21}, {'g', 'G', 0x22}, {'h', 'H', 0x23},
    {'j', 'J', 0x24}, {'k', 'K', 0x25},  {'l', 'L', 0x26}, {';', ':', 0x27}, {'\'', '"', 0x28},
    {'`', '~', 0x29}, {'\\', '|', 0x2B}, {'z', 'Z', 0x2C}, {'x', 'X', 0x2D}, {'c', 'C', 0x2E},
    {'v', 'V', 0x2F}, {'b', 'B', 0x30},  {'n', 'N', 0x31}, {'m', 'M', 0x32}, {',', '<', 0x33},
    {'.', '>', 0x34}, {'/', '?', 0x35},
}};

// A key without a character of its own (or with a fixed one): its code
// plain, with Shift, with Ctrl and with Alt.
struct SpecialKey {
    SDL_Keycode key;
    // Null for a key that cannot be asked for by name; keyOfName skips it.
    const char* name;
    std::uint16_t plain, shift, ctrl, alt;
};

constexpr std::array<SpecialKey, 26> specialKeys{{
    {SDLK_RETURN, "Enter", 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {SDLK_KP_ENTER, nullptr, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {SDLK_ESCAPE, "Esc", 0x011B, 0x011B, 0x011B, 0x0100},
    {SDLK_TAB, "Tab", 0x0F09, 0x0F00, 0x9400, 0xA500},
    {SDLK_BACKSPACE, "Backspace", 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {SDLK_SPACE, "Space", 0x3920, 0x3920, 0x3920, 0x3920},
    {SDLK_UP, "Up", 0x4800, 0x4800, 0x8D00, 0x9800},
    {SDLK_DOWN, "Down", 0x5000, 0x5000, 0x9100, 0xA000},
    {SDLK_LEFT, "Left", 0x4B00, 0x4B00, 0x7300, 0x9B00},
    {SDLK_RIGHT, "Right", 0x4D00, 0x4D00, 0x7400, 0x9D00},
    {SDLK_PAGEUP, "PgUp", 0x4900, 0x4900, 0x8400, 0x9900},
    {SDLK_PAGEDOWN, "PgDn", 0x5100, 0x5100, 0x7600, 0xA100},
    {SDLK_HOME, "Home", 0x4700, 0x4700, 0x7700, 0x9700},
    {SDLK_END, "End", 0x4F00, 0x4F00, 0x7500, 0x9F00},
    {SDLK_INSERT, "Ins", 0x5200, 0x5200, 0x9200, 0xA200},
    {SDLK_DELETE, "Del", 0x5300, 0x5300, 0x9300, 0xA300},
    {SDLK_F1, "F1", 0x3B00, 0x5400, 0x5E00, 0x6800},
    {SDLK_F2, "F2", 0x3C00, 0x5500, 0x5F00, 0x6900},
    {SDLK_F3, "F3", 0x3D00, 0x5600, 0x6000, 0x6A00},
    {SDLK_F4, "F4", 0x3E00, 0x5700, 0x6100, 0x6B00},
    {SDLK_F5, "F5", 0x3F00, 0x5800, 0x6200, 0x6C00},
    {SDLK_F6, "F6", 0x4000, 0x5900, 0x6300, 0x6D00},
    {SDLK_F7, "F7", 0x4100, 0x5A00, 0x6400, 0x6E00},
    {SDLK_F8, "F8", 0x4200, 0x5B00, 0x6500, 0x6F00},
    {SDLK_F9, "F9", 0x4300, 0x5C00, 0x6600, 0x7000},
    {SDLK_F10, "F10", 0x4400, 0x5D00, 0x6700, 0x7100},
}};

// The keypad: with Num Lock a digit (or point) under the key's own scan
// code, without it the navigation key printed on it.
struct PadKey {
    SDL_Keycode key;
    std::uint8_t scan;
    char digit;
    SDL_Keycode navigation; // SDLK_UNKNOWN: none (the 5)
};

constexpr std::array<PadKey, 11> padKeys{{
    {SDLK_KP_7, 0x47, '7', SDLK_HOME},
    {SDLK_KP_8, 0x48, '8', SDLK_UP},
    {SDLK_KP_9, 0x49, '9', SDLK_PAGEUP},
    {SDLK_KP_4, 0x4B, '4', SDLK_LEFT},
    {SDLK_KP_5, 0x4C, '5', SDLK_UNKNOWN},
    {SDLK_KP_6, 0x4D, '6', SDLK_RIGHT},
    {SDLK_KP_1, 0x4F, '1', SDLK_END},
    {SDLK_KP_2, 0x50, '2', SDLK_DOWN},
    {SDLK_KP_3, 0x51, '3', SDLK_PAGEDOWN},
    {SDLK_KP_0, 0x52, '0', SDLK_INSERT},
    {SDLK_KP_PERIOD, 0x53, '.', SDLK_DELETE},
}};

// The mask keeps a character from spilling into the scan code, as a negative char would. Scan 0x1E
// with 'a' (0x61) gives 0x1E61.
std::uint16_t make(std::uint8_t scan, int character) {
    return static_cast<std::uint16_t>(scan << 8 | (character & 0xFF));
}

const CharKey* findChar(SDL_Keycode key) {
    for (const CharKey& k : charKeys)
        if (key == static_cast<unsigned char>(k.base)) return &k;
    return nullptr;
}

const SpecialKey* findSpecial(SDL_Keycode key) {
    for (const SpecialKey& k : specialKeys)
        if (k.key == key) return &k;
    return nullptr;
}

// Alt with a digit row key has codes of its own (0x78 to 0x83); with any
// other character key it gives the scan code and character 0.
std::uint8_t altScan(const CharKey& k) {
    // The digit row runs from scan 0x02 ('1') to 0x0D ('='): adding 0x76 maps these ends to 0x78
    // and 0x83.
    if (k.scan >= 0x02 && k.scan <= 0x0D) return static_cast<std::uint8_t>(k.scan + 0x76);
    return k.scan;
}

// Alt wins over Ctrl, and Ctrl over Shift. Ctrl with a letter gives its place in the alphabet:
// Ctrl+C is scan 0x2E with character 3, so 0x2E03. Ctrl with any other character key gives 0.
std::uint16_t charCode(const CharKey& k, std::uint16_t mods) {
    bool letter = k.base >= 'a' && k.base <= 'z';
    if (mods & KMOD_ALT) return make(altScan(k), 0);
    if (mods & KMOD_CTRL) return letter ? make(k.scan, k.base - 'a' + 1) : 0;
    bool shift = (mods & KMOD_SHIFT) != 0;
    // Caps Lock reverses Shift for letters alone, so Shift with Caps Lock types a small letter
    // while '1' with Caps Lock stays '1'.
    if (letter && (mods & KMOD_CAPS)) shift = !shift;
    return make(k.scan, shift ? k.shifted : k.base);
}

std::uint16_t specialCode(const SpecialKey& k, std::uint16_t mods) {
    if (mods & KMOD_ALT) return k.alt;
    if (mods & KMOD_CTRL) return k.ctrl;
    if (mods & KMOD_SHIFT) return k.shift;
    return k.plain;
}

std::uint16_t padCode(const PadKey& k, std::uint16_t mods) {
    // Shift reverses Num Lock: exactly one of the two gives the digit. Keypad 7 with Num Lock
    // alone is 0x4737; with both, or with neither, it is Home, 0x4700.
    bool digits = ((mods & KMOD_NUM) != 0) != ((mods & KMOD_SHIFT) != 0);
    if (digits && !(mods & (KMOD_CTRL | KMOD_ALT))) return make(k.scan, k.digit);
    const SpecialKey* nav = findSpecial(k.navigation);
    // Shift has done its work in choosing between digit and navigation, so it is removed before
    // the lookup. The 5 has no navigation key, finds no entry and gives 0. With Ctrl or Alt the
    // navigation key's own column applies, so Ctrl with keypad 7 is 0x7700.
    return nav ? specialCode(*nav, mods & ~KMOD_SHIFT) : 0;
}
} // namespace

std::uint16_t KeyTable::code(SDL_Keycode key, std::uint16_t modifiers) {
    if (const CharKey* k = findChar(key)) return charCode(*k, modifiers);
    if (const SpecialKey* k = findSpecial(key)) return specialCode(*k, modifiers);
    for (const PadKey& k : padKeys)
        if (k.key == key) return padCode(k, modifiers);
    return 0;
}

bool KeyTable::typesText(std::uint16_t code, std::uint16_t modifiers) {
    if (modifiers & (KMOD_CTRL | KMOD_ALT)) return false;
    const int character = code & 0xFF;
    // 0 with a scan code is an extended key; 0 without is a key the table
    // does not know, which may still type (a dead key, a layout's own key).
    if (character == 0) return code == 0;
    // Enter, Tab, Esc and Backspace carry characters below 0x20 and so keep their table codes;
    // Space (0x3920) counts as text.
    return character >= 0x20 && character != 0x7F;
}

namespace {
// The next character of a UTF-8 text, or 0xFFFD for a broken sequence.
char32_t nextCharacter(const unsigned char*& p) {
    // The caller must not pass a pointer at the terminating zero, since the lead byte is consumed
    // unconditionally. Each later byte is consumed only once it proves to be a continuation byte,
    // so a text cut short stops at its zero and reading never runs past it. The bytes C3 A9 give 3
    // << 6 | 0x29, which is 0xE9.
    const unsigned char lead = *p++;
    int more = 0;
    char32_t c = lead;
    if (lead >= 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else if (lead >= 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if (lead >= 0x80) {
        return 0xFFFD;
    }
    for (; more > 0; --more) {
        if ((*p & 0xC0) != 0x80) return 0xFFFD;
        c = c << 6 | (*p++ & 0x3F);
    }
    return c;
}
} // namespace

std::vector<std::uint16_t> KeyTable::textCodes(const char* utf8, std::uint8_t scan) {
    std::vector<std::uint16_t> codes;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    // A null text gives an empty list, just as an empty one does.
    while (p && *p) {
        const int code = CodePage437::typedCode(nextCharacter(p));
        // A negative result marks a character without a code, which is dropped while the rest of
        // the text goes on.
        if (code >= 0) codes.push_back(make(scan, code));
    }
    return codes;
}

bool KeyTable::isKeysOwnText(SDL_Keycode key, const char* utf8) {
    // Only a text of exactly one byte can match, and only for a key in the printable ASCII range.
    // The order matters: utf8[1] may be read only once utf8[0] is known not to be the terminator.
    if (!utf8 || !utf8[0] || utf8[1] || key < 0x20 || key >= 0x7F) return false;
    auto lower = [](int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return lower(static_cast<unsigned char>(utf8[0])) == lower(key);
}

bool KeyTable::keyOfChar(char c, SDL_Keycode& key, bool& shift) {
    for (const CharKey& k : charKeys) {
        // The characters of a row always differ, so a match on shifted alone decides Shift: '!'
        // gives key '1' with Shift, 'q' gives key 'q' without.
        if (c == k.base || c == k.shifted) {
            key = static_cast<unsigned char>(k.base);
            shift = c == k.shifted;
            return true;
        }
    }
    // Space sits in the special table, not among the character keys, so it needs its own case.
    if (c == ' ') {
        key = SDLK_SPACE;
        shift = false;
        return true;
    }
    return false;
}

bool KeyTable::keyOfName(const std::string& name, SDL_Keycode& key, bool& shift) {
    // Every name in the special table has at least two characters, so a single one can only mean a
    // character key. Longer names must match exactly, upper and lower case included; key and shift
    // stay unchanged when nothing matches.
    if (name.size() == 1) return keyOfChar(name[0], key, shift);
    for (const SpecialKey& k : specialKeys) {
        if (k.name && name == k.name) {
            key = k.key;
            shift = false;
            return true;
        }
    }
    return false;
}
