/*
 * Checks how the screen object starts and stops graphics mode. Each test chooses an emulated
 * adapter, builds a GraphicsScreen from a program's argument list, then reads driver, palette and
 * pixels back through the static Graphics functions. The adapter and the open mode are state
 * shared by all tests, so the adapter must be set before the screen is built, and the fixture puts
 * both back afterwards. Failing starts end the process, so they run in a child process.
 */
#include "ui/GraphicsScreen.h"

#include "core/DeskState.h"
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Multiplying by 0x010101 copies the level into the red, green and blue bytes: 125 (0x7D) gives
// 0x7D7D7D. Levels must stay within 0 to 255, or they carry into the next byte.
std::uint32_t grey(int level) {
    return std::uint32_t(level) * 0x010101u;
}

class GraphicsScreenStart : public ::testing::Test {
  protected:
    // Tests that set no adapter rely on finding Vga here.
    void TearDown() override {
        Graphics::close();
        Graphics::setAdapter(Adapter::Vga);
    }
};

TEST_F(GraphicsScreenStart, TheFirstArgumentChoosesTheDisplay) {
    struct Case {
        Adapter adapter;
        std::vector<std::string> arguments;
        const char* option;
        int driver, maxY, capacity;
    };
    // Only a lone letter directly after the program name counts as an option, and its case is
    // kept. A path or a longer word such as "VGA" leaves "D", which takes the driver that suits
    // the adapter.
    const Case cases[] = {
        {Adapter::Vga, {"TOVANDEL.EXE"}, "D", VgaDriver, 479, 20},
        {Adapter::Vga, {"TOVANDEL.EXE", "V"}, "V", VgaDriver, 479, 20},
        {Adapter::Vga, {"TOVANDEL.EXE", "v"}, "v", VgaDriver, 479, 20},
        {Adapter::Vga, {"TOVANDEL.EXE", "E"}, "E", EgaDriver, 349, 15},
        {Adapter::Vga, {"TOVANDEL.EXE", "e", "C:\\DESK"}, "e", EgaDriver, 349, 15},
        {Adapter::Vga, {"TOVANDEL.EXE", "C:\\DESK"}, "D", VgaDriver, 479, 20},
        {Adapter::Vga, {"TOVANDEL.EXE", "VGA"}, "D", VgaDriver, 479, 20},
        {Adapter::Ega, {"TOVANDEL.EXE"}, "D", EgaDriver, 349, 15},
        {Adapter::Ega, {"TOVANDEL.EXE", "E", "Y", "2", "."}, "E", EgaDriver, 349, 15},
    };
    for (const Case& c : cases) {
        const std::string name = c.arguments.size() > 1 ? c.arguments[1] : "(none)";
        Graphics::setAdapter(c.adapter);
        {
            // The inner block ends the screen's life before the check that graphics is closed.
            GraphicsScreen screen(c.arguments);
            EXPECT_TRUE(Graphics::isOpen()) << name;
            EXPECT_EQ(screen.displayOption(), c.option) << name;
            EXPECT_EQ(Graphics::driver(), c.driver) << name;
            EXPECT_EQ(Graphics::maxY(), c.maxY) << name;
            EXPECT_EQ(screen.pageCapacity(), c.capacity) << name;
        }
        EXPECT_FALSE(Graphics::isOpen()) << "destroying the screen closes graphics";
    }
}

TEST_F(GraphicsScreenStart, InstallsTheDeskPaletteAndTheVgaGreys) {
    GraphicsScreen screen({"TOVANDEL.EXE"});
    // Six-bit EGA colours: bits 2, 1, 0 add 0xAA to red, green, blue and bits 5, 4, 3 add 0x55.
    // Entry 11 is 62, binary 111110, so red and green reach 0xFF and blue only 0x55.
    const int palette[16] = {0, 4, 2, 6, 1, 5, 3, 56, 7, 60, 58, 62, 57, 61, 59, 63};
    for (int colour = 0; colour < 16; ++colour)
        EXPECT_EQ(Graphics::paletteEntry(colour), palette[colour]) << colour;
    EXPECT_EQ(Graphics::rgbOf(0), 0u);
    EXPECT_EQ(Graphics::rgbOf(1), 0xAA0000u);  // dark red
    EXPECT_EQ(Graphics::rgbOf(4), 0x0000AAu);  // dark blue
    EXPECT_EQ(Graphics::rgbOf(6), 0x00AAAAu);  // dark cyan
    EXPECT_EQ(Graphics::rgbOf(11), 0xFFFF55u); // yellow
    // Entry 56 alone would give grey 85 and entry 7 grey 170, the values the EGA driver shows.
    EXPECT_EQ(Graphics::rgbOf(7), grey(125));  // half grey from the DAC
    EXPECT_EQ(Graphics::rgbOf(8), grey(186));  // three-quarter grey
    EXPECT_EQ(Graphics::rgbOf(15), grey(255));
}

TEST_F(GraphicsScreenStart, TheEgaDriverKeepsTheAdaptersGreys) {
    for (Adapter adapter : {Adapter::Vga, Adapter::Ega}) {
        Graphics::setAdapter(adapter);
        GraphicsScreen screen({"TOVANDEL.EXE", "E"});
        EXPECT_EQ(Graphics::rgbOf(7), grey(85));
        EXPECT_EQ(Graphics::rgbOf(8), grey(170));
        EXPECT_EQ(Graphics::rgbOf(6), 0x00AAAAu);
    }
}

TEST_F(GraphicsScreenStart, StartsOnABlackScreen) {
    int driver = DetectDriver, mode = 0;
    // Fills the screen with a colour first, so that a black result must come from the start
    // itself.
    Graphics::init(driver, mode, "");
    Graphics::setFillStyle(SolidFill, 9);
    Graphics::bar(0, 0, 639, 479);
    GraphicsScreen screen({"TOVANDEL.EXE", "V"});
    const std::uint8_t* pixels = Graphics::pixels();
    int lit = 0;
    for (int i = 0; i < 640 * 480; ++i)
        lit += pixels[i] != 0;
    EXPECT_EQ(lit, 0);
}

// A forced VGA on an EGA card, and any start where the host has no display
// to show the screen on.
TEST_F(GraphicsScreenStart, AForcedVgaOnAnEgaCardOrNoDisplayEndsTheProgram) {
    const struct {
        Adapter adapter;
        std::vector<std::string> args;
    } cases[] = {{Adapter::Ega, {"TOVANDEL.EXE", "V"}},
                 {Adapter::None, {"TOVANDEL.EXE"}},
                 {Adapter::None, {"TOVANDEL.EXE", "E"}}};
    for (const auto& c : cases) {
        const std::string output = ::testing::TempDir() + "graphics_screen_error.txt";
        // A file left by the previous case could otherwise satisfy the comparison.
        std::remove(output.c_str());
        // EXPECT_EXIT matches only stderr, so the child sends stdout to a file that the parent
        // reads afterwards. A failed redirection aborts, which is not exit code 1 and fails the
        // case.
        EXPECT_EXIT(
            {
                if (!std::freopen(output.c_str(), "w", stdout)) std::abort();
                Graphics::setAdapter(c.adapter);
                GraphicsScreen screen(c.args);
            },
            ::testing::ExitedWithCode(1), "");
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(),
                  "Graphics Error: Graphics hardware not detected.\nTovandel aborted.\n")
            << c.args.size();
    }
}
} // namespace
