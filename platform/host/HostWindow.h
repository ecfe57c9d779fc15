#pragma once
// The real window that shows the 16-colour screen, scaled by a whole factor.
// It follows the graphics layer: it opens when graphics open and closes when
// they close, and presents what was drawn at most 60 times a second.

#include <cstdint>

class HostWindow {
  public:
    // Opens or closes the window to match Graphics::isOpen(). False when
    // graphics are open but no window could be made.
    static bool follow();
    static bool isOpen();
    static void close();
    // Presents the screen if something was drawn and the last frame is at
    // least a 60th of a second old.
    static void presentIfDue();
    // Milliseconds until a waiting frame may be presented, or -1 when none waits.
    static int msUntilPresent();
    // Forces the next presentIfDue to draw (the window was uncovered).
    static void invalidate();
    // Window pixels per screen pixel.
    static int scale();
};
