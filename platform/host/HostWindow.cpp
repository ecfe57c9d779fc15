#include "platform/host/HostWindow.h"

#include "platform/graphics/Graphics.h"
#include "platform/mouse/MouseDevice.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr std::uint64_t frameMs = 17; // at most 60 frames a second

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int scale = 1;
    int lines = 0;
    bool waiting = false; // a drawn frame not yet presented
    int cursor = -1;      // the host pointer's visibility as last set
    std::uint64_t lastPresent = 0;
};

WindowState& state() {
    static WindowState s;
    return s;
}

// The largest whole factor up to 2 (or TOVANDEL_SCALE) that fits the display.
// The invisible display of scripted runs has no size worth fitting.
int fittedScale(int lines) {
    int wanted = 2;
    if (const char* s = std::getenv("TOVANDEL_SCALE")) wanted = std::atoi(s);
    if (wanted < 1) wanted = 1;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible = driver && std::string(driver) == "dummy";
    SDL_Rect bounds;
    if (!invisible && SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
        while (wanted > 1 && (640 * wanted > bounds.w || lines * wanted > bounds.h))
            --wanted;
    }
    return wanted;
}

bool open() {
    WindowState& s = state();
    s.lines = Graphics::height();
    s.scale = fittedScale(s.lines);
    s.window = SDL_CreateWindow("Tovandel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                640 * s.scale, s.lines * s.scale, 0);
    if (!s.window) return false;
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (s.renderer)
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, 640, s.lines);
    if (!s.texture) {
        std::fprintf(stderr, "Tovandel: no renderer for the window: %s\n", SDL_GetError());
        HostWindow::close();
        return false;
    }
    SDL_StopTextInput(); // keys come as key events only
    s.waiting = true;
    return true;
}

void present() {
    WindowState& s = state();
    std::array<std::uint32_t, 16> colours;
    for (int c = 0; c < 16; ++c)
        colours[c] = 0xFF000000u | Graphics::rgbOf(c);
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s.texture, nullptr, &target, &pitch) != 0) return;
    const std::uint8_t* pixels = Graphics::pixels();
    for (int y = 0; y < s.lines; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target) +
                                                     static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < 640; ++x)
            row[x] = colours[pixels[y * 640 + x] & 15];
    }
    SDL_UnlockTexture(s.texture);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
}

// The host's pointer stands in for the driver's: visible while the program
// has it shown.
void syncCursor() {
    WindowState& s = state();
    int wanted = MouseDevice::pointerShown() ? SDL_ENABLE : SDL_DISABLE;
    if (wanted == s.cursor) return;
    SDL_ShowCursor(wanted);
    s.cursor = wanted;
}
} // namespace

bool HostWindow::follow() {
    WindowState& s = state();
    bool graphics = Graphics::isOpen();
    if (graphics && s.window && Graphics::height() != s.lines) close(); // adapter changed
    if (graphics && !s.window) return open();
    if (!graphics && s.window) close();
    return true;
}

bool HostWindow::isOpen() {
    return state().window != nullptr;
}

void HostWindow::close() {
    WindowState& s = state();
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s.texture = nullptr;
    s.renderer = nullptr;
    s.window = nullptr;
    s.waiting = false;
    s.cursor = -1;
}

void HostWindow::presentIfDue() {
    WindowState& s = state();
    if (!s.window) return;
    syncCursor();
    if (Graphics::isOpen() && Graphics::takeDirty()) s.waiting = true;
    if (!s.waiting) return;
    std::uint64_t now = SDL_GetTicks64();
    if (now - s.lastPresent < frameMs) return;
    present();
    s.lastPresent = now;
    s.waiting = false;
}

int HostWindow::msUntilPresent() {
    WindowState& s = state();
    if (!s.window || !s.waiting) return -1;
    std::uint64_t since = SDL_GetTicks64() - s.lastPresent;
    return since >= frameMs ? 0 : static_cast<int>(frameMs - since);
}

void HostWindow::invalidate() {
    state().waiting = true;
}

int HostWindow::scale() {
    return state().scale;
}
