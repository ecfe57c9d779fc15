/*
 * Checks how window frames and title bars are painted, by sampling single pixels and by measuring
 * the area a colour covers. A frame draws its border first inside its edge and places the title
 * bar seven pixels in, even when the border is dropped for a full-screen frame. Title text is
 * measured by its colour, which tells the small font from the large one and shows whether the
 * title is centred.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "support/GraphicsFixture.h"
#include "support/RecordingDialog.h"
#include "support/Screenshot.h"
#include "ui/TitleBar.h"
#include "ui/WindowFrame.h"

namespace {

class WindowFrameTest : public GraphicsFixture {
  protected:
    // Starts inverted, so the first matching pixel sets all four sides, and left stays greater
    // than right when none matched.
    struct Extent {
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        int rows() const { return bottom - top + 1; }
    };
    // Where the pixels of a colour lie inside a rectangle.
    static Extent extentOf(int colour, int left, int top, int right, int bottom) {
        Extent e;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (pixel(x, y) == colour)
                    e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x),
                         std::max(e.bottom, y)};
        return e;
    }
};

TEST_F(WindowFrameTest, ADialogHasARaisedFrameAndATitleBarSevenPixelsIn) {
    // The frame runs from (100, 100) to (400, 300) inclusive, which puts the bar at x = 107 to 393
    // and y = 107 to 132.
    RecordingDialog d(100, 100, 300, 200, "Options");
    d.draw();
    screenshot::save("dialog-frame");
    struct Expect {
        const char* where;
        int x, y, colour;
    } expected[] = {
        {"outline top-left", 100, 100, 0},
        {"outline bottom-right", 400, 300, 0},
        {"light", 101, 150, 15},
        {"shadow", 399, 150, 7},
        {"shadow below", 250, 298, 7},
        {"face", 104, 290, 8},
        {"face right of bar", 394, 110, 8},
        {"bar outline", 107, 107, 0},
        {"bar outline right", 393, 120, 0},
        {"bar outline bottom", 200, 132, 0},
        {"bar", 108, 108, 4},
        {"bar", 392, 131, 4},
        {"face below bar", 200, 133, 8},
        {"face left of bar", 106, 120, 8},
    };
    for (const auto& e : expected)
        EXPECT_EQ(pixel(e.x, e.y), e.colour) << e.where;
    d.close();
}

TEST_F(WindowFrameTest, OnlyAFrameCoveringTheWholeScreenGoesWithoutBorder) {
    // Full screen depends on the adapter: a width of 639 needs a height of 479 on VGA but 349 on
    // EGA. Matching only one dimension keeps the border.
    struct Case {
        Adapter adapter;
        int width, height;
        bool border;
    } cases[] = {
        {Adapter::Vga, 639, 479, false},
        {Adapter::Ega, 639, 349, false},
        {Adapter::Vga, 639, 300, true},
        {Adapter::Vga, 600, 479, true},
    };
    for (const auto& k : cases) {
        openScreen(k.adapter);
        WindowFrame frame(0, 0, k.width, k.height, 6, SolidFill, 50, "Desk", 4, 15);
        frame.draw();
        const int r = k.width, b = k.height;
        // Outline, light and shadow are tested together, so a bordered frame must show all three.
        EXPECT_EQ(pixel(0, 0) == 0 && pixel(1, 200) == 15 && pixel(r - 1, 200) == 7, k.border)
            << k.width << "x" << k.height;
        if (!k.border) {
            EXPECT_EQ(pixel(0, 0), 6);
            EXPECT_EQ(pixel(r, b), 6);
            EXPECT_EQ(pixel(1, 200), 6);
        }
        EXPECT_EQ(pixel(7, 7), 0) << "title bar outline";
        EXPECT_EQ(pixel(r - 7, 7), 0) << "title bar right end";
        EXPECT_EQ(pixel(r - 6, 8), 6);
    }
    screenshot::save("frame-fullscreen-ega");
}

TEST_F(WindowFrameTest, ATallTitleBarWritesInTheLargeFontAndAnyOtherInTheSmall) {
    struct Case {
        int titleHeight;
        int centreY; // of the text, from the bar's top
        int minRows, maxRows;
    } cases[] = {{25, 14, 6, 8}, {50, 21, 16, 45}, {49, 14, 6, 8}};
    // Heights 49 and 50 pin the switch to the large font: 49 still gives 6 to 8 rows of text, 50
    // at least 16.
    for (const auto& k : cases) {
        // Without clearing, white pixels of the previous title would be measured too.
        Graphics::clearDevice();
        TitleBar bar(100, 100, 300, k.titleHeight, 4, "Tovandel", 4, 15);
        bar.draw();
        const int top = 107, bottom = 107 + k.titleHeight;
        const Extent text = extentOf(15, 108, top + 1, 392, bottom - 1);
        // Must come before rows(): with no pixel found, subtracting the extreme starting values
        // would overflow int.
        ASSERT_LE(text.left, text.right) << "no title drawn at height " << k.titleHeight;
        EXPECT_GE(text.rows(), k.minRows) << k.titleHeight;
        EXPECT_LE(text.rows(), k.maxRows) << k.titleHeight;
        EXPECT_NEAR((text.top + text.bottom) / 2.0, top + k.centreY, 5) << k.titleHeight;
        // The bar is 14 pixels narrower than the given 300, so its middle lies at 107 + 143 = 250.
        EXPECT_NEAR((text.left + text.right) / 2.0, 107 + 286 / 2, 3) << k.titleHeight;
        if (k.titleHeight == 50) screenshot::save("titlebar-tall");
    }
}

TEST_F(WindowFrameTest, TitleIsCutToTwentyNineCharactersAndColoursCanChange) {
    WindowFrame frame(100, 100, 400, 200, 8, SolidFill, 25, std::string(40, 'T'), 4, 15);
    EXPECT_EQ(frame.titleBar()->text(), std::string(29, 'T'));
    frame.setTitle("Main");
    frame.setTitleBarColour(1);
    frame.setTitleTextColour(11);
    frame.draw();
    EXPECT_EQ(frame.titleBar()->text(), "Main");
    EXPECT_EQ(pixel(110, 110), 1);
    // Searches only inside the bar's outline; the bar spans 107 to 493, so its middle is 300.
    const Extent text = extentOf(11, 108, 108, 492, 131);
    EXPECT_NEAR((text.left + text.right) / 2.0, 300, 3);
    EXPECT_EQ(text.right - text.left + 1 <= 32, true); // four 8-pixel letters
}

} // namespace
