#pragma once
// Puts a decoded picture on the 16-colour screen in the colours the palette
// shows now, dithered by error diffusion so that a photograph or a gradient
// keeps its shades; what falls outside the screen is cut off. The last
// picture drawn is kept in screen colours, so redrawing the desk behind it
// does not work it out again.

#include <cstdint>

struct RgbImage;

class PcxPainter {
  public:
    // generation: changes whenever the picture behind `image` does.
    static void paint(const RgbImage& image, int left, int top, std::uint64_t generation = 0);
};
