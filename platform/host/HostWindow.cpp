#include "platform/host/HostWindow.h"

#include "platform/graphics/Graphics.h"
#include "platform/host/WindowIcon.h"
#include "platform/mouse/MouseDevice.h"
#include "platform/mouse/MousePointer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr std::uint64_t frameMs = 17; // at most 60 frames a second
constexpr int largestScale = 8;
constexpr std::uint32_t outlineColour = 0xFF000000u;
constexpr std::uint32_t fillColour = 0xFFFFFFFFu;

// The arrow as last presented, so that a moved or hidden pointer brings a frame.
struct PointerSeen {
    bool shown = false;
    int x = -1, y = -1;
    bool operator==(const PointerSeen&) const = default;
};

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int scale = 1;   // the window's own factor
    int shown = 1;   // the factor in use (full screen may differ)
    int offsetX = 0; // where the screen starts inside the window
    int offsetY = 0;
    int lines = 0;
    bool waiting = false; // a drawn frame not yet presented
    bool fullScreen = false;
    PointerSeen pointer;
    std::uint64_t lastPresent = 0;
};

WindowState& state() {
    static WindowState s;
    return s;
}

// The largest whole factor that fits the display, at most TOVANDEL_SCALE
// when that is set. The invisible display of scripted runs has no size
// worth fitting: it gets the setting, or 2.
int fittedScale(int lines) {
    const char* setting = std::getenv("TOVANDEL_SCALE");
    const int asked = setting ? std::atoi(setting) : 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && std::string(driver) == "dummy";
    if (invisible) return asked >= 1 ? asked : 2;
    int wanted = asked >= 1 ? asked : largestScale;
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return asked >= 1 ? asked : 2;
    while (wanted > 1 && (640 * wanted > bounds.w || lines * wanted > bounds.h))
        --wanted;
    return wanted;
}

void setIcon(SDL_Window* window) {
    RgbImage icon = WindowIcon::image();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGB888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool open() {
    WindowState& s = state();
    s.lines = Graphics::height();
    s.scale = s.shown = fittedScale(s.lines);
    s.offsetX = s.offsetY = 0;
    s.fullScreen = false;
    s.window = SDL_CreateWindow("Tovandel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                640 * s.scale, s.lines * s.scale, 0);
    if (!s.window) return false;
    setIcon(s.window);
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
    SDL_ShowCursor(SDL_DISABLE); // the driver's arrow stands for it
    s.waiting = true;
    return true;
}

// Where the screen lies in the window: at the window's own factor, which
// the window fits exactly, or in full screen at the largest factor that
// fits, centred.
void layOut() {
    WindowState& s = state();
    s.shown = s.scale;
    s.offsetX = s.offsetY = 0;
    if (!s.fullScreen) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(s.window, &w, &h);
    s.shown = std::max(1, std::min(w / 640, h / s.lines));
    s.offsetX = std::max(0, (w - 640 * s.shown) / 2);
    s.offsetY = std::max(0, (h - s.lines * s.shown) / 2);
}

PointerSeen pointerNow() {
    if (!MouseDevice::pointerShown()) return {};
    const MouseReading at = MouseDevice::position();
    return PointerSeen{true, at.x, at.y};
}

// The arrow goes into the frame only: the graphics layer's screen never
// holds it, so nothing the program reads or saves of the screen changes.
void drawPointer(std::uint8_t* target, int pitch) {
    const PointerSeen& p = state().pointer;
    if (!p.shown) return;
    for (int row = 0; row < MousePointer::height; ++row) {
        const int y = p.y + row;
        if (y < 0 || y >= state().lines) continue;
        auto* line =
            reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int column = 0; column < MousePointer::width; ++column) {
            const int x = p.x + column;
            if (x < 0 || x >= 640) continue;
            const MousePointer::Pixel pixel = MousePointer::at(column, row);
            if (pixel != MousePointer::Pixel::Clear)
                line[x] = pixel == MousePointer::Pixel::Outline ? outlineColour : fillColour;
        }
    }
}

void present() {
    WindowState& s = state();
    std::array<std::uint32_t, 16> colours;
    for (int c = 0; c < 16; ++c)
        colours[c] = 0xFF000000u | Graphics::rgbOf(c);
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s.texture, nullptr, &target, &pitch) != 0) return;
    auto* bytes = static_cast<std::uint8_t*>(target);
    const std::uint8_t* pixels = Graphics::pixels();
    for (int y = 0; y < s.lines; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < 640; ++x)
            row[x] = colours[pixels[y * 640 + x] & 15];
    }
    drawPointer(bytes, pitch);
    SDL_UnlockTexture(s.texture);
    layOut();
    const SDL_Rect place{s.offsetX, s.offsetY, 640 * s.shown, s.lines * s.shown};
    // Only a screen that leaves a border needs the window cleared first;
    // clearing all of a large window that the copy covers anyway costs a
    // good part of every frame.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(s.renderer, &outputWidth, &outputHeight);
    if (place.x != 0 || place.y != 0 || place.w != outputWidth || place.h != outputHeight) {
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
    }
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &place);
    SDL_RenderPresent(s.renderer);
}

void switchFullScreen() {
    WindowState& s = state();
    if (!s.window) return;
    const bool wanted = !s.fullScreen;
    if (SDL_SetWindowFullscreen(s.window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "Tovandel: no full screen: %s\n", SDL_GetError());
        return;
    }
    s.fullScreen = wanted;
    // Back in a window, ask for its own size again: without a window manager
    // nobody else tells the renderer that the full-screen size is over.
    if (!wanted) SDL_SetWindowSize(s.window, 640 * s.scale, s.lines * s.scale);
    layOut();
    s.waiting = true;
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
    s.fullScreen = false;
    s.pointer = {};
}

void HostWindow::presentIfDue() {
    WindowState& s = state();
    if (!s.window) return;
    if (Graphics::isOpen() && Graphics::takeDirty()) s.waiting = true;
    const PointerSeen pointer = pointerNow();
    if (!(pointer == s.pointer)) {
        s.pointer = pointer;
        s.waiting = true;
    }
    if (!s.waiting) return;
    std::uint64_t now = SDL_GetTicks64();
    if (now - s.lastPresent < frameMs) return;
    present();
    s.lastPresent = now;
    s.waiting = false;
}

void HostWindow::flush() {
    WindowState& s = state();
    if (!s.window) return;
    if (Graphics::isOpen() && Graphics::takeDirty()) s.waiting = true;
    if (!s.waiting) return;
    present();
    s.lastPresent = SDL_GetTicks64();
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

int HostWindow::screenX(int windowX) {
    const WindowState& s = state();
    return (windowX - s.offsetX) / std::max(1, s.shown);
}

int HostWindow::screenY(int windowY) {
    const WindowState& s = state();
    return (windowY - s.offsetY) / std::max(1, s.shown);
}

bool HostWindow::takeKey(std::int32_t key, std::uint16_t modifiers) {
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (!enter || !(modifiers & KMOD_ALT) || (modifiers & (KMOD_CTRL | KMOD_SHIFT))) return false;
    switchFullScreen();
    return true;
}
