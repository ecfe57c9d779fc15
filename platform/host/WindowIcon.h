#pragma once
// Tovandel's own picture: a small desk window with four icon buttons, shown
// as the window's icon and installed for the desktop's program menus.

#include "platform/host/SdlImages.h"

#include <string>

class WindowIcon {
  public:
    static constexpr int size = 32;
    // The picture in 0xRRGGBB pixels, size x size.
    static RgbImage image();
    // Writes it as a PNG file (host path). True on success.
    static bool savePng(const std::string& hostPath);
};
