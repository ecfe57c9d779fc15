#pragma once
// A 32 x 32 picture of an icon: colour numbers 0 to 15, indexed [x][y]. The
// icon painter edits one (the desk's session keeps it between openings) and
// the icon files are read into and saved from one.

#include <array>
#include <cstdint>

using IconPixels = std::array<std::array<std::int16_t, 32>, 32>;

// Every pixel in that colour (its low four bits).
void fillPixels(IconPixels& pixels, std::int16_t colour);
