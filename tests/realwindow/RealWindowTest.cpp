// The desk in a real window on a real X server, driven by real X input:
// keys with Alt and Ctrl, clicks and a mouse drag reach the desk through the
// window system, and what the window shows is checked by pixel probes.

#include "XSession.h"
#include "support/ScratchFolder.h"
#include "support/WholeFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int scale = 2;                 // the largest whole factor that fits 1400 x 1050
constexpr std::uint32_t teal = 0x00AAAA; // the desk's background
constexpr std::uint32_t navy = 0x0000AA; // title bars
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

// A root page with one program button at the first grid place.
void writeRootPage(const fs::path& file) {
    const std::string lines = "\n0\n47\n95\nShell\n\ntrue\nICONS\\SHELL.ICN\n\nS\n0\n0\n0\n0\n\n";
    std::string dos;
    for (char c : lines)
        dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(file, std::ios::binary) << dos;
}

// The x and y of the first button as the page file holds them.
std::pair<int, int> storedPosition(const fs::path& file) {
    std::istringstream in(readWholeFile(file));
    std::string line;
    int values[4] = {};
    for (int& v : values) {
        std::getline(in, line);
        v = std::atoi(line.c_str());
    }
    return {values[2], values[3]};
}

// The colour of the screen pixel (x, y) of the desk in a window screenshot.
std::uint32_t probe(const RgbImage& shot, int x, int y) {
    const int wx = x * scale + 1, wy = y * scale + 1;
    if (wx >= shot.width || wy >= shot.height) return 0xFFFFFFFFu;
    return shot.pixels[static_cast<std::size_t>(wy) * shot.width + wx];
}

// The pixels of a block of the desk, for comparing pictures at two places.
std::vector<std::uint32_t> block(const RgbImage& shot, int x, int y, int size) {
    std::vector<std::uint32_t> out;
    for (int dy = 0; dy < size; ++dy)
        for (int dx = 0; dx < size; ++dx)
            out.push_back(probe(shot, x + dx, y + dy));
    return out;
}

class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!x.start(1400, 1050))
            GTEST_SKIP() << "no X server for the real-window test: " << x.why();
        for (const char* tool : {"xdotool", "import", "xprop"})
            ASSERT_TRUE(x.run(std::string("command -v ") + tool + " > /dev/null"))
                << tool << " is missing: scripts/install-deps installs it";
        // A configuration directory whose name is not a DOS 8.3 name, given
        // as a plain host path: C: is the host root.
        config = x.scratch() / "desk-configuration";
        fs::create_directory(config);
        writeRootPage(config / "PF-AA.AAA");
        const std::string start =
            "cd " + x.scratch().string() +
            " && env -u TOVANDEL_SCRIPT -u TOVANDEL_DRIVES -u TOVANDEL_SCALE -u TOVANDEL_DOS_STATE "
            "SDL_AUDIODRIVER=dummy " TOVANDEL_BIN_DIR "/tovan " +
            config.string() + " > desk.log 2>&1 < /dev/null; echo $? > desk.status";
        ASSERT_TRUE(x.startGroup(start));
        window =
            x.shownWindow("Tovandel", [](const RgbImage& s) { return probe(s, 420, 135) == teal; });
        ASSERT_FALSE(window.empty())
            << "no window titled Tovandel showing the desk; " << x.serverState() << ": "
            << readWholeFile(x.scratch() / "desk.log");
        ASSERT_TRUE(x.run("xdotool windowfocus --sync " + window));
    }

    void keys(const std::string& names) { ASSERT_TRUE(x.keys(names)); }
    void pointer(int deskX, int deskY) {
        ASSERT_TRUE(x.movePointer(window, deskX * scale, deskY * scale));
    }
    void button(bool down) { ASSERT_TRUE(x.leftButton(down)); }
    void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // Takes screenshots until the condition holds on two alike in a row (a
    // frame presented while the desk was still drawing is not the last
    // word).
    bool shotWhen(const std::function<bool(const RgbImage&)>& holds, const std::string& name) {
        RgbImage last;
        const bool held = XSession::eventually([&] {
            last = shot;
            return x.capture(window, x.scratch() / (name + ".png"), shot) && holds(shot) &&
                   shot.pixels == last.pixels;
        });
        keep(name); // what it showed, also when it never held
        return held;
    }
    bool storedAt(std::pair<int, int> place) {
        return XSession::eventually([&] { return storedPosition(config / "PF-AA.AAA") == place; });
    }
    // Kept for looking at when TOVANDEL_SCREENSHOTS names a directory.
    void keep(const std::string& name) {
        const char* dir = std::getenv("TOVANDEL_SCREENSHOTS");
        if (dir && *dir)
            fs::copy_file(x.scratch() / (name + ".png"), fs::path(dir) / ("real-" + name + ".png"),
                          fs::copy_options::overwrite_existing);
    }

    XSession x;
    fs::path config;
    std::string window;
    RgbImage shot;
};

} // namespace

TEST_F(RealWindow, WindowFitsTheDisplayCarriesItsIconAndMinimumSizeAndDrawsThePointerOverTheDesk) {
    EXPECT_NE(x.output("xdotool getwindowgeometry " + window).find("Geometry: 1280x960"),
              std::string::npos);
    // Set once the first frame is out: soon after the window shows the desk.
    EXPECT_TRUE(XSession::eventually([&] {
        return x.output("xprop -id " + window + " _NET_WM_ICON").find("Icon (32 x 32):") !=
               std::string::npos;
    }));
    EXPECT_TRUE(XSession::eventually([&] {
        return x.output("xprop -id " + window + " WM_NORMAL_HINTS")
                   .find("program specified minimum size: 640 by 480") != std::string::npos;
    }));
    // The driver's arrow at the pointer: outline and fill, over the teal desk.
    pointer(300, 300);
    ASSERT_TRUE(shotWhen([](const RgbImage& s) { return probe(s, 300, 300) == black; }, "pointer"));
    EXPECT_EQ(probe(shot, 301, 303), white);
    EXPECT_EQ(probe(shot, 310, 303), teal);
    // Moved away, the desk's own pixels are back: the arrow never touched them.
    pointer(500, 420);
    ASSERT_TRUE(shotWhen([](const RgbImage& s) { return probe(s, 500, 420) == black; }, "moved"));
    EXPECT_EQ(probe(shot, 300, 300), teal);
    EXPECT_EQ(probe(shot, 301, 303), teal);
}

TEST_F(RealWindow, AltAndCtrlKeysAndAMouseDragReachTheDesk) {
    pointer(600, 460); // out of the way of every probe
    // Alt+H opens the Helper menu: its title bar where the desk was bare.
    ASSERT_TRUE(shotWhen([](const RgbImage& s) { return probe(s, 420, 135) == teal; }, "desk"));
    keys("alt+h");
    ASSERT_TRUE(shotWhen([](const RgbImage& s) { return probe(s, 420, 135) == navy; }, "helper"));
    keys("Escape");
    ASSERT_TRUE(shotWhen([](const RgbImage& s) { return probe(s, 420, 135) == teal; }, "closed"));
    const std::vector<std::uint32_t> picture = block(shot, 51, 99, 24);

    // Ctrl+arrows move the focused button a pixel at a time once the hold
    // has lasted a moment; Enter drops it and the page file keeps the place.
    // The hold lasts from when the desk takes the first press: a pointer
    // move sent after it and seen on the screen says the desk has the press
    // (the desk reads the window's events in order), and only then does the
    // hold's time start to run.
    keys("ctrl+Right");
    pointer(590, 460);
    ASSERT_TRUE(shotWhen([](const RgbImage& s) { return probe(s, 590, 460) == black; }, "held"));
    pause(600); // longer than the hold: a wait for time itself, not for the desk
    keys("ctrl+Right ctrl+Right ctrl+Next Return"); // Ctrl+PgDn: a pixel down
    EXPECT_TRUE(storedAt({49, 96})) << readWholeFile(config / "PF-AA.AAA");

    // A mouse drag: press on the button 16 pixels in, move, release; the
    // button keeps that point under the pointer.
    pointer(65, 112);
    button(true);
    pointer(67, 112);
    pointer(167, 162);
    pointer(267, 212);
    button(false);
    pointer(600, 460);
    EXPECT_TRUE(storedAt({251, 196})) << readWholeFile(config / "PF-AA.AAA");
    ASSERT_TRUE(shotWhen([](const RgbImage& s) { return probe(s, 60, 105) == teal; }, "dragged"));
    EXPECT_EQ(block(shot, 255, 200, 24), picture) << "the button is drawn at its new place";

    // Alt+Enter belongs to the window: full screen shows the desk framed in
    // black; a second Alt+Enter brings back the window exactly as it was.
    const RgbImage before = shot;
    keys("alt+Return");
    EXPECT_TRUE(shotWhen([](const RgbImage& s) { return s.pixels.at(0) == black; }, "fullscreen"));
    keys("alt+Return");
    EXPECT_TRUE(shotWhen([&](const RgbImage& s) { return s.pixels == before.pixels; }, "windowed"));

    // Alt+S on the top page stops the desk, and tovan ends with it.
    keys("alt+s");
    XSession::eventually([&] { return fs::exists(x.scratch() / "desk.status"); });
    EXPECT_EQ(readWholeFile(x.scratch() / "desk.status"), "0\n")
        << readWholeFile(x.scratch() / "desk.log");
}

namespace {

// Started where no display can be reached, SDL would draw off screen and the
// desk would run where nobody can use it, with the wrapper waiting on it for
// ever. It says so and ends, and the wrapper with it.
TEST(NoDisplay, TheDeskSaysSoAndEndsAndTheWrapperWithIt) {
    const fs::path scratch = makeScratchFolder();
    writeRootPage(scratch / "PF-AA.AAA");
    // A display number no server listens on, and no driver asked for.
    const std::string command =
        "cd " + scratch.string() +
        " && env -u TOVANDEL_SCRIPT -u TOVANDEL_DRIVES -u TOVANDEL_SCALE -u SDL_VIDEODRIVER "
        "-u WAYLAND_DISPLAY DISPLAY=:4711 SDL_AUDIODRIVER=dummy timeout 60 " TOVANDEL_BIN_DIR
        "/tovan " +
        scratch.string() + " > desk.log 2>&1 < /dev/null; echo $? > desk.status";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readWholeFile(scratch / "desk.status"), "1\n");
    const std::string log = readWholeFile(scratch / "desk.log");
    EXPECT_NE(log.find("Tovandel: no display"), std::string::npos) << log;
    EXPECT_NE(log.find("Graphics Error: Graphics hardware not detected.\nTovandel aborted.\n"),
              std::string::npos)
        << log;
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

} // namespace
