/*
 * Checks the Graphics drawing calls by painting on a black screen and reading the result back from
 * pixel memory. RasterFixture opens a VGA screen before each test and closes it afterwards, so
 * every test begins with the default drawing state. Within a test the colour, styles and write
 * mode stay set until changed, and clearDevice() wipes the pixels but not these settings, so the
 * order of calls matters. at() looks at one pixel, count() totals a colour and ink() gives the
 * bounding box; together they pin down position, size and solidity.
 */
#include "RasterFixture.h"

#include <vector>

namespace {
class GraphicsRaster : public RasterFixture {};

struct BarCase {
    int left, top, right, bottom;                 // as passed
    int fillLeft, fillTop, fillRight, fillBottom; // what must be filled
};

TEST_F(GraphicsRaster, BarFillsBothCornersAndClipsToTheScreen) {
    const BarCase cases[] = {
        {10, 20, 12, 22, 10, 20, 12, 22},         // corners inclusive
        {12, 22, 10, 20, 10, 20, 12, 22},         // corners given the other way round
        {-5, -7, 2, 3, 0, 0, 2, 3},               // off the top-left
        {630, 470, 700, 600, 630, 470, 639, 479}, // off the bottom-right
        {5, 5, 5, 5, 5, 5, 5, 5},                 // a single pixel
    };
    for (const BarCase& c : cases) {
        // count() and ink() look at the whole screen, so the previous bar has to go first.
        Graphics::clearDevice();
        Graphics::setFillStyle(SolidFill, 9);
        Graphics::bar(c.left, c.top, c.right, c.bottom);
        const InkBox box = ink();
        EXPECT_EQ(box.left, c.fillLeft) << c.left;
        EXPECT_EQ(box.top, c.fillTop) << c.left;
        EXPECT_EQ(box.right, c.fillRight) << c.left;
        EXPECT_EQ(box.bottom, c.fillBottom) << c.left;
        // The box alone would not show holes; its area must equal the painted pixels, 3 * 3 = 9 in
        // the first case.
        EXPECT_EQ(count(9), box.width() * box.height()) << c.left;
    }
}

TEST_F(GraphicsRaster, EmptyFillPaintsBlackAndBarIgnoresExclusiveOr) {
    Graphics::setFillStyle(SolidFill, 3);
    Graphics::bar(0, 0, 9, 9);
    Graphics::setWriteMode(XorPut);
    Graphics::setFillStyle(SolidFill, 5);
    Graphics::bar(0, 0, 4, 4);
    EXPECT_EQ(at(2, 2), 5); // copied, not 3 ^ 5
    Graphics::setFillStyle(EmptyFill, 5);
    Graphics::bar(5, 5, 9, 9);
    // The empty fill overwrote the 3 of the first bar and ignored its own colour 5. (7, 2) lies
    // outside both later bars and keeps its 3.
    EXPECT_EQ(at(7, 7), 0);
    EXPECT_EQ(at(7, 2), 3);
}

TEST_F(GraphicsRaster, ColourArgumentsCountByTheirLowFourBits) {
    // 56 is 0x38, whose low four bits are 8; likewise 63 gives 15 and 59 gives 11.
    Graphics::setColor(56);
    EXPECT_EQ(Graphics::color(), 8);
    Graphics::line(0, 0, 0, 0);
    Graphics::putPixel(1, 0, 63);
    Graphics::setFillStyle(SolidFill, 59);
    Graphics::bar(2, 0, 2, 0);
    EXPECT_EQ(at(0, 0), 8);
    EXPECT_EQ(at(1, 0), 15);
    EXPECT_EQ(at(2, 0), 11);
}

TEST_F(GraphicsRaster, LinesIncludeBothEndsAndFollowTheirStyle) {
    Graphics::setColor(2);
    Graphics::line(10, 5, 29, 5);
    EXPECT_EQ(count(2), 20);
    EXPECT_EQ(at(10, 5), 2);
    EXPECT_EQ(at(29, 5), 2);

    Graphics::clearDevice();
    Graphics::setLineStyle(DashedLine, 0, NormalWidth);
    Graphics::line(0, 0, 15, 0);
    std::string seen;
    for (int x = 0; x < 16; ++x)
        seen += at(x, 0) ? '#' : '.';
    // Five pixels on and three off, repeating every eight.
    EXPECT_EQ(seen, "#####...#####...");

    Graphics::clearDevice();
    // 0xA000 begins with the bits 1010 and its highest bit goes with the first pixel, so rows 0
    // and 2 are drawn, still in colour 2.
    Graphics::setLineStyle(UserBitLine, 0xA000, NormalWidth);
    Graphics::line(0, 0, 0, 3); // the pattern runs along vertical lines too
    EXPECT_EQ(at(0, 0), 2);
    EXPECT_EQ(at(0, 1), 0);
    EXPECT_EQ(at(0, 2), 2);
    EXPECT_EQ(at(0, 3), 0);
}

TEST_F(GraphicsRaster, ThickLinesAreThreePixelsAcrossTheirDirection) {
    Graphics::setColor(4);
    Graphics::setLineStyle(SolidLine, 0, ThickWidth);
    Graphics::line(10, 10, 20, 10);
    InkBox box = ink();
    EXPECT_EQ(box.top, 9);
    EXPECT_EQ(box.bottom, 11);
    // Eleven columns, three deep: the thickness does not lengthen the ends.
    EXPECT_EQ(count(4), 3 * 11);

    Graphics::clearDevice();
    Graphics::line(50, 10, 52, 30); // steep: widened sideways
    box = ink();
    EXPECT_EQ(box.left, 49);
    EXPECT_EQ(box.right, 53);
    // Rows 10 to 30 are 21 rows, each three pixels wide.
    EXPECT_EQ(count(4), 3 * 21);

    // A style the layer does not have is refused and changes nothing.
    Graphics::setLineStyle(SolidLine, 0, 2);
    EXPECT_EQ(Graphics::result(), GrError);
    Graphics::clearDevice();
    Graphics::line(10, 10, 20, 10);
    // 33 pixels again shows that the thick style survived the refused call; a thin line would give
    // 11.
    EXPECT_EQ(count(4), 3 * 11);
}

TEST_F(GraphicsRaster, RectangleOutlinesIncludeTheirCorners) {
    Graphics::setColor(7);
    Graphics::rectangle(10, 10, 20, 15);
    // Two full rows of 11, plus rows 11 to 14 on each side, so that no corner is counted twice:
    // 30.
    EXPECT_EQ(count(7), 2 * 11 + 2 * 4);
    for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {10, 15}, {20, 15}})
        EXPECT_EQ(at(x, y), 7) << x << "," << y;
    EXPECT_EQ(at(15, 12), 0);
}

// Exclusive-or drawing is how the blanker, the focus marks and the drag
// outline erase themselves: the same drawing twice must give back the screen.
TEST_F(GraphicsRaster, ExclusiveOrTwiceRestoresTheScreen) {
    // The stripe colour steps by 3 modulo 16 and so passes through all 16 colours, which gives the
    // exclusive-or every background value to restore.
    for (int y = 0; y < 480; y += 3) {
        Graphics::setFillStyle(SolidFill, y % 16);
        Graphics::bar(0, y, 639, y + 2);
    }
    const auto before = snapshot();
    // Sets the colour, line and text styles it draws with, so both runs paint the same pixels
    // whatever the first one left behind. The write mode is the caller's.
    auto drawAll = [] {
        Graphics::setColor(13);
        Graphics::setLineStyle(SolidLine, 0, NormalWidth);
        Graphics::rectangle(30, 30, 200, 150);
        Graphics::line(0, 0, 639, 479);
        Graphics::putPixel(5, 400, 6);
        Graphics::setLineStyle(DashedLine, 0, NormalWidth);
        Graphics::rectangle(100, 100, 300, 200);
        Graphics::setLineStyle(SolidLine, 0, ThickWidth);
        // Each edge lies wholly outside the screen even at three pixels thick, so clipping is
        // exercised too.
        Graphics::rectangle(-10, -10, 650, 490);
        Graphics::line(300, 10, 320, 300);
        Graphics::setTextStyle(TriplexFont, HorizontalDir, 4);
        Graphics::outTextXY(320, 300, "Brown fox & 8 wings");
        Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
        Graphics::outTextXY(20, 440, "XOR @ 8x8");
    };
    Graphics::setWriteMode(XorPut);
    drawAll();
    // Without this check, drawing nothing at all would pass the comparison below.
    EXPECT_NE(snapshot(), before);
    drawAll();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(GraphicsRaster, ExclusiveOrFlipsSharedCornersOnce) {
    Graphics::setWriteMode(XorPut);
    Graphics::setColor(5);
    Graphics::rectangle(10, 10, 20, 20);
    EXPECT_EQ(at(10, 10), 5);
    EXPECT_EQ(at(20, 20), 5);
    // The outline has 11 * 11 - 9 * 9 = 40 pixels. A corner flipped by both of its sides would
    // return to 0 and leave 36.
    EXPECT_EQ(count(5), 40);
}

TEST_F(GraphicsRaster, NothingIsWrittenOffTheScreen) {
    // EGA lines leave the rest of the 480-line memory, which must stay black.
    Graphics::close();
    open(Adapter::Vga, EgaDriver, EgaHigh);
    Graphics::setColor(15);
    Graphics::setLineStyle(SolidLine, 0, ThickWidth);
    Graphics::line(-100, -100, 900, 700);
    Graphics::line(600, 10, 800, 10); // must not wrap into the next line
    // The top edge is visible, but the bottom one at 360 falls in memory beyond the 350 visible
    // lines.
    Graphics::rectangle(-5, 340, 645, 360);
    Graphics::setFillStyle(SolidFill, 15);
    Graphics::bar(-20000, 349, 20000, 20000);
    // Unclipped, this would land at offset 640, which is (0, 1), and the next call at offset 639,
    // which is (639, 0). Both places are checked below.
    Graphics::putPixel(640, 0, 15);
    Graphics::putPixel(-1, 1, 15);
    Graphics::setTextStyle(TriplexFont, HorizontalDir, 10);
    Graphics::outTextXY(630, 345, "Wrap");
    // snapshot() and count() stop at Graphics::height(), so the hidden lines have to be read from
    // the raw memory.
    const std::uint8_t* memory = Graphics::pixels();
    for (int i = 640 * 350; i < 640 * 480; ++i)
        ASSERT_EQ(memory[i], 0) << "below the screen at " << i;
    for (int y = 9; y <= 11; ++y)
        EXPECT_EQ(at(0, y + 1), 0) << "wrapped to line " << y + 1;
    EXPECT_EQ(at(639, 0), 0);
    EXPECT_EQ(at(0, 1), 0);
    EXPECT_EQ(Graphics::getPixel(-1, 0), 0);
    EXPECT_EQ(Graphics::getPixel(0, 350), 0);
}

TEST_F(GraphicsRaster, ImagesRoundTripInCopyAndExclusiveOr) {
    // The value changes by 7 across and 3 down, modulo 16, so a shifted or transposed copy would
    // not match.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            Graphics::putPixel(100 + x, 50 + y, (x * 7 + y * 3) % 16);
    // Both corners are included, so the block is 32 by 32: one byte for each pixel and four more,
    // 1028 in all.
    ASSERT_EQ(Graphics::imageSize(100, 50, 131, 81), 4u + 32u * 32u);
    std::vector<std::uint8_t> block(Graphics::imageSize(100, 50, 131, 81));
    Graphics::getImage(100, 50, 131, 81, block.data());

    Graphics::putImage(300, 200, block.data(), CopyPut);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(at(300 + x, 200 + y), at(100 + x, 50 + y));
    // The first column and the first row past the copy must still be black.
    EXPECT_EQ(at(332, 200), 0);
    EXPECT_EQ(at(300, 232), 0);

    // Put twice in exclusive-or leaves the screen as it was.
    const auto before = snapshot();
    // Ten pixels off the copy at (300, 200), so the block crosses both coloured and black pixels.
    Graphics::putImage(310, 210, block.data(), XorPut);
    EXPECT_NE(snapshot(), before);
    Graphics::putImage(310, 210, block.data(), XorPut);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(GraphicsRaster, ImagesPutPartlyOffTheScreenAreCut) {
    Graphics::setFillStyle(SolidFill, 12);
    Graphics::bar(0, 0, 9, 9);
    std::vector<std::uint8_t> block(Graphics::imageSize(0, 0, 9, 9));
    Graphics::getImage(0, 0, 9, 9, block.data());
    Graphics::clearDevice();
    Graphics::putImage(635, 475, block.data(), CopyPut);
    Graphics::putImage(-5, 100, block.data(), CopyPut);
    // The first put keeps columns 635 to 639 of rows 475 to 479, 25 pixels; the second keeps
    // columns 0 to 4 of ten rows, 50 pixels.
    EXPECT_EQ(count(12), 5 * 5 + 5 * 10);
    EXPECT_EQ(at(0, 476), 0); // no wrap into the next line
    EXPECT_EQ(at(0, 100), 12);
    EXPECT_EQ(at(5, 100), 0);
}

TEST_F(GraphicsRaster, DrawingMarksTheScreenChangedOnce) {
    (void)Graphics::takeDirty();
    // takeDirty() reports the mark and clears it; the call above dropped whatever opening the
    // screen had left.
    EXPECT_FALSE(Graphics::takeDirty());
    Graphics::putPixel(3, 3, 1);
    EXPECT_TRUE(Graphics::takeDirty());
    EXPECT_FALSE(Graphics::takeDirty());
    Graphics::setPalette(1, 4); // the same pixels now look different
    EXPECT_TRUE(Graphics::takeDirty());
}
} // namespace
