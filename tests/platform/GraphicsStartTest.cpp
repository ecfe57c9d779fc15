/*
 * Checks how a screen is started, coloured, closed and started again. The fixture tests share the
 * static Graphics state, so each opens the adapter it needs before it looks at the driver, the
 * last row or the colours. A failed start is read back through result(), while colours are
 * followed from palette entry to final RGB on both cards. The last test works without the fixture
 * and nests one GraphicsMachine inside the life of another.
 */
#include "RasterFixture.h"

#include <algorithm>

namespace {
class GraphicsStart : public RasterFixture {
  protected:
    // Left empty so that no screen is open before a test has chosen its own adapter and driver.
    void SetUp() override {}
    // Packs red into bits 16-23, green into 8-15 and blue into 0-7, so rgb(170, 85, 0) is
    // 0xAA5500. Each part must lie in 0-255 or it spills into its neighbour.
    static std::uint32_t rgb(int r, int g, int b) {
        return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
    }
};

TEST_F(GraphicsStart, DetectionPicksTheCardsBestMode) {
    struct Case {
        Adapter adapter;
        int driver, maxY;
    };
    for (Case c : {Case{Adapter::Vga, VgaDriver, 479}, Case{Adapter::Ega, EgaDriver, 349}}) {
        open(c.adapter);
        EXPECT_TRUE(Graphics::isOpen());
        EXPECT_EQ(Graphics::driver(), c.driver);
        EXPECT_EQ(Graphics::maxX(), 639);
        EXPECT_EQ(Graphics::maxY(), c.maxY);
        Graphics::close();
        EXPECT_FALSE(Graphics::isOpen());
    }
}

TEST_F(GraphicsStart, ForcedDriversAndModes) {
    int low = 0, high = 0;
    Graphics::modeRange(VgaDriver, low, high);
    EXPECT_EQ(high, VgaHigh);
    Graphics::modeRange(EgaDriver, low, high);
    EXPECT_EQ(high, EgaHigh);

    // The EGA driver works on a VGA card.
    open(Adapter::Vga, EgaDriver, EgaHigh);
    EXPECT_EQ(Graphics::driver(), EgaDriver);
    EXPECT_EQ(Graphics::maxY(), 349);
    Graphics::close();

    struct Failure {
        Adapter adapter;
        int driver, mode, error;
    };
    const Failure failures[] = {
        {Adapter::Ega, VgaDriver, VgaHigh, GrNotDetected}, // no VGA on an EGA card
        {Adapter::Vga, EgaDriver, 2, GrInvalidMode},
        {Adapter::Vga, 7, 0, GrInvalidDriver},
    };
    for (const Failure& f : failures) {
        Graphics::setAdapter(f.adapter);
        int driver = f.driver, mode = f.mode;
        Graphics::init(driver, mode, "");
        EXPECT_FALSE(Graphics::isOpen());
        EXPECT_EQ(Graphics::result(), f.error);
        // The first result() call has used the error up, so these two checks can't change places.
        EXPECT_EQ(Graphics::result(), GrOk) << "reading the error resets it";
        EXPECT_STRNE(Graphics::errorText(f.error), Graphics::errorText(GrOk));
    }
    EXPECT_STREQ(Graphics::errorText(GrNotDetected), "Graphics hardware not detected");
}

TEST_F(GraphicsStart, ScreenColoursGoThroughPaletteAndDac) {
    open(Adapter::Vga);
    // The EGA defaults: colour 6 is brown, 7 light grey, 8 dark grey.
    EXPECT_EQ(Graphics::paletteEntry(6), 20);
    EXPECT_EQ(Graphics::rgbOf(6), rgb(170, 85, 0));
    EXPECT_EQ(Graphics::rgbOf(8), rgb(85, 85, 85));
    EXPECT_EQ(Graphics::rgbOf(15), rgb(255, 255, 255));

    // A colour picks a palette entry, and the entry picks a DAC register. Colour 8 now leads to
    // register 7, whose 46 out of 63 shows as 186; colour 7 leads to register 56, where 31 shows
    // as 125.
    Graphics::setPalette(6, 3);
    Graphics::setPalette(4, 1);
    Graphics::setPalette(7, 56);
    Graphics::setPalette(8, 7);
    Graphics::setRgbPalette(56, 31, 31, 31);
    Graphics::setRgbPalette(7, 46, 46, 46);
    EXPECT_EQ(Graphics::rgbOf(6), rgb(0, 170, 170));
    EXPECT_EQ(Graphics::rgbOf(4), rgb(0, 0, 170));
    EXPECT_EQ(Graphics::rgbOf(8), rgb(186, 186, 186));
    EXPECT_EQ(Graphics::rgbOf(7), rgb(125, 125, 125));
    EXPECT_EQ(Graphics::rgbOf(7 + 16), rgb(125, 125, 125)) << "low four bits";
    Graphics::setPalette(9, 60 + 64); // palette values keep six bits
    // 124 keeps its low six bits, 60 or binary 111100: the upper three give each gun 85, the lower
    // three add 170 to red alone.
    EXPECT_EQ(Graphics::paletteEntry(9), 60);
    EXPECT_EQ(Graphics::rgbOf(9), rgb(255, 85, 85));

    // A new start brings the defaults back.
    Graphics::close();
    open(Adapter::Vga);
    EXPECT_EQ(Graphics::rgbOf(8), rgb(85, 85, 85));
    EXPECT_EQ(Graphics::rgbOf(7), rgb(170, 170, 170));
}

TEST_F(GraphicsStart, AnEgaCardHasNoDac) {
    open(Adapter::Ega);
    Graphics::setPalette(7, 56);
    Graphics::setRgbPalette(56, 31, 31, 31);
    // The register write changes nothing here: 56 is binary 111000, which gives 85 on each gun
    // straight from the palette value.
    EXPECT_EQ(Graphics::rgbOf(7), rgb(85, 85, 85));
    Graphics::setPalette(3, 6);
    EXPECT_EQ(Graphics::rgbOf(3), rgb(170, 170, 0));
}

TEST_F(GraphicsStart, StartingClearsTheScreenAndTheDrawingState) {
    open(Adapter::Vga);
    Graphics::setColor(3);
    Graphics::setWriteMode(XorPut);
    Graphics::setLineStyle(DashedLine, 0, ThickWidth);
    Graphics::setFillStyle(SolidFill, 9);
    Graphics::bar(0, 0, 20, 20);
    Graphics::close();
    open(Adapter::Vga);
    // A right edge of -1 means no ink was found, so the bar is gone.
    EXPECT_EQ(ink().right, -1);
    EXPECT_EQ(Graphics::color(), 15);
    Graphics::line(0, 0, 9, 0); // copy mode, solid, thin
    EXPECT_EQ(count(15), 10);
    // Had exclusive-or survived the restart, this second pass would wipe the ten pixels out.
    Graphics::line(0, 0, 9, 0);
    EXPECT_EQ(count(15), 10);
}
} // namespace

namespace {
// A card made for a test serves every call while it lives, from a closed
// VGA card with a black screen; the card before it then serves again as it
// was left.
TEST(GraphicsCards, AFreshCardServesUntilItsEndThenTheOneBefore) {
    int driver = DetectDriver, mode = 0;
    Graphics::setAdapter(Adapter::Ega);
    Graphics::init(driver, mode, "");
    ASSERT_EQ(Graphics::maxY(), 349);
    {
        GraphicsMachine own;
        EXPECT_EQ(&GraphicsMachine::installed(), &own);
        EXPECT_FALSE(Graphics::isOpen());
        EXPECT_EQ(Graphics::adapter(), Adapter::Vga);
        int vga = DetectDriver, vgaMode = 0;
        Graphics::init(vga, vgaMode, "");
        EXPECT_EQ(Graphics::maxY(), 479);
        const std::uint8_t* p = Graphics::pixels();
        EXPECT_TRUE(std::all_of(p, p + 640 * 480, [](std::uint8_t c) { return c == 0; }));
    }
    // No init comes between: leaving the block ended the inner card, and the EGA screen is still
    // open with its 350 rows.
    EXPECT_TRUE(Graphics::isOpen());
    EXPECT_EQ(Graphics::maxY(), 349);
    // The outer card outlives this test, so it is closed and set back to VGA by hand.
    Graphics::close();
    Graphics::setAdapter(Adapter::Vga);
}
} // namespace
