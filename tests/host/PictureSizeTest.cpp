// Pictures are measured by their headers before a decoder sees them: the
// size every format claims, read from files a real converter wrote, and the
// bombs (a few hundred bytes claiming tens of thousands of pixels a side, a
// drawing 1 x 100,000) refused at once, a pipe never read.

#include "platform/host/PictureSize.h"
#include "platform/host/SdlImages.h"
#include "support/ScratchFolder.h"
#include "support/WholeFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Gives each test a scratch folder of its own, and helpers that make real picture files and then
// change their bytes.
class PictureSizeTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = makeScratchFolder(); }
    void TearDown() override { fs::remove_all(dir_); }

    // A 37 x 23 picture in the format the name's extension says.
    std::string converted(const std::string& name) const {
        // The extension picks the format. The file stays in the folder for a later decode, and an
        // empty string means that convert failed.
        const std::string file = (dir_ / name).string();
        const std::string command =
            "convert -size 37x23 xc:'#2060A0' -depth 8 '" + file + "' 2> /dev/null";
        return std::system(command.c_str()) == 0 ? readWholeFile(file) : std::string();
    }
    std::string write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the path is returned.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    // Most significant byte first, as PNG stores numbers: 20000 is 0x4E20 and becomes 00 00 4E 20.
    // The four bytes must already exist, since nothing here lengthens the string.
    static void put32be(std::string& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>(v >> (24 - 8 * i));
    }
    // Least significant byte first, as BMP stores numbers: 50000 is 0xC350 and becomes 50 C3 00
    // 00.
    static void put32le(std::string& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>(v >> (8 * i));
    }
    fs::path dir_;
};

TEST_F(PictureSizeTest, EveryFormatClaimsTheSizeItWasWrittenWith) {
    if (std::system("command -v convert > /dev/null") != 0) GTEST_SKIP() << "no convert";
    for (const char* name : {"a.png", "a.bmp", "a.gif", "a.jpg", "a.webp", "a.ppm", "a.pgm",
                             "a.pbm", "a.xpm", "a.tga", "a.tif", "a.pcx", "a.qoi", "a.ico"}) {
        SCOPED_TRACE(name);
        const std::string bytes = converted(name);
        if (bytes.empty()) continue; // this converter cannot write the format
        // The extension arrives with its dot, as ".png", while the drawings below pass "svg"
        // without one; measure has to take both.
        const PictureSize::Measure m = PictureSize::measure(bytes, fs::path(name).extension());
        EXPECT_EQ(m.kind, PictureSize::Kind::Raster);
        EXPECT_EQ(m.width, 37);
        EXPECT_EQ(m.height, 23);
        RgbImage image;
        // Decoding the same file shows that the measured size is the one the decoder finds.
        EXPECT_TRUE(SdlImages::decode((dir_ / name).string(), image));
        EXPECT_EQ(image.width, 37);
    }
}

TEST_F(PictureSizeTest, DrawingsAreMeasuredByTheirSizeOrViewBox) {
    // The viewBox serves where width and height are absent, and an inch counts as 96 pixels, so
    // 0.5in is 48. A percentage or no size at all measures 0 x 0, which does not fit. The third
    // drawing is never closed: the opening tag is enough to measure it.
    struct Case {
        const char* svg;
        double width, height;
        bool fitsAt32;
    } cases[] = {
        {"<svg xmlns='http://www.w3.org/2000/svg' width='48' height='24'/>", 48, 24, true},
        {"<?xml version='1.0'?><!-- x --><svg viewBox='0 0 16 32'></svg>", 16, 32, true},
        {"<svg width=\"1in\" height=\"0.5in\">", 96, 48, true},
        {"<svg width='1' height='100000'/>", 1, 100000, false},
        {"<svg width='100%' height='100%'/>", 0, 0, false},
        {"<svg/>", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const PictureSize::Measure m = PictureSize::measure(c.svg, "svg");
        EXPECT_EQ(m.kind, PictureSize::Kind::Drawing);
        EXPECT_DOUBLE_EQ(m.width, c.width);
        EXPECT_DOUBLE_EQ(m.height, c.height);
        EXPECT_EQ(PictureSize::fits(m, SdlImages::largestSide, 32), c.fitsAt32);
    }
}

// Each bomb is refused by its header, before a decoder could allocate what
// it claims (gigabytes) or crash on it.
TEST_F(PictureSizeTest, BombsAreRefusedBeforeDecodingAndAPipeIsNeverRead) {
    if (std::system("command -v convert > /dev/null") != 0) GTEST_SKIP() << "no convert";
    std::string png = converted("small.png");
    std::string bmp = converted("small.bmp");
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(bmp.empty());
    std::string png20k = png, png60k = png, bmp50k = bmp;
    // A PNG has its width at byte 16 and its height at byte 20, after the signature and the first
    // chunk's length and type. A BMP has them at 18 and 22. The other bytes stay as the converter
    // wrote them.
    put32be(png20k, 16, 20000);
    put32be(png20k, 20, 20000);
    put32be(png60k, 16, 60000);
    put32be(png60k, 20, 60000);
    put32le(bmp50k, 18, 50000);
    put32le(bmp50k, 22, 50000);
    // At four bytes a pixel, 20000 x 20000 would take 1.6 GB and 60000 x 60000 would take 14.4 GB.
    // The last file has no known format, so no size can be read from it.
    const std::string files[] = {
        write("png20k.png", png20k),
        write("png60k.png", png60k),
        write("bmp50k.bmp", bmp50k),
        write("tall.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='100000'>"
                          "<rect width='1' height='100000'/></svg>"),
        write("unknown.img", std::string(600, 'x')),
    };
    // Nobody writes to this pipe, so a plain open for reading would block: a decoder that tried it
    // would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((dir_ / "pipe.png").c_str(), 0644), 0);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const PictureSize::Measure m =
            PictureSize::measure(readWholeFile(file), fs::path(file).extension());
        // Refused both with 32 and with 0 as the last argument, just as both forms of decode below
        // must fail.
        EXPECT_FALSE(PictureSize::fits(m, SdlImages::largestSide, 32));
        EXPECT_FALSE(PictureSize::fits(m, SdlImages::largestSide, 0));
        RgbImage image;
        EXPECT_FALSE(SdlImages::decode(file, image, 32));
        EXPECT_FALSE(SdlImages::decode(file, image));
    }
    RgbImage image;
    EXPECT_FALSE(SdlImages::decode((dir_ / "pipe.png").string(), image));
    // The same bytes with an honest size decode.
    EXPECT_TRUE(SdlImages::decode(write("honest.png", png), image));
    // The untouched PNG passes, so it is the changed size that sets the refused copies apart from
    // it.
    EXPECT_EQ(image.width, 37);
}

} // namespace
