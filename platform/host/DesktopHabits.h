#pragma once
// The user's own pointer settings as the desktop keeps them (its double-click
// time, its drag threshold), read once, in window pixels, and handed to the
// mouse in screen pixels at the window's factor. Without desktop settings
// the common defaults of desktops apply.
//
// The window host takes them on, and with them the clicks of the program
// before it in the session: a click that started a program is part of the
// double click whose second half reaches the desk that comes back.

// How a held key repeats: the first repeat after delayMs, then one every
// intervalMs.
struct KeyRepeat {
    int delayMs = 0;
    int intervalMs = 0;
};

class DesktopHabits {
  public:
    // The window host: the desktop's habits from now on, and the last click
    // of the session's program before this one.
    static void takeOn();
    // The window shows the screen at this factor (kept for takeOn when
    // it comes later).
    static void applyAt(int factor);
    // A left button change at a screen point (and that window point);
    // noted for the next program.
    static void noteClick(int screenX, int screenY, int windowX, int windowY,
                          unsigned long long ms);
    // The desktop's key repeat, read once; its defaults without a desktop.
    static KeyRepeat keyRepeat();
    // Milliseconds on a clock every program of the session shares.
    static unsigned long long now();
};
