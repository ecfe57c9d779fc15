#pragma once
// The colour hardware: 16 palette registers holding 6-bit EGA values and,
// on a VGA card, the 256-entry DAC that turns each value into 6-bit RGB.

#include <array>
#include <cstdint>

class Palette {
  public:
    Palette() { reset(); }
    // The state a mode switch leaves: the EGA default palette, and DAC
    // register v showing the colour of EGA value v.
    void reset();
    void setEntry(int colour, int value); // low four bits of colour, six of value
    int entry(int colour) const;
    void setDac(int reg, int red, int green, int blue);
    // 0xRRGGBB of a colour number; withDac: the card is a VGA, whose DAC
    // stands between the palette value and the screen.
    std::uint32_t rgbOf(int colour, bool withDac) const;

    // One 6-bit channel of an EGA value: primary bit (weight 42) at `shift`,
    // secondary bit (weight 21) three places higher.
    static int egaChannel(int value, int shift);
    static int to8Bit(int sixBit);

  private:
    std::array<std::uint8_t, 16> entries_{};
    std::array<std::array<std::uint8_t, 3>, 256> dac_{};
};
