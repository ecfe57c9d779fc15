#pragma once
// Reduces a true-colour picture to 16 colours by Floyd-Steinberg error
// diffusion: each pixel takes the nearest colour and hands what it missed on
// to its neighbours not yet done, so that a shade between two colours comes
// out as a fine mix of both instead of a flat band. Rows run alternately left
// to right and right to left, which keeps diagonal streaks out. A pixel that
// is one of the 16 colours and gets no error keeps exactly that colour, so a
// picture already drawn in them comes through unchanged.

#include <array>
#include <cstdint>
#include <vector>

class ErrorDiffusion {
  public:
    using Colours = std::array<std::uint32_t, 16>; // 0xRRGGBB of colour numbers 0 to 15
    static constexpr std::int8_t free = -1;

    // pixels: 0xRRGGBB row by row. fixed: empty, or one entry per pixel: a
    // colour number 0 to 15 is taken as it stands and neither gets nor
    // spreads error (a transparent pixel drawn in the background colour);
    // `free` pixels are diffused. Returns one colour number per pixel.
    static std::vector<std::uint8_t> reduce(int width, int height,
                                            const std::vector<std::uint32_t>& pixels,
                                            const Colours& colours,
                                            const std::vector<std::int8_t>& fixed = {});
    // The colour number nearest to (red, green, blue); the lowest number wins a tie.
    static int nearest(int red, int green, int blue, const Colours& colours);
};
