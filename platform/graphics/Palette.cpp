/*
 * Turns a colour number into the RGB value shown on the screen. The number picks a palette
 * register, whose 6-bit value is either split straight into channels or, with a DAC, used as an
 * index into dac_; the channels are then scaled to 8 bits.
 */
#include "platform/graphics/Palette.h"

namespace {
constexpr std::array<std::uint8_t, 16> defaultEntries = {0,  1,  2,  3,  4,  5,  20, 7,
                                                         56, 57, 58, 59, 60, 61, 62, 63};
constexpr int redShift = 2, greenShift = 1, blueShift = 0;
} // namespace

void Palette::reset() {
    entries_ = defaultEntries;
    for (int reg = 0; reg < 256; ++reg) {
        // Registers beyond the 64 EGA values are unused by 16-colour modes.
        const int v = reg < 64 ? reg : 0;
        dac_[std::size_t(reg)] = {std::uint8_t(egaChannel(v, redShift)),
                                  std::uint8_t(egaChannel(v, greenShift)),
                                  std::uint8_t(egaChannel(v, blueShift))};
    }
}

void Palette::setEntry(int colour, int value) {
    entries_[std::size_t(colour & 15)] = std::uint8_t(value & 63);
}

int Palette::entry(int colour) const {
    return entries_[std::size_t(colour & 15)];
}

void Palette::setDac(int reg, int red, int green, int blue) {
    dac_[std::size_t(reg & 255)] = {std::uint8_t(red & 63), std::uint8_t(green & 63),
                                    std::uint8_t(blue & 63)};
}

int Palette::egaChannel(int value, int shift) {
    // Value 20 has bits 2 and 4 set, so red gets 42, green 21 and blue 0.
    return ((value >> shift) & 1) * 42 + ((value >> (shift + 3)) & 1) * 21;
}

int Palette::to8Bit(int sixBit) {
    // Adding 31 rounds to the nearest step: 21 gives 85, 42 gives 170 and 63 gives 255.
    return (sixBit * 255 + 31) / 63;
}

std::uint32_t Palette::rgbOf(int colour, bool withDac) const {
    const int value = entry(colour);
    int r = egaChannel(value, redShift), g = egaChannel(value, greenShift),
        b = egaChannel(value, blueShift);
    if (withDac) {
        const auto& rgb = dac_[std::size_t(value)];
        r = rgb[0], g = rgb[1], b = rgb[2];
    }
    return std::uint32_t(to8Bit(r)) << 16 | std::uint32_t(to8Bit(g)) << 8 |
           std::uint32_t(to8Bit(b));
}
