// Screen rows become window pixels alike whichever way they go: sixteen at
// a time through the byte shuffle, or one by one where the arrow's colours
// are, at the row's ragged end, or at factors the shuffle does not do.

#include "platform/host/PixelRows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(PixelRows, EveryColourLandsWhereItBelongsAtEveryFactor) {
    std::array<std::uint32_t, PixelRows::colourCount> colours{};
    for (int c = 0; c < PixelRows::colourCount; ++c)
        colours[c] = 0x01020304u * std::uint32_t(c + 1) ^ 0xA5000000u; // four different bytes
    PixelRows rows;
    rows.setColours(colours);
    std::mt19937 random(17);
    // Lengths around the blocks of sixteen; rows with and without the arrow.
    for (const int count : {0, 1, 15, 16, 17, 31, 32, 33, 47, 640})
        for (const int arrowAt : {-1, 0, 15, 16, 20, count - 1}) {
            std::vector<std::uint8_t> in(static_cast<std::size_t>(count));
            for (std::uint8_t& c : in)
                c = std::uint8_t(random() % 16);
            if (arrowAt >= 0 && arrowAt < count) in[std::size_t(arrowAt)] = 16 + arrowAt % 2;
            for (const int factor : {1, 2, 3}) {
                std::vector<std::uint32_t> out(static_cast<std::size_t>(count * factor) + 1, 7);
                rows.convert(in.data(), count, factor, out.data());
                int wrong = 0;
                for (int x = 0; x < count * factor; ++x)
                    wrong += out[std::size_t(x)] != colours[in[std::size_t(x / factor)]];
                EXPECT_EQ(wrong, 0)
                    << count << " pixels, arrow at " << arrowAt << ", factor " << factor;
                EXPECT_EQ(out.back(), 7u) << "nothing written past the row";
            }
        }
}

} // namespace
