// The least a desk start can cost on this machine: initialise SDL on the
// same video driver as the desk, open a window as the desk does (its
// 640 x 480 screen shown at a whole factor), fill the window's own pixels
// once, without OpenGL, show them and exit. The benchmark measures the desk
// against this program.
//
// Usage: sdl_baseline [FACTOR] [busy SECONDS | stay]
//   FACTOR: window pixels per screen pixel (1 when not given).
//   stay: then keep the window shown until told to quit (SIGTERM), for
//   first_pixels to see it.
//   busy: then poll for events without ever waiting, as a desk whose main
//   loop never gives up its time slice would, for the given time.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// One frame of the desk's kind: every pixel of the window written once.
bool present(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x00, 0xA8, 0xA8));
    return SDL_UpdateWindowSurface(window) == 0;
}

void spin(double seconds) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    SDL_Event event;
    while (SDL_GetTicks64() < end) {
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    int next = 1;
    int factor = 1;
    if (next < argc && std::strcmp(argv[next], "busy") != 0) factor = std::atoi(argv[next++]);
    if (factor < 1) factor = 1;
    const bool busy = next + 1 < argc && std::strcmp(argv[next], "busy") == 0;
    const bool stay = next < argc && std::strcmp(argv[next], "stay") == 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "sdl_baseline: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 640 * factor, 480 * factor, 0);
    const bool shown = window && present(window);
    if (!shown) std::fprintf(stderr, "sdl_baseline: %s\n", SDL_GetError());
    if (shown && busy) spin(std::atof(argv[next + 1]));
    for (SDL_Event event; shown && stay && SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return shown ? 0 : 1;
}
