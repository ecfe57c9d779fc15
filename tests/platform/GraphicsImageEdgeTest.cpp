#include "RasterFixture.h"

#include <vector>

namespace {

class GraphicsImageEdge : public RasterFixture {};

// A rectangle reaching over every edge of the screen keeps its off-screen
// pixels as 0 and its on-screen pixels in place, row by row.
TEST_F(GraphicsImageEdge, ACaptureOverTheEdgesKeepsOffScreenPixelsBlack) {
    for (int y = 0; y < Graphics::height(); ++y)
        for (int x = 0; x < 640; ++x)
            Graphics::putPixel(x, y, 1 + (x + 3 * y) % 15);
    const int left = -3, top = -2, right = 642, bottom = Graphics::maxY() + 4;
    const int w = right - left + 1;
    std::vector<std::uint8_t> block(Graphics::imageSize(left, top, right, bottom));
    Graphics::getImage(left, top, right, bottom, block.data());
    const std::uint8_t* pixels = block.data() + 4;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool on = x >= 0 && x < 640 && y >= 0 && y < Graphics::height();
            ASSERT_EQ(pixels[(y - top) * w + (x - left)], on ? at(x, y) : 0) << x << "," << y;
        }

    // Put back one pixel to the right and down: the screen shifts by one.
    const auto before = snapshot();
    Graphics::putImage(left + 1, top + 1, block.data(), CopyPut);
    EXPECT_EQ(at(1, 1), before[0]);
    EXPECT_EQ(at(639, 100), before[99 * 640 + 638]);
    EXPECT_EQ(at(0, 5), 0); // the captured off-screen column
}

// Colours in a block count by their low four bits, copied or exclusive-ored.
TEST_F(GraphicsImageEdge, PutMasksColoursToFourBits) {
    std::vector<std::uint8_t> block = {3, 0, 1, 0, 0x1F, 0x27, 0xF0};
    Graphics::putPixel(11, 5, 6);
    Graphics::putImage(10, 5, block.data(), CopyPut);
    EXPECT_EQ(at(10, 5), 15);
    EXPECT_EQ(at(11, 5), 7);
    EXPECT_EQ(at(12, 5), 0);
    Graphics::putImage(10, 5, block.data(), XorPut);
    EXPECT_EQ(at(10, 5), 0);
    EXPECT_EQ(at(11, 5), 0);
}

} // namespace
