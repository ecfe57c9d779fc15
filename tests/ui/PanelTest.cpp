/*
 * Draws one small Panel and probes single pixels of its black outline, two border rings and face.
 * The raised look is the reference: pressing swaps light and shadow in both rings, while
 * drawPressed() alters the outer ring alone. The probe tables are shared, so a test states a whole
 * border by naming its light and shadow colours.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/GraphicsFixture.h"
#include "support/Screenshot.h"
#include "ui/Panel.h"

namespace {

// A panel at (10, 10) sized 40 x 30: right edge 50, bottom 40.
class PanelTest : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        panel = std::make_unique<Panel>();
        panel->setPosition(10, 10);
        // The far edges are inclusive, 10 + 40 = 50 and 10 + 30 = 40. From the outside in, x runs:
        // outline 10, outer ring 11, inner ring 12, face from 13, and the same inwards from 50.
        panel->setSize(40, 30);
        panel->setFill(SolidFill, 8);
        panel->setBorder(5, Panel::Raised);
    }

    struct Probe {
        const char* where;
        int x, y;
    };
    // Light (l) and shadow (s) places of the two rings, outline, face.
    static constexpr Probe light[] = {
        {"outer top", 30, 11},       {"outer left", 11, 25},        {"outer top-left", 11, 11},
        {"outer top-right", 49, 11}, {"outer bottom-left", 11, 39}, {"inner top", 30, 12},
        {"inner left", 12, 25},      {"inner top-right", 48, 12},   {"inner bottom-left", 12, 38},
    };
    // The top-right and bottom-left corners are missing here because they belong to the light
    // sides in both rings.
    static constexpr Probe shadow[] = {
        {"outer bottom", 30, 39}, {"outer right", 49, 25}, {"outer bottom-right", 49, 39},
        {"inner bottom", 30, 38}, {"inner right", 48, 25}, {"inner bottom-right", 48, 38},
    };
    static constexpr Probe outline[] = {
        {"top-left", 10, 10}, {"bottom-right", 50, 40}, {"top", 30, 10},
        {"left", 10, 25},     {"bottom", 30, 40},       {"right", 50, 25},
    };

    void expectBorder(int lightColour, int shadowColour) {
        for (const auto& p : light)
            EXPECT_EQ(pixel(p.x, p.y), lightColour) << p.where;
        for (const auto& p : shadow)
            EXPECT_EQ(pixel(p.x, p.y), shadowColour) << p.where;
        for (const auto& p : outline)
            EXPECT_EQ(pixel(p.x, p.y), 0) << "outline " << p.where;
        EXPECT_EQ(pixel(13, 13), 8) << "face";
        EXPECT_EQ(pixel(47, 37), 8) << "face";
        EXPECT_EQ(pixel(51, 41), 0) << "outside";
    }

    std::unique_ptr<Panel> panel;
};

TEST_F(PanelTest, RaisedBorderIsLightAboveAndShadowBelow) {
    panel->draw();
    expectBorder(15, 7);
    screenshot::save("panel-raised");
}

TEST_F(PanelTest, FlipBorderPressesAndRaisesAgain) {
    panel->draw();
    // No draw() follows: flipBorder() has to repaint the border itself as well as change the
    // state.
    panel->flipBorder();
    EXPECT_EQ(panel->borderState(), Panel::Pressed);
    expectBorder(7, 15);
    panel->flipBorder();
    EXPECT_EQ(panel->borderState(), Panel::Raised);
    expectBorder(15, 7);
}

TEST_F(PanelTest, AnyStateButPressedDrawsRaised) {
    // 7 is neither Raised nor Pressed, and has to fall back to the raised look.
    panel->setBorder(5, 7);
    panel->draw();
    expectBorder(15, 7);
}

TEST_F(PanelTest, PressedInsetChangesOnlyTheOuterRing) {
    panel->draw();
    panel->drawPressed();
    // The outer ring turns to shadow at the top and left and to black at the bottom and right, and
    // the two mixed corners go black with them. The inner ring keeps its raised colours, 15 above
    // and 7 below.
    struct Expect {
        const char* where;
        int x, y, colour;
    } expected[] = {
        {"outer top", 30, 11, 7},         {"outer left", 11, 25, 7},
        {"outer top-left", 11, 11, 7},    {"outer bottom", 30, 39, 0},
        {"outer right", 49, 25, 0},       {"outer top-right", 49, 11, 0},
        {"outer bottom-left", 11, 39, 0}, {"outer bottom-right", 49, 39, 0},
        {"inner top", 30, 12, 15},        {"inner bottom", 30, 38, 7},
        {"inner right", 48, 25, 7},       {"face", 30, 25, 8},
    };
    for (const auto& e : expected)
        EXPECT_EQ(pixel(e.x, e.y), e.colour) << e.where;

    panel->mouseLeft(); // a cancelled press shows the full border again
    expectBorder(15, 7);
}

} // namespace
