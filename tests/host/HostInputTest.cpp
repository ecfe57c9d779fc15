// Keys of a real window reach the BIOS as the user's layout types them:
// characters from the host's text input, in code page 437, everything else
// (arrows, F-keys, Enter, Tab, Alt and Ctrl with a key) from the key table,
// whatever text the window system sends along.

#include "platform/host/HostInput.h"
#include "platform/bios/Bios.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, std::uint16_t mods) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mods;
    return e;
}

// One press: the key, the text the layout made of it (may be none), the release.
struct Press {
    SDL_Keycode key; // SDLK_UNKNOWN with no modifiers: text alone, as the
                     // window system sends a character no key carries
    std::uint16_t mods;
    const char* text;
};

class HostInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Bios::clearKeys();
        SDL_StartTextInput();
    }
    void TearDown() override {
        SDL_StopTextInput();
        Bios::clearKeys();
    }
    static std::vector<std::uint16_t> typed(const std::vector<Press>& presses) {
        for (const Press& p : presses) {
            const bool textAlone = p.key == SDLK_UNKNOWN && p.mods == 0;
            if (!textAlone) HostInput::handle(keyEvent(SDL_KEYDOWN, p.key, p.mods));
            if (p.text) {
                SDL_Event t{};
                t.type = SDL_TEXTINPUT;
                std::strncpy(t.text.text, p.text, sizeof t.text.text - 1);
                HostInput::handle(t);
            }
            HostInput::pollEvents(0); // the end of a batch of events
            if (!textAlone) HostInput::handle(keyEvent(SDL_KEYUP, p.key, p.mods));
        }
        HostInput::pollEvents(0);
        std::vector<std::uint16_t> codes;
        while (Bios::keysBuffered() > 0)
            codes.push_back(Bios::readKey());
        return codes;
    }
};

TEST_F(HostInputTest, CharactersFollowTheLayoutAndOtherKeysTheTable) {
    struct Case {
        const char* what;
        std::vector<Press> presses;
        std::vector<std::uint16_t> codes;
    };
    const Case cases[] = {
        // German layout: Shift+7 is "/", Shift+2 is '"', y and z swapped.
        {"Shift+7 gives /", {{SDLK_7, KMOD_LSHIFT, "/"}}, {0x082F}},
        {"Shift+2 gives \"", {{SDLK_2, KMOD_LSHIFT, "\""}}, {0x0322}},
        {"z key gives y", {{SDLK_z, 0, "y"}}, {0x2C79}},
        // AltGr (right Alt on such layouts) types; its characters have no key.
        {"AltGr+sharp s gives \\", {{0xDF, KMOD_RALT, "\\"}}, {0x005C}},
        {"AltGr+q gives @", {{SDLK_q, KMOD_RALT, "@"}}, {0x0040}},
        // Characters of the upper half, from a key or from the text alone.
        {"a-umlaut key", {{0xE4, 0, "\xC3\xA4"}}, {0x0084}},
        {"sharp s and a-umlaut as text", {{SDLK_UNKNOWN, 0, "\xC3\x9F\xC3\xA4"}}, {0x00E1, 0x0084}},
        {"dead acute, then e",
         {{SDLK_UNKNOWN, KMOD_LSHIFT, nullptr}, {SDLK_e, 0, "\xC3\xA9"}},
         {0x1282}},
        {"half and omega", {{SDLK_UNKNOWN, 0, "\xC2\xBD\xCE\xA9"}}, {0x00AB, 0x00EA}},
        // No place in the code page, or only among the control codes: left out.
        {"euro sign", {{SDLK_e, KMOD_RALT, "\xE2\x82\xAC"}}, {}},
        {"section sign", {{SDLK_3, KMOD_LSHIFT, "\xC2\xA7"}}, {}},
        {"broken text", {{SDLK_UNKNOWN, 0, "\xC3"}}, {}},
        // Right Alt that is Alt: the window system sends the key's own letter.
        {"right Alt+S with its letter", {{SDLK_s, KMOD_RALT, "s"}}, {0x1F00}},
        {"right Alt+H without text", {{SDLK_h, KMOD_RALT, nullptr}}, {0x2300}},
        {"right Alt+Left and right Alt+F4",
         {{SDLK_LEFT, KMOD_RALT, nullptr}, {SDLK_F4, KMOD_RALT, nullptr}},
         {0x9B00, 0x6B00}},
        // The table's keys, whatever text comes along.
        {"left Alt+H", {{SDLK_h, KMOD_LALT, "h"}}, {0x2300}},
        {"Ctrl+A", {{SDLK_a, KMOD_LCTRL, nullptr}}, {0x1E01}},
        {"Enter, Tab, Shift+Tab, Esc, Backspace",
         {{SDLK_RETURN, 0, nullptr},
          {SDLK_TAB, 0, nullptr},
          {SDLK_TAB, KMOD_LSHIFT, nullptr},
          {SDLK_ESCAPE, 0, nullptr},
          {SDLK_BACKSPACE, 0, nullptr}},
         {0x1C0D, 0x0F09, 0x0F00, 0x011B, 0x0E08}},
        {"arrows, Home, End, F1, Ctrl+Right",
         {{SDLK_UP, 0, nullptr},
          {SDLK_LEFT, 0, nullptr},
          {SDLK_HOME, 0, nullptr},
          {SDLK_END, 0, nullptr},
          {SDLK_F1, 0, nullptr},
          {SDLK_RIGHT, KMOD_LCTRL, nullptr}},
         {0x4800, 0x4B00, 0x4700, 0x4F00, 0x3B00, 0x7400}},
        {"keypad 7 with Num Lock", {{SDLK_KP_7, KMOD_NUM, "7"}}, {0x4737}},
        {"space", {{SDLK_SPACE, 0, " "}}, {0x3920}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typed(c.presses), c.codes) << c.what;
}

// The scripted host types on the table alone: the same codes on every machine.
TEST_F(HostInputTest, WithoutTextInputEveryKeyComesFromTheTable) {
    SDL_StopTextInput();
    EXPECT_EQ(typed({{SDLK_7, KMOD_LSHIFT, nullptr}, {SDLK_a, 0, nullptr}}),
              (std::vector<std::uint16_t>{0x0826, 0x1E61}));
}

} // namespace
