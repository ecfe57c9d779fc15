// The window shows the screen with the arrow over it after every present:
// the first frame goes straight from the screen to the window, the one
// after it is drawn whole and kept, and later ones send only their changes.

#include "platform/host/HostWindow.h"
#include "platform/graphics/Graphics.h"
#include "platform/mouse/MouseDevice.h"
#include "platform/mouse/MousePointer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

SDL_Window* deskWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

// The colour the window should show at a screen pixel: the arrow's where it
// lies, else the screen's.
std::uint32_t expectedAt(int x, int y, int pointerX, int pointerY) {
    const int column = x - pointerX, row = y - pointerY;
    if (column >= 0 && column < MousePointer::width && row >= 0 && row < MousePointer::height) {
        const MousePointer::Pixel pixel = MousePointer::at(column, row);
        if (pixel == MousePointer::Pixel::Outline) return 0x000000;
        if (pixel == MousePointer::Pixel::Fill) return 0xFFFFFF;
    }
    return Graphics::rgbOf(Graphics::pixels()[y * 640 + x]);
}

// Every window pixel of every screen pixel (factor by factor).
int wrongPixels(int factor, int pointerX, int pointerY) {
    SDL_Surface* surface = SDL_GetWindowSurface(deskWindow());
    if (!surface || surface->format->BytesPerPixel != 4) return -1;
    int wrong = 0;
    for (int wy = 0; wy < surface->h; ++wy)
        for (int wx = 0; wx < surface->w; ++wx) {
            const auto* row =
                static_cast<const std::uint8_t*>(surface->pixels) + wy * surface->pitch;
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[wx], surface->format, &r, &g, &b);
            const std::uint32_t shown = std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
            wrong += shown != expectedAt(wx / factor, wy / factor, pointerX, pointerY);
        }
    return wrong;
}

TEST(HostWindowFrames, EveryPresentShowsTheScreenWithTheArrow) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    MouseDevice::setInstalled(true);
    for (const int factor : {1, 2, 3}) {
        setenv("TOVANDEL_SCALE", std::to_string(factor).c_str(), 1);
        int driver = DetectDriver, mode = 0;
        Graphics::init(driver, mode, "");
        std::int16_t buttons = 0;
        MouseDevice::reset(&buttons);
        MouseDevice::showPointer();
        const struct {
            int barColour, left, top, pointerX, pointerY;
        } steps[] = {
            {3, 0, 0, 100, 60},      // the first frame, straight from the screen
            {12, 40, 30, 101, 61},   // the next, drawn whole and kept
            {9, 300, 200, 630, 470}, // then only the tiles that changed, the arrow cut off
            {9, 300, 200, 5, 5},     // the arrow alone moves
        };
        for (const auto& step : steps) {
            Graphics::setFillStyle(SolidFill, step.barColour);
            Graphics::bar(step.left, step.top, step.left + 98, step.top + 48);
            MouseDevice::setState(static_cast<std::int16_t>(step.pointerX),
                                  static_cast<std::int16_t>(step.pointerY), 0);
            ASSERT_TRUE(HostWindow::follow());
            SDL_Delay(20); // past the frame rate's limit, so the present is due
            HostWindow::presentIfDue();
            EXPECT_EQ(wrongPixels(factor, step.pointerX, step.pointerY), 0)
                << "factor " << factor << ", bar at " << step.left << ", arrow at "
                << step.pointerX;
        }
        MouseDevice::hidePointer();
        Graphics::close();
        HostWindow::follow();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("TOVANDEL_SCALE");
}

// A new window takes its first frame at once, however soon after the video
// started or after the last window's frame; the frame after it waits for
// the frame rate's limit.
TEST(HostWindowFrames, ANewWindowsFirstFrameIsNotHeldBack) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    MouseDevice::setInstalled(true);
    setenv("TOVANDEL_SCALE", "1", 1);
    for (const int barColour : {3, 12}) { // two windows, one after the other
        int driver = DetectDriver, mode = 0;
        Graphics::init(driver, mode, "");
        Graphics::setFillStyle(SolidFill, barColour);
        Graphics::bar(10, 10, 200, 100);
        ASSERT_TRUE(HostWindow::follow());
        const Uint64 drawn = SDL_GetTicks64();
        HostWindow::presentIfDue();
        EXPECT_EQ(wrongPixels(1, -100, -100), 0) << "the first frame of window " << barColour;
        Graphics::setFillStyle(SolidFill, 14);
        Graphics::bar(300, 200, 400, 300);
        HostWindow::presentIfDue();
        // The limit still holds the second frame (what the window shows was
        // settled by that present, before this look at the clock).
        if (SDL_GetTicks64() - drawn < 16) EXPECT_NE(wrongPixels(1, -100, -100), 0);
        Graphics::close();
        HostWindow::follow();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("TOVANDEL_SCALE");
}

} // namespace
