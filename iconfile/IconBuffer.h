#pragma once
// The one 32 x 32 picture that the icon painter edits and the icon files are
// read into and saved from. Colour numbers 0 to 15, indexed [x][y].

#include <array>
#include <cstdint>

using IconPixels = std::array<std::array<std::int16_t, 32>, 32>;

class IconBuffer {
  public:
    static IconPixels& pixels();
    static void fill(std::int16_t colour);
};
