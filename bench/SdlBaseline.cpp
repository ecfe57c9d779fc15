// The least a desk start can cost on this machine: initialise SDL on the
// same video driver as the desk, open a window as the desk does (its
// 640 x 480 screen shown at a whole factor), present one frame and exit.
// The benchmark measures the desk against this program.
//
// Usage: sdl_baseline [FACTOR] [busy SECONDS]
//   FACTOR: window pixels per screen pixel (1 when not given).
//   busy: then poll for events without ever waiting, as a desk whose main
//   loop never gives up its time slice would, for the given time.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

bool open(Window& w, int factor) {
    w.window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                640 * factor, 480 * factor, 0);
    if (!w.window) return false;
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) return false;
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  640, 480);
    return w.texture != nullptr;
}

// One frame of the desk's kind: every pixel of a streaming texture written,
// copied to the window and presented.
void present(Window& w) {
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(w.texture, nullptr, &target, &pitch) == 0) {
        for (int y = 0; y < 480; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target) + y * pitch);
            for (int x = 0; x < 640; ++x)
                row[x] = 0xFF00A8A8u;
        }
        SDL_UnlockTexture(w.texture);
    }
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
}

void close(Window& w) {
    if (w.texture) SDL_DestroyTexture(w.texture);
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) SDL_DestroyWindow(w.window);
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "sdl_baseline: %s\n", SDL_GetError());
        return 1;
    }
    Window w;
    if (!open(w, factor)) {
        std::fprintf(stderr, "sdl_baseline: %s\n", SDL_GetError());
        close(w);
        SDL_Quit();
        return 1;
    }
    present(w);
    if (busy) spin(std::atof(argv[next + 1]));
    close(w);
    SDL_Quit();
    return 0;
}
