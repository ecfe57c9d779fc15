#pragma once
// The real window that shows the 16-colour screen, scaled by the largest
// whole factor that fits the window and centred on black, sending only what
// changed. The window may be resized, maximised and made full screen.
// It follows the graphics layer: it opens when graphics open and closes when
// they close, and presents what was drawn at most 60 times a second. The
// host's own pointer is hidden over it; while the program shows the mouse
// pointer, the driver's arrow is drawn over each presented frame.

#include <cstdint>

class HostWindow {
  public:
    // Opens or closes the window to match Graphics::isOpen(). False when
    // graphics are open but no window could be made.
    static bool follow();
    static bool isOpen();
    static void close();
    // Presents the screen if something was drawn (or the pointer moved) and
    // the last frame is at least a 60th of a second old (a new window's
    // first frame at once).
    static void presentIfDue();
    // The first frame of a new window, when it is drawn: presented before
    // the window's first events are read. Its minimum size and icon are set
    // by the next presentIfDue.
    static void presentIfNew();
    // Whether a frame has been shown in the window yet.
    static bool shownOnce();
    // The system's pointer is not shown over the window.
    static void hideSystemPointer();
    // Presents a waiting frame at once, whatever the frame rate: the last
    // frame of a run that ends.
    static void flush();
    // Milliseconds until a waiting frame may be presented, or -1 when none waits.
    static int msUntilPresent();
    // Forces the next presentIfDue to draw (the window was uncovered).
    static void invalidate();
    // The window changed size: the screen is laid out in it afresh.
    static void resized();
    // Whether the window covers the display (Alt+Enter, TOVANDEL_FULLSCREEN=1,
    // or a desk before this one of the session left it so).
    static bool fullScreen();
    // Window pixels per screen pixel.
    static int scale();
    // The screen pixel under a point of the window (not yet clamped to the screen).
    static int screenX(int windowX);
    static int screenY(int windowY);
    // Keys the window answers itself: Alt+Enter switches between the window
    // and full screen. True when the key was taken (the program never sees it).
    static bool takeKey(std::int32_t key, std::uint16_t modifiers);
};
