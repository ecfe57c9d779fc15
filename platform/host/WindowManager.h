#pragma once
// Whether a window manager looks after the desk's window. A desktop's window
// manager (or a Wayland compositor) lays a window over the whole display
// when asked for full screen; a bare X server, as on a kiosk, has nobody to
// ask, and the window must be laid there by the program itself.

#include <SDL.h>

class WindowManager {
  public:
    static bool present(SDL_Window* window);
};
