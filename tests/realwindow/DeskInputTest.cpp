// The desk in a real window, driven as a user drives it: a German layout's
// characters typed into a field and read back from the page file, a drag
// along a path, a touchpad tap, and the window's close button.

#include "PageWriter.h"
#include "XSession.h"
#include "support/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int scale = 2;                 // the largest whole factor that fits 1400 x 1050
constexpr std::uint32_t teal = 0x00AAAA; // the desk's background

class DeskInput : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!x.start(1400, 1050))
            GTEST_SKIP() << "no X server for the real-window test: " << x.why();
        for (const char* tool : {"xdotool", "import"})
            ASSERT_TRUE(x.run(std::string("command -v ") + tool + " > /dev/null"))
                << tool << " is missing: scripts/install-deps installs it";
        fs::create_directory(x.scratch() / "DESK");
    }

    // The desk itself, without the wrapper: a launch ends it with status 0
    // and leaves the launch file behind.
    void startDesk() {
        const std::string dir = x.scratch().string();
        const std::string start =
            "cd " + dir + " && env -u TOVANDEL_SCRIPT -u TOVANDEL_SCALE -u TOVANDEL_DOS_STATE " +
            x.drives() +
            " SDL_AUDIODRIVER=dummy " TOVANDEL_BIN_DIR
            "/tovandel 'D:\\DESK' > desk.log 2>&1 < /dev/null; echo $? > desk.status";
        ASSERT_TRUE(x.startGroup(start));
        // Input sent before the desk has drawn its page would still reach
        // it, but a picture taken then would not show the desk.
        window =
            x.shownWindow("Tovandel", [](const RgbImage& s) { return probe(s, 420, 135) == teal; });
        ASSERT_FALSE(window.empty())
            << "no window showing the desk; status " << readWholeFile(x.scratch() / "desk.status")
            << ", output: " << readWholeFile(x.scratch() / "desk.log") << ", " << x.serverState();
        ASSERT_TRUE(x.run("xdotool windowfocus --sync " + window));
        pointer(600, 470); // out of the way
    }
    bool exited() const { return fs::exists(x.scratch() / "desk.status"); }
    std::string status() const { return readWholeFile(x.scratch() / "desk.status"); }
    std::string deskOutput() const { return "output: " + readWholeFile(x.scratch() / "desk.log"); }

    void keys(const std::string& names) { ASSERT_TRUE(x.keys(names)); }
    void pointer(int deskX, int deskY) {
        ASSERT_TRUE(x.movePointer(window, deskX * scale, deskY * scale));
    }
    void button(bool down) { ASSERT_TRUE(x.leftButton(down)); }
    static bool eventually(const std::function<bool()>& holds) {
        return XSession::eventually(holds);
    }
    // A screenshot of the window once two in a row are alike (a frame
    // presented while the desk was still drawing is not the last word),
    // kept when TOVANDEL_SCREENSHOTS names a directory.
    RgbImage shot(const std::string& name) {
        RgbImage image, last;
        const fs::path png = x.scratch() / (name + ".png");
        EXPECT_TRUE(XSession::eventually([&] {
            last = image;
            return x.capture(window, png, image) && !image.pixels.empty() &&
                   image.pixels == last.pixels;
        })) << name;
        const char* dir = std::getenv("TOVANDEL_SCREENSHOTS");
        if (dir && *dir && fs::exists(png))
            fs::copy_file(png, fs::path(dir) / ("real-" + name + ".png"),
                          fs::copy_options::overwrite_existing);
        return image;
    }
    static std::uint32_t probe(const RgbImage& image, int deskX, int deskY) {
        const std::size_t i =
            static_cast<std::size_t>(deskY * scale + 1) * image.width + deskX * scale + 1;
        return i < image.pixels.size() ? image.pixels[i] : 0xFFFFFFFFu;
    }
    fs::path page() const { return x.scratch() / "DESK" / "PF-AA.AAA"; }
    // "x y" of the first button as the page file holds it; empty while the
    // file is being written.
    std::string storedAt() const {
        const std::vector<std::string> entry = firstEntry(page());
        return entry.size() < 2 ? "" : entry[0] + " " + entry[1];
    }

    XSession x;
    std::string window;
};

// The key symbols reach the window as a layout's keys do; the field shows
// them in the 8x8 font and the page file keeps them in code page 437.
TEST_F(DeskInput, AGermanLayoutsCharactersAreTypedShownAndStored) {
    writePage(page(), {});
    ASSERT_NO_FATAL_FAILURE(startDesk());
    keys("alt+h");
    keys("alt+a"); // Add Program or Page, the title field has the focus
    keys("z y slash backslash adiaeresis ssharp quotedbl Home E End minus");
    shot("typed-title");
    keys("alt+o");
    const std::string typed = "Ezy/\\\x84\xE1\"-";
    ASSERT_TRUE(eventually([&] {
        const std::vector<std::string> entry = firstEntry(page());
        return entry.size() > 2 && entry[2] == typed;
    })) << readWholeFile(page());
    keys("Escape");
    shot("typed-desk");
}

// Pressed 13 and 15 pixels inside the button, dragged along a path that
// leaves the screen and comes back, the button lands with that point under
// the pointer; dragged into the corner it stays on the screen, title and all.
TEST_F(DeskInput, ADraggedButtonLandsExactlyWhereThePointerPutsIt) {
    writePage(page(), {{47, 95, "Twenty characters!!!", "D:\\", "true", "T"}});
    ASSERT_NO_FATAL_FAILURE(startDesk());
    pointer(60, 110);
    button(true);
    for (const auto& [px, py] : std::vector<std::pair<int, int>>{
             {61, 111}, {90, 140}, {200, 230}, {400, 380}, {620, 470}, {500, 350}, {400, 300}})
        pointer(px, py);
    shot("drag-under-way");
    button(false);
    ASSERT_TRUE(eventually([&] { return storedAt() == "387 285"; })) << readWholeFile(page());

    pointer(400, 300);
    button(true);
    pointer(405, 305);
    pointer(639, 479);
    button(false);
    pointer(300, 200);
    ASSERT_TRUE(eventually([&] { return storedAt() == "589 408"; })) << readWholeFile(page());
    const RgbImage corner = shot("drag-corner");
    EXPECT_EQ(probe(corner, 639, 470), 0xFFFFFFu) << "the title box reaches the screen's edge";
}

// A touchpad tap: press and release five milliseconds apart, both between
// two of the desk's polls.
TEST_F(DeskInput, ATapOnAButtonStartsIt) {
    writePage(page(), {{47, 95, "Tapped", "D:\\", "echo tapped", "T"}});
    ASSERT_NO_FATAL_FAILURE(startDesk());
    ASSERT_TRUE(x.run("xdotool mousemove --window " + window +
                      " 140 220 mousedown 1 sleep 0.005 "
                      "mouseup 1"));
    ASSERT_TRUE(eventually([&] { return exited(); }))
        << "the tap started nothing; " << deskOutput();
    EXPECT_EQ(status(), "0\n") << deskOutput();
    EXPECT_NE(readWholeFile(x.scratch() / "DESK" / "APPBATCH.BAT").find("echo tapped"),
              std::string::npos);
}

// The window's close button on a subpage goes back a level, as Esc does; on
// the top page it is STOP, which (with no desk password) ends the desk.
TEST_F(DeskInput, TheWindowsCloseButtonIsTheBackButtonThenStop) {
    writePage(page(), {{47, 95, "Sub", "D:\\DESK\\PF-AA.AAB", "", "S", 1}});
    writePage(x.scratch() / "DESK" / "PF-AA.AAB", {{47, 95, "Inner", "D:\\", "true", "I"}});
    ASSERT_NO_FATAL_FAILURE(startDesk());
    const std::uint32_t painterOnTop = probe(shot("close-root"), 545, 20);
    keys("s");
    ASSERT_TRUE(eventually([&] { return probe(shot("close-sub"), 545, 20) != painterOnTop; }));
    ASSERT_TRUE(x.requestClose(window));
    ASSERT_TRUE(eventually([&] { return probe(shot("close-back"), 545, 20) == painterOnTop; }));
    EXPECT_FALSE(exited()) << "the desk must keep running on its top page";
    ASSERT_TRUE(x.requestClose(window));
    ASSERT_TRUE(eventually([&] { return exited(); }));
    EXPECT_EQ(status(), "0\n") << deskOutput();
}

// Ctrl+F and F3 open Find from the window's own keys; a few letters and
// Return start a button of a subpage, with the launch files naming the
// subpage's level.
TEST_F(DeskInput, FindKeysStartAButtonOfASubpage) {
    writePage(page(), {{47, 95, "Sub", "D:\\DESK\\PF-AA.AAB", "", "S", 1}});
    writePage(x.scratch() / "DESK" / "PF-AA.AAB", {{47, 95, "Inner", "D:\\", "echo inner", ""}});
    for (const char* findKey : {"ctrl+f", "F3"}) {
        fs::remove(x.scratch() / "desk.status");
        fs::remove(x.scratch() / "DESK" / "APPBATCH.BAT");
        ASSERT_NO_FATAL_FAILURE(startDesk());
        keys(std::string(findKey) + " i n n Return");
        ASSERT_TRUE(eventually([&] { return exited(); })) << findKey << " started nothing";
        EXPECT_EQ(status(), "0\n") << deskOutput();
        const std::string launch = readWholeFile(x.scratch() / "DESK" / "APPBATCH.BAT");
        EXPECT_NE(launch.find("echo inner"), std::string::npos) << launch;
        EXPECT_NE(launch.find(" N 1 D:\\DESK\\"), std::string::npos) << launch;
        EXPECT_EQ(readWholeFile(x.scratch() / "DESK" / "MENUS.TMP"),
                  "D:\\DESK\\PF-AA.AAB\r\nSub\r\n");
    }
}

// A letter of another language typed in a real window goes into Find's
// field as the desk's character (u with diaeresis is 0x81) and matches the
// title with it, typed as itself or as the plain u. Had the letter been
// dropped, "mller" would start Mller Tool, whose title begins with it.
TEST_F(DeskInput, FindTakesALetterWithAnAccentTypedInTheWindow) {
    writePage(page(), {{47, 95, "CV M\x81ller", "D:\\", "echo mueller", "C"},
                       {171, 95, "Mller Tool", "D:\\", "echo mller", "M"}});
    for (const char* typed : {"\xC3\xBC", "u"}) {
        fs::remove(x.scratch() / "desk.status");
        fs::remove(x.scratch() / "DESK" / "APPBATCH.BAT");
        ASSERT_NO_FATAL_FAILURE(startDesk());
        keys("F3 m");
        ASSERT_TRUE(x.run("xdotool type --delay 100 '" + std::string(typed) + "'"));
        keys("l l e r Return");
        ASSERT_TRUE(eventually([&] { return exited(); })) << typed << " started nothing";
        EXPECT_EQ(status(), "0\n") << deskOutput();
        const std::string launch = readWholeFile(x.scratch() / "DESK" / "APPBATCH.BAT");
        EXPECT_NE(launch.find("echo mueller"), std::string::npos) << typed << ": " << launch;
    }
}

} // namespace
