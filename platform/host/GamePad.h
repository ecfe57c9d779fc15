#pragma once
// Game pads, through SDL's game-controller layer (every pad SDL has a
// mapping for, plugged in before the start or at any time later). A pad
// types keys: each button and each push of the left stick becomes the key
// code the keyboard would give, so everything above sees a key and every
// gate holds as for the keyboard.
//
//   D-pad, left stick   arrows        A       Enter
//   B                   Esc           X       F3
//   Y                   Alt+H         Start   Alt+I
//   left shoulder       PgUp          right shoulder  PgDn
//
// A held direction or shoulder repeats its key as a held key does (at the
// desktop's key repeat delay and rate); the other buttons type once.

#include <SDL.h>

#include <cstdint>

class GamePad {
  public:
    // Opens the game-controller layer (pads already plugged in then arrive
    // as added devices). False, with SDL's error, when it cannot.
    [[nodiscard]] static bool start();
    // Whether the event is one of the pads'.
    static bool isPadEvent(const SDL_Event& event);
    // Opens an added pad, closes a removed one; for a button press or a
    // stick pushed past its dead zone, the key code it types (0: none).
    // nowMs is the host's clock, which the repeats follow.
    static std::uint16_t handle(const SDL_Event& event, std::uint64_t nowMs);
    // How held keys repeat: the first after delayMs, then every intervalMs.
    static void setRepeat(int delayMs, int intervalMs);
    // The key a held button or stick types again now (0: none).
    static std::uint16_t repeat(std::uint64_t nowMs);
    // Milliseconds until it is due; -1 when nothing is held.
    static int msUntilRepeat(std::uint64_t nowMs);
    // The key code of a pad button (0 for the buttons that type nothing).
    static std::uint16_t keyOf(SDL_GameControllerButton button);
    // Pads open now.
    static int open();
};
