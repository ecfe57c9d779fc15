#include <gtest/gtest.h>

#include "iconfile/IconImage.h"
#include "iconfile/IconPictures.h"
#include "support/ControlScreen.h"
#include "support/IconBytes.h"
#include "support/ScratchDrive.h"

namespace {

constexpr int background = 5;

int colourAt(int x, int y) {
    return (x + 2 * y + x * y) % 16;
}

Bytes picture(int version) {
    return iconBytes(31, 31, version,
                     [](int x, int k) { return colourAt(x, 2 * k) << 4 | colourAt(x, 2 * k + 1); });
}

class IconImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        Graphics::setFillStyle(SolidFill, background);
        Graphics::bar(0, 0, 639, 479);
    }
    void TearDown() override { Graphics::close(); }

    // The square at (x, y) shows the test picture.
    static void expectPicture(int left, int top) {
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                ASSERT_EQ(Graphics::getPixel(left + x, top + y), colourAt(x, y)) << x << "," << y;
    }
    static void expectUntouched(int left, int top) {
        EXPECT_EQ(controlscreen::countColour(left, top, left + 31, top + 31, background), 32 * 32);
    }

    ScratchDrive dir;
};

// A reserved (version 0) file draws like any other: the header is not looked at.
TEST_F(IconImageTest, DrawsFromTheFileOnceThenFromTheCapturedImage) {
    dir.put("TB-X.TBI", picture(0));
    IconImage image(dir.dos("TB-X.TBI"));
    EXPECT_FALSE(image.isCached());
    image.draw(100, 50);
    expectPicture(100, 50);
    EXPECT_EQ(Graphics::getPixel(132, 50), background); // covers x to x + 31 only
    EXPECT_EQ(Graphics::getPixel(100, 82), background);
    ASSERT_TRUE(image.isCached());

    // With the file gone, and its old place painted over, the picture still
    // comes back, now from memory.
    std::filesystem::remove(dir.host("TB-X.TBI"));
    Graphics::bar(0, 0, 639, 479);
    image.draw(300, 200);
    expectPicture(300, 200);
    expectUntouched(100, 50);
}

TEST_F(IconImageTest, MissingFileDrawsNothingUntilItAppears) {
    IconImage image(dir.dos("LATE.ICN"));
    image.draw(10, 10);
    expectUntouched(10, 10);
    EXPECT_FALSE(image.isCached());

    dir.put("LATE.ICN", picture(3));
    image.draw(10, 10);
    expectPicture(10, 10);
    EXPECT_TRUE(image.isCached());
}

TEST_F(IconImageTest, FileCutShortDrawsNothingAndIsTriedAgain) {
    Bytes cut = picture(3);
    cut.resize(300);
    dir.put("CUT.ICN", cut);
    IconImage image(dir.dos("CUT.ICN"));
    image.draw(40, 40);
    expectUntouched(40, 40);
    EXPECT_FALSE(image.isCached());

    dir.put("CUT.ICN", picture(3));
    image.draw(40, 40);
    expectPicture(40, 40);
}

// During a held stretch (a start), every image of a name shows what the
// first read of that name found, a missing file included. A change made
// through the file layer, a change of the current directory and the end of
// the hold each make the next image read the file again.
TEST_F(IconImageTest, ImagesOfOneNameShareOneReadWhileListingsAreHeld) {
    const Bytes grey = iconBytes(31, 31, 3, [](int, int) { return 0x77; });
    const auto showsGrey = [](int left) {
        return controlscreen::countColour(left, 0, left + 31, 31, 7) == 32 * 32;
    };
    std::filesystem::create_directory(dir.host("SUB"));
    dir.put("SHARED.ICN", picture(3));
    dir.put("SUB/SHARED.ICN", picture(3));
    Dos::setDrive(dir.drive());
    ASSERT_TRUE(Dos::changeDirectory(dir.dos()));
    Dos::cacheStartLookups(true);
    IconImage(dir.dos("SHARED.ICN")).draw(0, 0);
    IconImage("LATE.ICN").draw(40, 0);
    dir.put("SHARED.ICN", grey); // behind the file layer's back
    dir.put("LATE.ICN", picture(3));
    IconImage(dir.dos("SHARED.ICN")).draw(80, 0);
    IconImage("LATE.ICN").draw(120, 0);
    expectPicture(0, 0);
    expectPicture(80, 0);
    expectUntouched(40, 0);
    expectUntouched(120, 0);

    DosFile* note = Dos::open(dir.dos("NOTE.TXT"), "wb");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(Dos::close(note));
    IconImage(dir.dos("SHARED.ICN")).draw(160, 0);
    IconImage("LATE.ICN").draw(200, 0);
    EXPECT_TRUE(showsGrey(160));
    expectPicture(200, 0);

    // The same name from another directory is another file.
    IconImage("SHARED.ICN").draw(240, 0);
    EXPECT_TRUE(showsGrey(240));
    ASSERT_TRUE(Dos::changeDirectory(dir.dos("SUB")));
    IconImage("SHARED.ICN").draw(240, 0);
    expectPicture(240, 0);

    Dos::cacheStartLookups(false);
    dir.put("SHARED.ICN", picture(3));
    IconImage(dir.dos("SHARED.ICN")).draw(280, 0);
    expectPicture(280, 0);
    ASSERT_TRUE(Dos::changeDirectory(dir.dos()));
}

// The pictures kept for a start are the program's set's: a set of a test's
// own reads afresh, and at its end the program's serves again with what it
// kept.
TEST_F(IconImageTest, ASetOfPicturesOfItsOwnReadsAfreshAndHandsBack) {
    const Bytes grey = iconBytes(31, 31, 3, [](int, int) { return 0x77; });
    const auto showsGrey = [](int left) {
        return controlscreen::countColour(left, 0, left + 31, 31, 7) == 32 * 32;
    };
    dir.put("OWN.ICN", picture(3));
    Dos::cacheStartLookups(true);
    IconImage(dir.dos("OWN.ICN")).draw(0, 0);
    dir.put("OWN.ICN", grey); // behind the file layer's back
    {
        IconPictures fresh;
        IconImage(dir.dos("OWN.ICN")).draw(40, 0);
    }
    IconImage(dir.dos("OWN.ICN")).draw(80, 0);
    Dos::cacheStartLookups(false);
    expectPicture(0, 0);
    EXPECT_TRUE(showsGrey(40));
    expectPicture(80, 0);
}

TEST(IconImageName, KeepsAtMost54Characters) {
    const std::string name(70, 'A');
    EXPECT_EQ(IconImage(name).fileName(), name.substr(0, 54));
    EXPECT_EQ(IconImage("TB-4.TBI").fileName(), "TB-4.TBI");
}

} // namespace
