#pragma once
// Opens the bare graphics layer (no desk palette) on a fresh VGA (or EGA)
// card of the test's own and gives short ways to look at the screen.

#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsMachine.h"

#include <gtest/gtest.h>

struct InkBox {
    int left = 100000, top = 100000, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class RasterFixture : public ::testing::Test {
  protected:
    void open(Adapter adapter = Adapter::Vga, int driver = DetectDriver, int mode = 0) {
        Graphics::setAdapter(adapter);
        Graphics::init(driver, mode, "");
        ASSERT_EQ(Graphics::result(), GrOk);
    }
    void SetUp() override { open(); }
    // A card of the test's own, closed and gone with the test.
    GraphicsMachine card;

    static int at(int x, int y) { return Graphics::pixels()[y * 640 + x]; }
    static std::vector<std::uint8_t> snapshot() {
        const std::uint8_t* p = Graphics::pixels();
        return {p, p + 640 * Graphics::height()};
    }
    // The box of every pixel not of the given colour.
    static InkBox ink(int background = 0) {
        InkBox box;
        for (int y = 0; y < Graphics::height(); ++y)
            for (int x = 0; x < 640; ++x)
                if (at(x, y) != background) {
                    box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
    static int count(int colour) {
        int n = 0;
        for (std::uint8_t p : snapshot())
            n += p == colour;
        return n;
    }
};
