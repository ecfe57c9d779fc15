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
    static std::uint16_t handle(const SDL_Event& event);
    // The key code of a pad button (0 for the buttons that type nothing).
    static std::uint16_t keyOf(SDL_GameControllerButton button);
    // Pads open now.
    static int open();
};
