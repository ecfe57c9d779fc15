#include "platform/host/HostWindow.h"

#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/DesktopHabits.h"
#include "platform/host/FrameChanges.h"
#include "platform/host/HostMachine.h"
#include "platform/host/HostWindowState.h"
#include "platform/host/PixelRows.h"
#include "platform/host/WindowIcon.h"
#include "platform/host/WindowManager.h"
#include "platform/mouse/MouseDevice.h"
#include "platform/mouse/MousePointer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr std::uint64_t frameMs = 17; // at most 60 frames a second
constexpr int largestScale = 8;
// The note that tells the next program of the session how the window was left.
constexpr const char* windowNote = "window";

using PointerSeen = HostWindowState::PointerSeen;

// The window of the machine the program's top made.
HostWindowState& state() {
    return HostMachine::installed().window();
}

// Milliseconds until the window may take its next frame: none for its first.
std::uint64_t msUntilDue(const HostWindowState& s, std::uint64_t now) {
    if (!s.lastPresent) return 0;
    const std::uint64_t since = now - *s.lastPresent;
    return since >= frameMs ? 0 : frameMs - since;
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

bool fullScreenAsked() {
    const char* setting = std::getenv("TOVANDEL_FULLSCREEN");
    return setting && std::string(setting) == "1";
}

// The drivers whose windows have pixels of their own. On the others (Wayland
// among them) a window's pixels are a texture that SDL draws, which it makes
// only where acceleration is allowed: forbidding it there leaves the window
// without pixels, and a Wayland window without a first frame is never shown.
bool ownPixels() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name == "x11" || name == "dummy" || name == "offscreen";
}

void setFullScreen(bool wanted);

// Smaller than the screen at factor 1 would cut it; larger is shown at the
// largest whole factor that fits, centred. Set once the first frame is out
// and the window's first events are read: each costs the window system's
// answers that the first frame need not wait for, and the minimum size
// puts the window to the size the program knows it at, which by then is
// the one the window system gave it.
void dress() {
    HostWindowState& s = state();
    if (s.dressed) return;
    s.dressed = true;
    SDL_SetWindowMinimumSize(s.window, 640, s.lines);
    setIcon(s.window);
}

bool open(bool fullScreen) {
    HostWindowState& s = state();
    s.lines = Graphics::height();
    s.scale = s.shown = fittedScale(s.lines);
    s.offsetX = s.offsetY = 0;
    s.fullScreen = false;
    // A 16-colour screen scaled by whole factors needs no graphics card
    // where the window has pixels of its own: leaving OpenGL out saves most
    // of the start-up time and memory. A user may still ask for it through
    // SDL's own setting.
    if (ownPixels()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    s.window = SDL_CreateWindow("Tovandel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                640 * s.scale, s.lines * s.scale, SDL_WINDOW_RESIZABLE);
    if (!s.window) return false;
    s.changes.forget();
    s.waiting = true;
    s.lastPresent.reset();
    s.dressed = false;
    // Full screen goes by the window's size as the program knows it: the
    // minimum size is set before.
    if (fullScreen) {
        dress();
        setFullScreen(true);
    }
    return true;
}

// Where the screen lies in the window: at the largest whole factor that
// fits, centred on black; a window the size asked for fits it exactly.
void layOut(int w, int h) {
    HostWindowState& s = state();
    s.shown = std::max(1, std::min(w / 640, h / s.lines));
    s.offsetX = std::max(0, (w - 640 * s.shown) / 2);
    s.offsetY = std::max(0, (h - s.lines * s.shown) / 2);
    DesktopHabits::applyAt(s.shown);
}

// The part of a rectangle of the screen that the surface can show: all of
// it, but in a window smaller than the screen at factor 1.
bool visiblePart(const SDL_Surface* drawn, FrameRect& r) {
    const HostWindowState& s = state();
    const int columns = std::min(640, (drawn->w - s.offsetX) / s.shown);
    const int rows = std::min(s.lines, (drawn->h - s.offsetY) / s.shown);
    r.w = std::min(r.w, columns - r.x);
    r.h = std::min(r.h, rows - r.y);
    return r.w > 0 && r.h > 0;
}

PointerSeen pointerNow() {
    if (!MouseDevice::pointerShown()) return {};
    const MouseReading at = MouseDevice::position();
    return PointerSeen{true, at.x, at.y};
}

// The arrow goes into the presented frame only: the graphics layer's screen
// never holds it, so nothing the program reads or saves of the screen changes.
// Calls put(x, y, colour) for each of its pixels on the screen, in the
// frame's colours 16 and 17.
template <typename Put> void eachArrowPixel(Put put) {
    const HostWindowState& s = state();
    const PointerSeen& p = s.pointer;
    if (!p.shown) return;
    for (int row = 0; row < MousePointer::height; ++row) {
        const int y = p.y + row;
        if (y < 0 || y >= s.lines) continue;
        for (int column = 0; column < MousePointer::width; ++column) {
            const int x = p.x + column;
            if (x < 0 || x >= 640) continue;
            const MousePointer::Pixel pixel = MousePointer::at(column, row);
            if (pixel != MousePointer::Pixel::Clear)
                put(x, y,
                    pixel == MousePointer::Pixel::Outline ? FrameChanges::pointerOutline
                                                          : FrameChanges::pointerFill);
        }
    }
}

void composeFrame(std::vector<std::uint8_t>& frame) {
    const std::size_t size = static_cast<std::size_t>(640) * state().lines;
    frame.assign(Graphics::pixels(), Graphics::pixels() + size);
    eachArrowPixel([&](int x, int y, std::uint8_t colour) {
        frame[static_cast<std::size_t>(y) * 640 + x] = colour;
    });
}

// The surface to draw into: the window's own when its pixels are 32 bits
// wide, else a 32-bit shadow blitted onto it. A new surface (the window
// changed size) is drawn whole.
SDL_Surface* target() {
    HostWindowState& s = state();
    SDL_Surface* surface = SDL_GetWindowSurface(s.window);
    if (!surface) return nullptr;
    if (surface != s.surface || surface->w != s.surfaceW || surface->h != s.surfaceH) {
        s.surfaceW = surface->w;
        s.surfaceH = surface->h;
        s.surface = surface;
        if (s.shadow) SDL_FreeSurface(s.shadow);
        s.shadow = nullptr;
        if (surface->format->BytesPerPixel != 4)
            s.shadow = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                      SDL_PIXELFORMAT_RGB888);
        layOut(surface->w, surface->h);
        s.coloursStale = true; // the pixel format may differ
        s.changes.forget();
    }
    SDL_Surface* drawn = s.shadow ? s.shadow : surface;
    std::array<std::uint32_t, 16> palette;
    for (int c = 0; c < 16; ++c)
        palette[c] = Graphics::rgbOf(c);
    if (palette != s.palette || s.coloursStale) {
        s.coloursStale = false;
        s.palette = palette;
        for (int c = 0; c < 16; ++c)
            s.colours[c] = SDL_MapRGB(drawn->format, (palette[c] >> 16) & 0xFF,
                                      (palette[c] >> 8) & 0xFF, palette[c] & 0xFF);
        s.colours[FrameChanges::pointerOutline] = SDL_MapRGB(drawn->format, 0, 0, 0);
        s.colours[FrameChanges::pointerFill] = SDL_MapRGB(drawn->format, 255, 255, 255);
        s.rows.setColours(s.colours);
        s.changes.forget();
    }
    return drawn;
}

// One rectangle of the screen, each pixel a shown x shown block: the first
// line of each block converted, the others copied from it.
void drawRect(SDL_Surface* drawn, const std::uint8_t* frame, const FrameRect& r) {
    const HostWindowState& s = state();
    const int f = s.shown;
    auto* base = static_cast<std::uint8_t*>(drawn->pixels);
    const std::size_t bytes = static_cast<std::size_t>(r.w) * f * 4;
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint8_t* line = base + static_cast<std::ptrdiff_t>(s.offsetY + y * f) * drawn->pitch +
                             static_cast<std::ptrdiff_t>(s.offsetX + r.x * f) * 4;
        auto* out = reinterpret_cast<std::uint32_t*>(line);
        const std::uint8_t* in = frame + static_cast<std::size_t>(y) * 640 + r.x;
        s.rows.convert(in, r.w, f, out);
        for (int k = 1; k < f; ++k)
            std::memcpy(line + static_cast<std::ptrdiff_t>(k) * drawn->pitch, line, bytes);
    }
}

// The arrow's pixels straight onto the window, each a shown x shown block.
void drawArrow(SDL_Surface* drawn) {
    const HostWindowState& s = state();
    eachArrowPixel([&](int x, int y, std::uint8_t colour) {
        FrameRect pixel{x, y, 1, 1};
        if (!visiblePart(drawn, pixel)) return;
        SDL_Rect block{s.offsetX + x * s.shown, s.offsetY + y * s.shown, s.shown, s.shown};
        SDL_FillRect(drawn, &block, s.colours[colour]);
    });
}

// Sends the window only what changed since the last frame: a caret blink
// or a blanker step costs its own few tiles, not a whole frame. A whole
// frame after one that was kept (the first, or after a change of size or
// colours) is drawn straight from the screen: the copy to compare with is
// made by the frame after it, so that start-up pays for no copy it does
// not use.
void present() {
    HostWindowState& s = state();
    SDL_Surface* drawn = target();
    if (!drawn) return;
    const bool whole = !s.changes.known();
    const bool straight = whole && !s.unkept;
    s.unkept = straight;
    if (!straight) composeFrame(s.changes.next());
    // Borders (full screen) are black; a screen that fills the window has none.
    const bool borders = s.offsetX > 0 || s.offsetY > 0 || drawn->w != 640 * s.shown ||
                         drawn->h != s.lines * s.shown;
    if (whole && borders) SDL_FillRect(drawn, nullptr, s.colours[FrameChanges::pointerOutline]);
    const std::vector<FrameRect> all{{0, 0, 640, s.lines}};
    const std::vector<FrameRect>& rects = straight ? all : s.changes.compare(640, s.lines);
    if (rects.empty()) return;
    const std::uint8_t* shownFrame = straight ? Graphics::pixels() : s.changes.last().data();
    if (SDL_MUSTLOCK(drawn)) SDL_LockSurface(drawn);
    s.updated.clear();
    for (FrameRect r : rects) {
        if (!visiblePart(drawn, r)) continue;
        drawRect(drawn, shownFrame, r);
        s.updated.push_back(
            {s.offsetX + r.x * s.shown, s.offsetY + r.y * s.shown, r.w * s.shown, r.h * s.shown});
    }
    if (SDL_MUSTLOCK(drawn)) SDL_UnlockSurface(drawn);
    if (straight) drawArrow(drawn);
    if (whole) s.updated.assign(1, SDL_Rect{0, 0, drawn->w, drawn->h});
    if (s.shadow)
        for (SDL_Rect r : s.updated)
            SDL_BlitSurface(s.shadow, &r, s.surface, &r);
    SDL_UpdateWindowSurfaceRects(s.window, s.updated.data(), static_cast<int>(s.updated.size()));
    s.everShown = true;
}

// Without a window manager the window is made borderless and laid over the
// whole display by the program itself, and put back afterwards.
bool layOverDisplay(bool wanted) {
    HostWindowState& s = state();
    SDL_Rect bounds{s.kioskPlace.x, s.kioskPlace.y, 640 * s.scale, s.lines * s.scale};
    if (wanted) {
        const int display = std::max(0, SDL_GetWindowDisplayIndex(s.window));
        if (SDL_GetDisplayBounds(display, &bounds) != 0) return false;
        SDL_GetWindowPosition(s.window, &s.kioskPlace.x, &s.kioskPlace.y);
    }
    SDL_SetWindowBordered(s.window, wanted ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowSize(s.window, bounds.w, bounds.h);
    SDL_SetWindowPosition(s.window, bounds.x, bounds.y);
    s.kiosk = wanted;
    return true;
}

// Full screen is asked of the window system the way a desktop's own
// programs ask (the desktop's full screen, no change of video mode): the
// window manager then knows the window covers the display, and it puts the
// window back where it was afterwards.
void setFullScreen(bool wanted) {
    HostWindowState& s = state();
    if (!s.window) return;
    const bool byProgram = wanted ? !WindowManager::present(s.window) : s.kiosk;
    const bool done =
        byProgram
            ? layOverDisplay(wanted)
            : SDL_SetWindowFullscreen(s.window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
    if (!done) {
        std::fprintf(stderr, "Tovandel: no full screen: %s\n", SDL_GetError());
        return;
    }
    s.fullScreen = wanted;
    // The desk that comes back after a program opens the way this one was.
    Dos::setSharedNote(windowNote, wanted ? "full" : "");
    Dos::saveSharedState();
    if (wanted) SDL_RaiseWindow(s.window);
    s.surface = nullptr; // laid out again on the next frame
    s.waiting = true;
}
} // namespace

bool HostWindow::follow() {
    HostWindowState& s = state();
    bool graphics = Graphics::isOpen();
    if (graphics && s.window && Graphics::height() != s.lines) close(); // adapter changed
    if (graphics && !s.window)
        return open(fullScreenAsked() || Dos::sharedNote(windowNote) == "full");
    if (!graphics && s.window) close();
    return true;
}

bool HostWindow::isOpen() {
    return state().window != nullptr;
}

void HostWindow::close() {
    HostWindowState& s = state();
    if (s.shadow) SDL_FreeSurface(s.shadow);
    if (s.window) SDL_DestroyWindow(s.window); // its surface goes with it
    s.shadow = nullptr;
    s.surface = nullptr;
    s.window = nullptr;
    s.waiting = false;
    s.fullScreen = false;
    s.kiosk = false;
    s.pointer = {};
    s.unkept = false;
}

void HostWindow::presentIfDue() {
    HostWindowState& s = state();
    if (!s.window) return;
    if (s.lastPresent) dress();
    if (Graphics::isOpen() && Graphics::takeDirty()) s.waiting = true;
    const PointerSeen pointer = pointerNow();
    if (!(pointer == s.pointer)) {
        s.pointer = pointer;
        s.waiting = true;
    }
    if (!s.waiting) return;
    const std::uint64_t now = SDL_GetTicks64();
    if (msUntilDue(s, now) > 0) return;
    present();
    s.lastPresent = now;
    s.waiting = false;
}

void HostWindow::presentIfNew() {
    if (state().window && !state().lastPresent) presentIfDue();
}

bool HostWindow::shownOnce() {
    return state().everShown;
}

// The driver's arrow stands for the system's pointer. Hidden once the first
// frame is shown: the system's pointer theme is looked up for the hidden
// one (a few dozen files), which no frame needs.
void HostWindow::hideSystemPointer() {
    SDL_ShowCursor(SDL_DISABLE);
}

void HostWindow::flush() {
    HostWindowState& s = state();
    if (!s.window) return;
    if (Graphics::isOpen() && Graphics::takeDirty()) s.waiting = true;
    if (!s.waiting) return;
    present();
    s.lastPresent = SDL_GetTicks64();
    s.waiting = false;
}

int HostWindow::msUntilPresent() {
    HostWindowState& s = state();
    if (!s.window || !s.waiting) return -1;
    return static_cast<int>(msUntilDue(s, SDL_GetTicks64()));
}

void HostWindow::resized() {
    state().surface = nullptr; // laid out again on the next frame
    invalidate();
}

bool HostWindow::fullScreen() {
    return state().fullScreen;
}

void HostWindow::invalidate() {
    state().changes.forget();
    state().waiting = true;
}

int HostWindow::scale() {
    return state().scale;
}

int HostWindow::screenX(int windowX) {
    const HostWindowState& s = state();
    return (windowX - s.offsetX) / std::max(1, s.shown);
}

int HostWindow::screenY(int windowY) {
    const HostWindowState& s = state();
    return (windowY - s.offsetY) / std::max(1, s.shown);
}

bool HostWindow::takeKey(std::int32_t key, std::uint16_t modifiers) {
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (!enter || !(modifiers & KMOD_ALT) || (modifiers & (KMOD_CTRL | KMOD_SHIFT))) return false;
    setFullScreen(!state().fullScreen);
    return true;
}
