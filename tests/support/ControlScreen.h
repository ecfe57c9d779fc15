#pragma once
// A 640 x 480 screen with the desk's palette for tests that look at drawn
// controls, fresh desk state for each test, and a screenshot writer.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/DeskState.h"
#include "platform/graphics/Graphics.h"
#include "support/Screenshot.h"

namespace controlscreen {

// The desk's colour order over the EGA palette, with the two VGA greys.
inline void installDeskPalette() {
    static constexpr int values[16] = {0, 4, 2, 6, 1, 5, 3, 56, 7, 60, 58, 62, 57, 61, 59, 63};
    for (int c = 0; c < 16; ++c)
        Graphics::setPalette(c, values[c]);
    Graphics::setRgbPalette(56, 31, 31, 31);
    Graphics::setRgbPalette(7, 46, 46, 46);
}

inline void openVga() {
    Graphics::setAdapter(Adapter::Vga);
    int driver = VgaDriver, mode = VgaHigh;
    Graphics::init(driver, mode, "");
    Graphics::result();
    installDeskPalette();
    Graphics::clearDevice();
    Graphics::setWriteMode(CopyPut);
}

inline void resetDesk() {
    deskState() = DeskState{};
    deskSettings() = DeskSettings{};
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
