/*
 * Checks the basic rectangle: hit testing, background fill and the rule that setters alone leave
 * the screen untouched. Position plus size gives the last pixel that still belongs to the view,
 * for hits and for painting alike.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/GraphicsFixture.h"
#include "ui/View.h"

namespace {

class ViewTest : public GraphicsFixture {};

// Returns a raw pointer that the caller owns; the tests wrap it in a unique_ptr at once.
View* makeView(int x, int y, int w, int h, int colour) {
    auto* v = new View;
    v->setPosition(x, y);
    v->setSize(w, h);
    v->setFill(SolidFill, colour);
    return v;
}

TEST(ViewContains, IncludesAllFourEdges) {
    std::unique_ptr<View> v(makeView(10, 10, 20, 20, 8));
    struct Case {
        int px, py, inside;
    } cases[] = {
        {10, 10, 1}, {30, 30, 1}, {10, 30, 1}, {30, 10, 1}, {20, 20, 1},
        {31, 30, 0}, {30, 31, 0}, {9, 20, 0},  {20, 9, 0},  {-5, -5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(v->contains(c.px, c.py), c.inside) << c.px << "," << c.py;
}

TEST_F(ViewTest, BackgroundFillsTheRectangleWithBothCorners) {
    std::unique_ptr<View> v(makeView(100, 50, 40, 20, 12));
    v->draw();
    EXPECT_EQ(pixel(100, 50), 12);
    EXPECT_EQ(pixel(140, 70), 12);
    // A width of 40 covers 41 columns, 100 to 140, so 141 is the first one outside.
    EXPECT_EQ(pixel(141, 70), 0);
    EXPECT_EQ(pixel(140, 71), 0);
    EXPECT_EQ(pixel(99, 50), 0);
}

TEST_F(ViewTest, SetMarkedAndFillWaitForTheNextDraw) {
    std::unique_ptr<View> v(makeView(100, 50, 40, 20, 12));
    v->draw();
    // A copy of the screen shows that nothing at all was redrawn, not just one sampled pixel.
    const auto before = screen();
    v->setMarked(1);
    v->setFill(SolidFill, 3);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(v->isMarked(), 1);
    v->draw();
    EXPECT_EQ(pixel(120, 60), 3);
}

} // namespace
