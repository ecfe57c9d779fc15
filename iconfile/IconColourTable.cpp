#include "iconfile/IconColourTable.h"

#include "iconfile/IconPalette.h"

namespace {

// The standard 16 colours in the desk's order, as the Windows palette and as
// an EGA-style palette (the desk's own colours on an EGA screen) spell them.
constexpr IconColourTable::Table windowsColours{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr IconColourTable::Table egaColours{
    0x000000, 0xAA0000, 0x00AA00, 0xAAAA00, 0x0000AA, 0xAA00AA, 0x00AAAA, 0x555555,
    0xAAAAAA, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

int placeIn(const IconColourTable::Table& colours, std::uint32_t rgb) {
    for (int n = 0; n < 16; ++n)
        if (colours[n] == rgb) return n;
    return -1;
}

} // namespace

int IconColourTable::colourOf(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    for (const Table* known : {&windowsColours, &egaColours, &IconPalette::rgb()})
        if (const int n = placeIn(*known, rgb); n >= 0) return n;
    return ErrorDiffusion::nearest(static_cast<int>(rgb >> 16 & 0xFF),
                                   static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF),
                                   IconPalette::rgb());
}

IconColourTable::Mapping IconColourTable::map(const Table& table) {
    Mapping mapping{};
    for (int n = 0; n < 16; ++n)
        mapping[n] = static_cast<std::uint8_t>(colourOf(table[n]));
    return mapping;
}
