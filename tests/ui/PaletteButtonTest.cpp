/*
 * Checks the focus frame around a colour swatch by painting a known background, drawing the
 * button, switching its focus and sampling pixels on both sides of its edge.
 */
#include <gtest/gtest.h>

#include "support/ControlScreen.h"
#include "ui/PaletteButton.h"

using controlscreen::pixel;

namespace {

// With the cursor mark, focus draws colour 1 and its loss colour 8; without it neither call
// touches the background.
struct FocusCase {
    int cursorMark;
    int on;
    int frameColour; // expected at both frame rings; 6 = untouched background
};

class PaletteButtonTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(PaletteButtonTest, FocusFrameOneAndTwoPixelsOutside) {
    controlscreen::openVga();
    controlscreen::resetDesk();
    Graphics::setFillStyle(SolidFill, 6);
    Graphics::bar(0, 0, 639, 479);
    const FocusCase c = GetParam();
    PaletteButton swatch(100, 100, 50, 25, 11, 1011, c.cursorMark == 1);
    swatch.draw();
    swatch.showFocus(c.on);
    // The swatch spans x = 100 to 150, so the rings lie at 99 and 98 on the left and the outer one
    // at 152 on the right.
    EXPECT_EQ(pixel(99, 110), c.frameColour);
    EXPECT_EQ(pixel(98, 110), c.frameColour);
    EXPECT_EQ(pixel(120, 127), c.frameColour);
    EXPECT_EQ(pixel(152, 110), c.frameColour);
    EXPECT_EQ(pixel(97, 110), 6);
    EXPECT_EQ(pixel(100, 110), 0); // the button's own outline stays
    EXPECT_EQ(swatch.mouseButton(0, 110, 110), 1011);
}

INSTANTIATE_TEST_SUITE_P(CursorOption, PaletteButtonTest,
                         ::testing::Values(FocusCase{1, 1, 1}, FocusCase{1, 0, 8},
                                           FocusCase{0, 1, 6}, FocusCase{0, 0, 6}));

} // namespace
