/*
 * Checks that PCX pictures are read, matched to the sixteen screen colours and drawn at a given
 * point, and that files which cannot be read draw nothing. Each picture test paints a 640 x 480
 * screen in one background colour, has the external convert program write its picture into a
 * scratch folder, and then reads single pixels back. The PCX calls take paths in DOS form while
 * the host's file functions take the host's own, so the tests convert between the two. The display
 * type outlives a single test, so the tests that change it set it back to 7 before they end.
 */
#include "platform/pcx/Pcx.h"
#include "platform/pcx/PcxMachine.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
// The mask drops the top byte and the zero padding keeps six digits, so 0x0000AA becomes
// "#0000AA", a form that convert reads as a colour.
std::string hex(std::uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
    return text;
}

// Only an exact match counts, the lowest index winning; -1 means that no screen colour has this
// value.
int colourShowing(std::uint32_t rgb) {
    for (int c = 0; c < 16; ++c)
        if (Graphics::rgbOf(c) == rgb) return c;
    return -1;
}

class PcxPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        // CTest runs the tests of this file side by side: each gets its own folder.
        dir = makeScratchFolder();
        int driver = VgaDriver, mode = VgaHigh;
        Graphics::init(driver, mode, "");
        ASSERT_EQ(Graphics::result(), GrOk);
        Graphics::setFillStyle(SolidFill, background);
        Graphics::bar(0, 0, 639, 479);
        red = colourShowing(0xAA0000);
        blue = colourShowing(0x0000AA);
        white = colourShowing(0xFFFFFF);
        // A fatal failure here keeps the test body from running, so -1 is never compared with a
        // pixel.
        ASSERT_GE(red, 0);
        ASSERT_GE(blue, 0);
        ASSERT_GE(white, 0);
    }
    void TearDown() override {
        Graphics::close();
        std::filesystem::remove_all(dir);
    }

    // A 320 x 200 picture of 256 colours: blue, its top-left quarter red, a
    // white bottom-right pixel and a near-red one (a colour the screen lacks).
    std::string makePicture() {
        std::string file = (dir / "PICTURE.PCX").string();
        // Rectangle corners are inclusive, so 0,0 to 159,99 covers 160 x 100 pixels, exactly a
        // quarter. The single quotes around the file name need a folder path without one.
        std::string command = "convert -size 320x200 xc:'" + hex(0x0000AA) + "' -fill '" +
                              hex(0xAA0000) + "' -draw 'rectangle 0,0 159,99' -fill white " +
                              "-draw 'point 319,199' -fill '#F00808' -draw 'point 200,10' " +
                              "-type Palette PCX:'" + file + "'";
        // ASSERT works only in functions returning void, so a failed convert is recorded here and
        // the test runs on.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Dos::dosPathOf(file);
    }

    bool screenUntouched() {
        for (int y = 0; y <= Graphics::maxY(); ++y)
            for (int x = 0; x <= Graphics::maxX(); ++x)
                if (Graphics::getPixel(x, y) != background) return false;
        return true;
    }

    // Must differ from the red, blue and white indices, or an untouched pixel would pass for a
    // drawn one.
    static constexpr int background = 2;
    std::filesystem::path dir;
    int red = -1, blue = -1, white = -1;
};

TEST_F(PcxPicture, HeaderGivesThePictureWindow) {
    std::string path = makePicture();
    PcxHeader h;
    ASSERT_EQ(Pcx::readHeader(path, h), PcxSuccess);
    EXPECT_EQ(h.manufacturer, 10);
    EXPECT_EQ(h.bitsPerPixel, 8);
    EXPECT_EQ(h.planes, 1);
    // The window's limits are inclusive, so a width of 320 gives a difference of 319.
    EXPECT_EQ(h.xMax - h.xMin, 319);
    EXPECT_EQ(h.yMax - h.yMin, 199);
}

TEST_F(PcxPicture, ShownWithItsCornerAtThePointInTheNearestColours) {
    std::string path = makePicture();
    // Picture pixel (x, y) lands at (160 + x, 140 + y): screen (319, 239) is (159, 99), the last
    // red one, and column 320 begins the blue.
    ASSERT_EQ(Pcx::display(path, 160, 140), PcxSuccess);
    EXPECT_EQ(Graphics::getPixel(160, 140), red);
    EXPECT_EQ(Graphics::getPixel(319, 239), red);
    EXPECT_EQ(Graphics::getPixel(320, 239), blue);
    EXPECT_EQ(Graphics::getPixel(160 + 200, 140 + 10), red); // #F00808 comes nearest to red
    EXPECT_EQ(Graphics::getPixel(479, 339), white);
    // Nothing outside the picture changes.
    EXPECT_EQ(Graphics::getPixel(159, 140), background);
    EXPECT_EQ(Graphics::getPixel(160, 139), background);
    EXPECT_EQ(Graphics::getPixel(480, 339), background);
    EXPECT_EQ(Graphics::getPixel(479, 340), background);
}

TEST_F(PcxPicture, APictureRunningOffTheScreenIsCut) {
    std::string path = makePicture();
    ASSERT_EQ(Pcx::display(path, 500, 400), PcxSuccess);
    EXPECT_EQ(Graphics::getPixel(500, 400), red);
    EXPECT_EQ(Graphics::getPixel(639, 479), red); // picture pixel (139, 79)
    EXPECT_EQ(Graphics::getPixel(499, 479), background);
    // With a negative corner the left and top are cut: only columns 300 to 319 and rows 190 to 199
    // remain, at screen 0 to 19 and 0 to 9.
    ASSERT_EQ(Pcx::display(path, -300, -190), PcxSuccess);
    EXPECT_EQ(Graphics::getPixel(19, 9), white); // picture pixel (319, 199)
    EXPECT_EQ(Graphics::getPixel(20, 9), background);
}

TEST_F(PcxPicture, MissingOrBrokenFilesDrawNothing) {
    std::string good = makePicture();
    std::string goodHost = Dos::hostPath(good);
    std::uintmax_t size = std::filesystem::file_size(goodHost);

    std::string truncated = (dir / "CUT.PCX").string();
    std::filesystem::copy_file(goodHost, truncated);
    std::filesystem::resize_file(truncated, size / 3);
    std::string headerOnly = (dir / "HEAD.PCX").string();
    std::filesystem::copy_file(goodHost, headerOnly);
    std::filesystem::resize_file(headerOnly, 128);
    std::string shortFile = (dir / "SHORT.PCX").string();
    std::filesystem::copy_file(goodHost, shortFile);
    std::filesystem::resize_file(shortFile, 60);
    // Longer than the 128-byte header, so the content and not the length must get it refused.
    std::string notPcx = (dir / "TEXT.PCX").string();
    std::ofstream(notPcx) << std::string(200, 'x');

    PcxHeader h;
    EXPECT_EQ(Pcx::readHeader(Dos::dosPathOf((dir / "NONE.PCX").string()), h), PcxFileError);
    EXPECT_EQ(Pcx::readHeader(Dos::dosPathOf(notPcx), h), PcxFormatError);
    EXPECT_EQ(Pcx::readHeader(Dos::dosPathOf(shortFile), h), PcxFormatError);

    const std::pair<std::string, int> cases[] = {
        {Dos::dosPathOf((dir / "NONE.PCX").string()), PcxFileError},
        {Dos::dosPathOf(notPcx), PcxFormatError},
        {Dos::dosPathOf(shortFile), PcxFormatError},
        {Dos::dosPathOf(headerOnly), PcxFormatError},
        {Dos::dosPathOf(truncated), PcxFormatError},
    };
    // The screen is not repainted between cases, and rows drawn before the end of the cut file was
    // noticed would show up here.
    for (const auto& [path, error] : cases) {
        EXPECT_EQ(Pcx::display(path, 0, 0), error) << path;
        EXPECT_TRUE(screenUntouched()) << path;
    }
}

// A refused type leaves the earlier choice standing.
TEST(PcxDisplayType, AcceptsOnlyTheTwoScreensOfTheDesk) {
    EXPECT_EQ(Pcx::setDisplay(5), PcxSuccess);
    EXPECT_EQ(Pcx::displayType(), 5);
    EXPECT_EQ(Pcx::setDisplay(9), PcxDisplayError);
    EXPECT_EQ(Pcx::displayType(), 5);
    EXPECT_EQ(Pcx::setDisplay(7), PcxSuccess);
    EXPECT_EQ(Pcx::displayType(), 7);
}

// A kit of a test's own starts as a new program's does, and at its end the
// program's kit serves again with the choice it had.
TEST(PcxDisplayType, AKitOfItsOwnStartsAtVgaAndHandsBackAtItsEnd) {
    // 5 differs from the 7 a fresh kit starts with, so both the fresh start and the return to the
    // old choice can be seen.
    ASSERT_EQ(Pcx::setDisplay(5), PcxSuccess);
    {
        PcxMachine fresh;
        EXPECT_EQ(Pcx::displayType(), 7);
        EXPECT_EQ(Pcx::setDisplay(7), PcxSuccess);
    }
    EXPECT_EQ(Pcx::displayType(), 5);
    EXPECT_EQ(Pcx::setDisplay(7), PcxSuccess);
}
} // namespace
