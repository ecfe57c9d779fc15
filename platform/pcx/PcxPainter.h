#pragma once
// Puts a decoded picture on the 16-colour screen: every pixel becomes the
// nearest of the colours the palette shows now; what falls outside the
// screen is cut off.

#include <cstdint>

struct RgbImage;

class PcxPainter {
  public:
    static void paint(const RgbImage& image, int left, int top);
    // The colour number (0-15) whose current colour lies nearest to rgb;
    // the lowest number wins a tie.
    static int nearestColour(std::uint32_t rgb, const std::uint32_t (&palette)[16]);
};
