#pragma once
// The driver's own pointer: the arrow it shows while the program has the
// pointer shown. The host draws it over each frame it presents, never into
// the graphics layer's screen, so the program's pixels under it stay intact.

#include <cstdint>

class MousePointer {
  public:
    static constexpr int width = 11;
    static constexpr int height = 16;

    enum class Pixel : std::uint8_t { Clear, Outline, Fill };

    // The arrow's pixel at (column, row) from its tip, the hot spot; Clear
    // outside the shape.
    static Pixel at(int column, int row);
};
