#pragma once
// What the host keeps of its window: the window and its pixels, the scale
// and place of the screen in it, full screen, the pointer and the colours
// last presented, the frame's changes. Owned by the host's machine
// (HostMachine), one for each run.

#include "platform/host/FrameChanges.h"
#include "platform/host/PixelRows.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct HostWindowState {
    // The arrow as last presented, so that a moved or hidden pointer brings a frame.
    struct PointerSeen {
        bool shown = false;
        int x = -1, y = -1;
        bool operator==(const PointerSeen&) const = default;
    };

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr; // the window's own pixels, as last seen
    SDL_Surface* shadow = nullptr;  // a 32-bit copy, when the window's pixels are not
    int surfaceW = 0, surfaceH = 0; // the size it had
    int scale = 1;                  // the window's own factor
    int shown = 1;                  // the factor in use (full screen may differ)
    int offsetX = 0;                // where the screen starts inside the window
    int offsetY = 0;
    int lines = 0;
    bool waiting = false; // a drawn frame not yet presented
    bool fullScreen = false;
    bool kiosk = false;     // full screen laid by the program (no window manager)
    SDL_Point kioskPlace{}; // where the window was before that
    PointerSeen pointer;
    std::array<std::uint32_t, PixelRows::colourCount>
        colours{};  // the screen's 16, then the arrow's 2
    PixelRows rows; // the same colours, for turning screen rows into window pixels
    std::array<std::uint32_t, 16> palette{}; // the palette they were made from
    bool coloursStale = true;
    FrameChanges changes;
    bool unkept = false; // the last frame was drawn straight from the screen, no copy kept
    std::vector<SDL_Rect> updated;
    // When this window last got a frame; none yet for a new one, whose first
    // frame is never held back (SDL's clock starts at zero when the video
    // starts, so a start of 0 would hold it until 17 ms after that).
    std::optional<std::uint64_t> lastPresent;
    bool everShown = false; // a frame has reached the window
    bool dressed = false;   // its minimum size and icon are set
};
