#pragma once
// The colour table of a 16-colour Windows icon, turned into desk colour
// numbers. A table of the standard 16 colours (in any order, in the 128/192
// shades of the Windows palette or the 85/170 ones of the desk) maps each
// colour to its place in the standard order, so an icon in the desk's own
// order keeps its numbers; any other colour takes the nearest desk colour.

#include <array>
#include <cstdint>

class IconColourTable {
  public:
    using Table = std::array<std::uint32_t, 16>; // 0xRRGGBB of the stored numbers
    using Mapping = std::array<std::uint8_t, 16>;

    static Mapping map(const Table& table);
    static int colourOf(std::uint32_t rgb);
};
