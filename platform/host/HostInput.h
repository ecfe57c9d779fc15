#pragma once
// Turns host events (real ones, or those the scripted host pushes) into the
// BIOS keyboard buffer and the mouse driver's state, and counts main-loop
// passes. Keys wait in a queue of their own while the 15-key BIOS buffer is
// full; mouse changes wait in the mouse driver's own queue, which hands one
// to each read, so that every poll sees a press and its release.

#include <SDL.h>

#include <cstdint>

class HostInput {
  public:
    // Handles one event. Closing the window becomes the BIOS layer's close
    // request when the program answers those, else it ends the program
    // (status 0); so does a quit signal (SIGINT, SIGTERM).
    static void handle(const SDL_Event& event);
    // Drains the host's event queue and feeds the BIOS and the mouse driver;
    // a held pad direction repeats by the host's clock (milliseconds).
    static void pollEvents(std::uint64_t nowMs);
    // A main-loop pass has ended (the time-slice hook was called).
    static void passEnded();
    static long passes();
    // The pass count when keys last reached the BIOS.
    static long lastDelivery();
    // No key and no mouse change is waiting anywhere, the BIOS buffer included.
    static bool drained();
    // True while keys or mouse changes wait for the program.
    static bool pending();
};
