// The PCX picture behind the top page: made by another program, shown
// centred on both screen heights, and never shown (nor disturbing the desk)
// when it is missing, broken, or the page is not the top one.

#include <cstdlib>

#include "deskfile/PageFile.h"
#include "dialogs/DeskWindow.h"
#include "dialogs/OptionsFixture.h"
#include "platform/pcx/Pcx.h"
#include "support/Screenshot.h"
#include "ui/MessageBox.h"

namespace {

constexpr std::uint32_t Magenta = 0xFF55FF, LightCyan = 0x55FFFF;
constexpr int BelowToolbar = 60;

class PcxPictureTest : public OptionsFixture {
  public:
    struct Box {
        int left = 640, top = 480, right = -1, bottom = -1;
        bool operator==(const Box&) const = default;
    };

  protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        testDeskState().levelPageFile[1] = "D:\\PF-AA.AAB";
        testDeskState().levelTitle[1] = "Games";
    }

    // A light magenta picture with a light cyan 10 x 10 square in its
    // top-left corner, written by ImageMagick as a 256-colour PCX file.
    bool makePicture(const std::string& name, int width, int height) {
        const std::string cmd = "convert -size " + std::to_string(width) + "x" +
                                std::to_string(height) +
                                " xc:'#FF55FF' -fill '#55FFFF' -draw 'rectangle 0,0 9,9' "
                                "-type Palette 'PCX:" +
                                host(name).string() + "' 2>/dev/null";
        return std::system(cmd.c_str()) == 0;
    }

    // Where a colour, as the screen shows it, lies below the toolbar (whose
    // pictures hold every colour).
    static Box boxOf(std::uint32_t rgb) {
        Box b;
        for (int y = BelowToolbar; y < Graphics::height(); ++y)
            for (int x = 0; x < Graphics::width(); ++x)
                if (Graphics::rgbOf(Graphics::getPixel(x, y)) == rgb)
                    b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
                         std::max(b.bottom, y)};
        return b;
    }
};

std::ostream& operator<<(std::ostream& os, const PcxPictureTest::Box& b) {
    return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

TEST_F(PcxPictureTest, ShownCentredBehindTheTopPageOnBothScreens) {
    struct Case {
        Adapter adapter;
        int width, height;
        int x, y;
    };
    const Case cases[] = {
        {Adapter::Vga, 320, 200, 160, 140}, {Adapter::Ega, 320, 200, 160, 75},
        {Adapter::Vga, 800, 100, 0, 190},   {Adapter::Ega, 800, 100, 0, 125},
        {Adapter::Ega, 300, 400, 170, 0}, // taller than the screen: from the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.adapter == Adapter::Vga ? " VGA" : " EGA"));
        openScreen(c.adapter);
        ASSERT_TRUE(makePicture("SKY.PCX", c.width, c.height));
        testDeskState().settings.pcxFile = "D:\\SKY.PCX";
        showDesk(0);
        const int right = std::min(c.x + c.width - 1, 639);
        const int bottom = std::min(c.y + c.height - 1, Graphics::maxY());
        const Box picture = boxOf(Magenta);
        EXPECT_EQ(picture.left, c.x);
        EXPECT_EQ(picture.right, right);
        EXPECT_EQ(picture.bottom, bottom);
        if (c.y >= BelowToolbar) {
            EXPECT_EQ(picture.top, c.y);
            EXPECT_EQ(boxOf(LightCyan), (Box{c.x, c.y, c.x + 9, c.y + 9}));
        }
        destroyAllWindows();
    }
}

// Each desk window tells the PCX kit which screen it draws on.
TEST_F(PcxPictureTest, EachDeskWindowSelectsTheDisplayTypeOfItsScreen) {
    Pcx::setDisplay(5);
    showDesk(0);
    EXPECT_EQ(Pcx::displayType(), 7);
    destroyAllWindows();
    openScreen(Adapter::Ega);
    showDesk(0);
    EXPECT_EQ(Pcx::displayType(), 5);
}

// A picture that is there but cannot be shown (not a picture, an empty
// one, a header claiming 60,000 pixels a side) is told once in a run, and
// the desk goes on as without it.
TEST_F(PcxPictureTest, NothingIsShownWhenThereIsNoPictureToShow) {
    ASSERT_TRUE(makePicture("SKY.PCX", 320, 200));
    put("BROKEN.PCX", "This is a text file, not a picture.\r\n");
    std::string header(128, '\0');
    header[0] = 10;
    put("EMPTY.PCX", header);
    ASSERT_EQ(std::system(("convert -size 4x4 xc:red '" + host("BOMB.PNG").string() + "'").c_str()),
              0);
    std::string bomb = bytes("BOMB.PNG");
    for (const int at : {16, 20}) // 60,000 x 60,000 in its header
        bomb.replace(static_cast<std::size_t>(at), 4, std::string("\0\0\xEA\x60", 4));
    put("BOMB.PNG", bomb);
    struct Case {
        const char* pcxFile;
        int level;
        bool told;
    };
    const Case cases[] = {{"D:\\MISSING.PCX", 0, false},
                          {"D:\\BROKEN.PCX", 0, true},
                          {"D:\\EMPTY.PCX", 0, true},
                          {"D:\\BOMB.PNG", 0, true},
                          {"D:\\SKY.PCX", 1, false}, // only the top page has a picture
                          {"", 0, false}};
    const int toldWidth = static_cast<int>(std::string(DeskWindow::pictureRefused).size()) * 8 + 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pcxFile);
        testDeskState().settings.pcxFile = "";
        showDesk(c.level);
        const auto plain = screen();
        destroyAllWindows();
        for (int run = 0; run < 2; ++run) {
            Graphics::clearDevice();
            testDeskState().settings.pcxFile = c.pcxFile;
            DeskWindow* desk = showDesk(c.level);
            if (c.told && run == 0) {
                auto* box = dynamic_cast<MessageBox*>(topWindow());
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->width(), toldWidth);
                destroyAllWindows();
                continue;
            }
            EXPECT_TRUE(screen() == plain) << "run " << run;
            EXPECT_EQ(topWindow(), desk) << "run " << run; // told once only
            destroyAllWindows();
        }
    }
}

// A photograph or a gradient keeps its shades: a PNG or JPEG behind the top
// page is dithered, so each row of a grey ramp mixes the greys and grows
// lighter from left to right instead of falling into four flat bands.
TEST_F(PcxPictureTest, PngAndJpegPicturesAreShownCentredAndDithered) {
    for (const char* name : {"RAMP.PNG", "RAMP.JPG"}) {
        SCOPED_TRACE(name);
        const std::string cmd =
            "convert -size 360x512 gradient:black-white -rotate 270 '" + host(name).string() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        writeDemoPage({});
        testDeskState().settings.pcxFile = std::string("D:\\") + name;
        showDesk(0);
        const int left = (640 - 511) / 2, top = (Graphics::maxY() - 359) / 2;
        for (int y = top + 100; y < top + 300; y += 20) {
            int changes = 0;
            double firstHalf = 0, secondHalf = 0;
            for (int x = left; x < left + 512; ++x) {
                const int c = Graphics::getPixel(x, y);
                if (x > left && c != Graphics::getPixel(x - 1, y)) ++changes;
                const double grey = Graphics::rgbOf(c) & 0xFF;
                (x < left + 256 ? firstHalf : secondHalf) += grey;
            }
            EXPECT_GT(changes, 100) << "row " << y;
            EXPECT_NEAR(firstHalf / 256, 64, 16) << "row " << y;
            EXPECT_NEAR(secondHalf / 256, 191, 16) << "row " << y;
        }
        EXPECT_EQ(Graphics::getPixel(left - 2, top + 100), 6); // the background round it
        if (std::string(name) == "RAMP.PNG") screenshot::save("gradient");
        destroyAllWindows();
    }
}

TEST_F(PcxPictureTest, ScreenshotOfADeskWithAPicture) {
    // A landscape in the desk's own colours: sky, sun, cloud and two hills.
    const std::string cmd =
        "convert -size 400x260 xc:'#5555FF' -fill '#FFFF55' -draw 'circle 300,70 300,40' "
        "-fill white -draw 'ellipse 110,60 60,18 0,360' -draw 'ellipse 150,50 40,16 0,360' "
        "-fill '#00AA00' -draw 'ellipse 90,260 200,90 0,360' "
        "-fill '#55FF55' -draw 'ellipse 330,270 170,80 0,360' "
        "-type Palette 'PCX:" +
        host("SUN.PCX").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    writeDemoPage({0, 2, 4});
    testDeskState().settings.pcxFile = "D:\\SUN.PCX";
    showDesk(0);
    // The picture fills its middle, the background shows round it, and the
    // page buttons stand on top of it.
    EXPECT_EQ(Graphics::rgbOf(Graphics::getPixel(420, 180)), 0xFFFF55u); // the sun
    EXPECT_EQ(Graphics::getPixel(60, 460), 6);
    const int slot2x = PageFile::gridX(2), slot2y = PageFile::gridY(2);
    EXPECT_EQ(Graphics::getPixel(slot2x + 3, slot2y + 3), 8);
    screenshot::save("pcx");
}

} // namespace
