/*
 * Checks that a key with its modifiers becomes the 16-bit PC keyboard code, with the scan code in
 * the high byte and the character in the low byte, and 0 where a key gives nothing. One table
 * compares codes written as plain numbers. Two loops go from a character or a script's key name to
 * a key and from there to its code, so both lookups must agree with the code table. The last test
 * ties the named constants of the key code header to the same table. The tests call KeyTable
 * directly, without a window or events.
 */
#include "platform/host/KeyTable.h"
#include "platform/bios/KeyCodes.h"
#include "platform/host/ScriptParser.h"

#include <gtest/gtest.h>

namespace {
struct KeyCase {
    SDL_Keycode key;
    std::uint16_t mods;
    std::uint16_t code;
};

// The expected codes are literal numbers, not names from the key code header, so a mistake in that
// header cannot hide here. An example: SDLK_a gives 0x1E61, scan code 0x1E with 'a' (0x61). Shift
// or Caps Lock makes it 0x1E41, and both together cancel out.
TEST(KeyTable, GivesThePcCodeOfEveryKindOfKey) {
    const KeyCase cases[] = {
        // letters, digits and punctuation, plain and with Shift or Caps Lock
        {SDLK_a, 0, 0x1E61},
        {SDLK_a, KMOD_LSHIFT, 0x1E41},
        {SDLK_a, KMOD_CAPS, 0x1E41},
        {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 0x1E61},
        {SDLK_q, 0, 0x1071},
        {SDLK_m, KMOD_LSHIFT, 0x324D},
        {SDLK_z, 0, 0x2C7A},
        {SDLK_1, 0, 0x0231},
        {SDLK_1, KMOD_LSHIFT, 0x0221},
        {SDLK_0, 0, 0x0B30},
        {SDLK_7, KMOD_CAPS, 0x0837}, // Caps Lock leaves digits alone
        {SDLK_SLASH, 0, 0x352F},
        {SDLK_SLASH, KMOD_LSHIFT, 0x353F},
        {SDLK_BACKSLASH, 0, 0x2B5C},
        {SDLK_MINUS, KMOD_RSHIFT, 0x0C5F},
        {SDLK_QUOTE, KMOD_LSHIFT, 0x2822},
        {SDLK_BACKQUOTE, 0, 0x2960},
        // keys of their own
        {SDLK_RETURN, 0, 0x1C0D},
        {SDLK_KP_ENTER, 0, 0x1C0D},
        {SDLK_ESCAPE, 0, 0x011B},
        {SDLK_TAB, 0, 0x0F09},
        {SDLK_TAB, KMOD_LSHIFT, 0x0F00},
        {SDLK_BACKSPACE, 0, 0x0E08},
        {SDLK_SPACE, 0, 0x3920},
        {SDLK_SPACE, KMOD_LSHIFT, 0x3920},
        {SDLK_UP, 0, 0x4800},
        {SDLK_DOWN, 0, 0x5000},
        {SDLK_LEFT, 0, 0x4B00},
        {SDLK_RIGHT, 0, 0x4D00},
        {SDLK_PAGEUP, 0, 0x4900},
        {SDLK_PAGEDOWN, 0, 0x5100},
        {SDLK_DELETE, 0, 0x5300},
        {SDLK_LEFT, KMOD_LSHIFT, 0x4B00},
        {SDLK_F1, 0, 0x3B00},
        {SDLK_F10, KMOD_LALT, 0x7100},
        // Ctrl
        {SDLK_LEFT, KMOD_LCTRL, 0x7300},
        {SDLK_RIGHT, KMOD_RCTRL, 0x7400},
        {SDLK_PAGEUP, KMOD_LCTRL, 0x8400},
        {SDLK_PAGEDOWN, KMOD_LCTRL, 0x7600},
        {SDLK_UP, KMOD_LCTRL, 0x8D00},
        {SDLK_DOWN, KMOD_LCTRL, 0x9100},
        {SDLK_a, KMOD_LCTRL, 0x1E01},
        {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, 0x2C1A},
        {SDLK_RETURN, KMOD_LCTRL, 0x1C0A},
        // Alt: character 0 and the scan code, Q = 16 to M = 50
        {SDLK_q, KMOD_LALT, 0x1000},
        {SDLK_h, KMOD_LALT, 0x2300},
        {SDLK_h, KMOD_LALT | KMOD_LSHIFT, 0x2300},
        {SDLK_m, KMOD_RALT, 0x3200},
        {SDLK_s, KMOD_LALT | KMOD_CAPS, 0x1F00},
        {SDLK_1, KMOD_LALT, 0x7800},
        {SDLK_EQUALS, KMOD_LALT, 0x8300},
        // keypad: digits with Num Lock, the printed keys without
        {SDLK_KP_7, KMOD_NUM, 0x4737},
        {SDLK_KP_8, 0, 0x4800},
        {SDLK_KP_PERIOD, 0, 0x5300},
        // no code at all
        {SDLK_LSHIFT, KMOD_LSHIFT, 0},
        {SDLK_LCTRL, 0, 0},
        {SDLK_1, KMOD_LCTRL, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(KeyTable::code(c.key, c.mods), c.code)
            << SDL_GetKeyName(c.key) << " with modifiers " << std::hex << c.mods;
}

// Covers 0x20 (space) to 0x7E ('~'); 0x7F is a control code and stays out.
TEST(KeyTable, TypesEveryPrintableCharacterAsItself) {
    for (int c = 0x20; c < 0x7F; ++c) {
        SDL_Keycode key;
        bool shift = false;
        ASSERT_TRUE(KeyTable::keyOfChar(static_cast<char>(c), key, shift)) << char(c);
        // The way back: the key and shift state just found must produce the character again. For
        // 'A' that is SDLK_a with Shift, so 0x1E41, whose low byte is 0x41.
        std::uint16_t code = KeyTable::code(key, shift ? KMOD_LSHIFT : 0);
        EXPECT_EQ(code & 0xFF, c) << char(c);
        // A scan code of 0 would mean that the character came without a key of its own.
        EXPECT_NE(code >> 8, 0) << char(c);
    }
}

TEST(KeyTable, KnowsEveryKeyNameTheScriptsAccept) {
    for (const std::string& name : ScriptParser::keyNames()) {
        SDL_Keycode key;
        // Starts as true so that the check below proves keyOfName clears it for a named key,
        // rather than leaving the caller's value alone.
        bool shift = true;
        ASSERT_TRUE(KeyTable::keyOfName(name, key, shift)) << name;
        EXPECT_FALSE(shift) << name;
        // A name the parser accepts but the table cannot turn into a code would be a script key
        // that types nothing.
        EXPECT_NE(KeyTable::code(key, 0), 0) << name;
    }
    SDL_Keycode key;
    bool shift = false;
    // A single character is a valid name too, and a capital asks for Shift, so this time shift
    // starts as false and must be set.
    EXPECT_TRUE(KeyTable::keyOfName("W", key, shift));
    EXPECT_TRUE(shift);
    // Enter is the scripts' name for this key; SDL's own name for it is not accepted.
    EXPECT_FALSE(KeyTable::keyOfName("Return", key, shift));
}
// The names the controls and dialogs use for keys are the codes the keyboard
// really delivers: a wrong number in the header would pass every test that
// names its keys from there.
TEST(KeyTable, TheKeyCodeHeaderNamesWhatTheKeyboardDelivers) {
    const KeyCase named[] = {
        {SDLK_RETURN, 0, Key::Enter},
        {SDLK_ESCAPE, 0, Key::Esc},
        {SDLK_TAB, 0, Key::Tab},
        {SDLK_TAB, KMOD_LSHIFT, Key::ShiftTab},
        {SDLK_BACKSPACE, 0, Key::Backspace},
        {SDLK_SPACE, 0, Key::Space},
        {SDLK_UP, 0, Key::Up},
        {SDLK_DOWN, 0, Key::Down},
        {SDLK_LEFT, 0, Key::Left},
        {SDLK_RIGHT, 0, Key::Right},
        {SDLK_PAGEUP, 0, Key::PageUp},
        {SDLK_PAGEDOWN, 0, Key::PageDown},
        {SDLK_DELETE, 0, Key::Del},
        {SDLK_HOME, 0, scanKey(Scan::Home)},
        {SDLK_END, 0, scanKey(Scan::End)},
        {SDLK_INSERT, 0, scanKey(Scan::Insert)},
        {SDLK_LEFT, KMOD_LCTRL, Key::CtrlLeft},
        {SDLK_RIGHT, KMOD_LCTRL, Key::CtrlRight},
        {SDLK_PAGEUP, KMOD_LCTRL, Key::CtrlPageUp},
        {SDLK_PAGEDOWN, KMOD_LCTRL, Key::CtrlPageDown},
    };
    for (const KeyCase& c : named)
        EXPECT_EQ(KeyTable::code(c.key, c.mods), c.code) << SDL_GetKeyName(c.key);
    // Must stay in alphabetical order: entry i is compared with the key SDLK_a + i, which works
    // because SDL's letter keycodes follow ASCII. Entry 16 is Q, for example.
    const int altLetters[26] = {
        Scan::AltA, Scan::AltB, Scan::AltC, Scan::AltD, Scan::AltE, Scan::AltF, Scan::AltG,
        Scan::AltH, Scan::AltI, Scan::AltJ, Scan::AltK, Scan::AltL, Scan::AltM, Scan::AltN,
        Scan::AltO, Scan::AltP, Scan::AltQ, Scan::AltR, Scan::AltS, Scan::AltT, Scan::AltU,
        Scan::AltV, Scan::AltW, Scan::AltX, Scan::AltY, Scan::AltZ};
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(KeyTable::code(SDLK_a + i, KMOD_LALT), scanKey(altLetters[i]))
            << "Alt+" << static_cast<char>('A' + i);
    EXPECT_EQ(charOf(Key::Enter), KeyChar::Enter);
    EXPECT_EQ(charOf(Key::Esc), KeyChar::Esc);
    EXPECT_EQ(charOf(Key::Tab), KeyChar::Tab);
    EXPECT_EQ(charOf(Key::Backspace), KeyChar::Backspace);
    EXPECT_EQ(charOf(Key::Space), KeyChar::Space);
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // others may then be bare braces.
    for (const auto& [key, scan] : {std::pair{Key::Enter, Scan::Enter},
                                    {Key::Esc, Scan::Esc},
                                    {Key::Tab, Scan::Tab},
                                    {Key::Backspace, Scan::Backspace},
                                    {Key::Space, Scan::Space}})
        EXPECT_EQ(scanOf(key), scan);
}
} // namespace
