#pragma once
// Rows of the 16-colour screen turned into window pixels: each colour number
// (0 to 17, the screen's 16 and then the arrow's 2) becomes its 32-bit window
// colour, each pixel `factor` times side by side. Sixteen pixels go at a
// time through a byte shuffle where the processor has one.

#include <array>
#include <cstdint>

class PixelRows {
  public:
    static constexpr int colourCount = 18;

    void setColours(const std::array<std::uint32_t, colourCount>& colours);
    // `count` colour numbers from `in` into count * factor pixels at `out`.
    void convert(const std::uint8_t* in, int count, int factor, std::uint32_t* out) const;

  private:
    // The pixels it did, from the first, sixteen at a time (0 without the
    // shuffle, or when the first sixteen hold an arrow colour).
    int convertShuffled(const std::uint8_t* in, int count, int factor, std::uint32_t* out) const;

    std::array<std::uint32_t, colourCount> colours_{};
    std::array<std::uint64_t, colourCount> doubled_{}; // each colour twice, for factor 2
    // Byte k of the window colour of each screen colour, for the shuffle.
    alignas(16) std::array<std::array<std::uint8_t, 16>, 4> bytes_{};
};
