#pragma once
// A 640 x 480 screen with the desk's palette for tests that look at drawn
// controls, fresh desk state for each test, and a screenshot writer.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/DeskState.h"
#include "platform/graphics/Graphics.h"
#include "support/Screenshot.h"
#include "support/TestDesk.h"
#include "ui/GraphicsScreen.h"
#include "ui/WindowStack.h"

namespace controlscreen {

// Graphics started as the desk starts them, on a VGA card: the desk's
// palette and greys, the screen cleared.
// The screen stays open to the program's end, as the desk's does: it is not
// destroyed at exit, when the graphics card it would close (the test
// program's main owns it) is already gone.
inline void openVga() {
    static GraphicsScreen* screen = nullptr;
    delete screen;
    screen = nullptr;
    Graphics::setAdapter(Adapter::Vga);
    screen = new GraphicsScreen(std::vector<std::string>{"tovandel", "V"});
    Graphics::setWriteMode(CopyPut);
}

inline void resetDesk() {
    testDeskState() = DeskState{};
    testDeskState().settings = DeskSettings{};
    topWindow() = nullptr;
    pendingDeletion().clear();
}

inline int pixel(int x, int y) {
    return Graphics::getPixel(x, y);
}

// Counts the pixels of one colour in a rectangle (corners inclusive).
inline int countColour(int left, int top, int right, int bottom, int colour) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            n += Graphics::getPixel(x, y) == colour;
    return n;
}

// Writes the screen as PNG (through a PPM and ImageMagick); true on success.
inline bool saveScreenshot(const std::string& pngPath) {
    const std::string ppm = pngPath + ".ppm";
    if (!screenshot::writePpm(ppm)) return false;
    const std::string cmd = "convert '" + ppm + "' '" + pngPath + "' 2>/dev/null";
    const bool ok = std::system(cmd.c_str()) == 0;
    std::remove(ppm.c_str());
    return ok;
}

} // namespace controlscreen
