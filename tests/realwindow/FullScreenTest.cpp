// Full screen on an X server with no window manager, as on a kiosk: the
// desk fills the display at the largest whole factor, centred in black,
// clicks land on what the pointer points at, and the window comes back
// with its own size and place.

#include "XSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int displayWidth = 1400, displayHeight = 1050;
// Factor 2 fits: 1280 x 960, centred with borders of 60 and 45 pixels.
constexpr int left = 60, top = 45;
constexpr std::uint32_t teal = 0x00AAAA;
constexpr std::uint32_t black = 0x000000;

// A root page with one button that leaves a file behind when it runs.
void writeRootPage(const fs::path& file) {
    const std::string lines =
        "\n0\n47\n95\nMark\n\ntouch LAUNCHED\nICONS\\SHELL.ICN\n\nM\n0\n0\n0\n0\n\n";
    std::string dos;
    for (char c : lines)
        dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(file, std::ios::binary) << dos;
}

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class FullScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!x.start(displayWidth, displayHeight))
            GTEST_SKIP() << "no X server for the full-screen test: " << x.why();
        config = x.scratch() / "desk";
        fs::create_directory(config);
        writeRootPage(config / "PF-AA.AAA");
    }

    void TearDown() override {
        if (window.empty() || fs::exists(x.scratch() / "desk.status")) return;
        x.run("xdotool windowclose " + window + " 2> /dev/null", 5);
        for (int i = 0; i < 50 && !fs::exists(x.scratch() / "desk.status"); ++i)
            pause(100);
    }

    void startDesk(const std::string& settings) {
        const std::string start =
            "cd " + x.scratch().string() +
            " && env -u TOVANDEL_SCRIPT -u TOVANDEL_DRIVES -u TOVANDEL_SCALE -u TOVANDEL_DOS_STATE "
            "SDL_AUDIODRIVER=dummy " +
            settings + " " TOVANDEL_BIN_DIR "/tovan " + config.string() +
            " > desk.log 2>&1 < /dev/null; echo $? > desk.status";
        ASSERT_TRUE(x.run("(" + start + ") &"));
        window = x.output("xdotool search --sync --name \"^Tovandel$\" | head -n 1", 30);
        ASSERT_FALSE(window.empty()) << "no window titled Tovandel";
        ASSERT_TRUE(x.run("xdotool windowfocus --sync " + window));
    }

    std::string geometry() { return x.output("xdotool getwindowgeometry " + window); }

    // Waits until the whole display shows the desk centred in black: the
    // border's corner black, the desk's first and last pixels not.
    bool showsCentred() {
        RgbImage shot;
        for (int i = 0; i < 50; ++i) {
            if (x.capture("root", x.scratch() / "root.png", shot) && shot.width == displayWidth) {
                const auto at = [&](int px, int py) { return shot.pixels[py * displayWidth + px]; };
                if (at(0, 0) == black && at(left - 1, top - 1) == black &&
                    at(left + 1279, top + 959) != black && at(left + 1280, top + 960) == black &&
                    at(left + 600, top + 400) == teal)
                    return true;
            }
            pause(100);
        }
        return false;
    }

    XSession x;
    fs::path config;
    std::string window;
};

} // namespace

TEST_F(FullScreen, AltEnterFillsTheDisplayAndAClickLaunchesTheButtonUnderThePointer) {
    startDesk("");
    const std::string windowed = geometry();
    ASSERT_NE(windowed.find("Geometry: 1280x960"), std::string::npos) << windowed;
    ASSERT_TRUE(x.run("xdotool key alt+Return"));
    for (int i = 0; i < 50 && geometry().find("1400x1050") == std::string::npos; ++i)
        pause(100);
    EXPECT_NE(geometry().find("Position: 0,0"), std::string::npos) << geometry();
    ASSERT_TRUE(showsCentred());

    // Back to the window: its own size and place again.
    ASSERT_TRUE(x.run("xdotool key alt+Return"));
    for (int i = 0; i < 50 && geometry() != windowed; ++i)
        pause(100);
    EXPECT_EQ(geometry(), windowed);

    // Full screen once more, and a press and release on the button (at
    // desk pixel 60,110 of the page), given in display pixels.
    ASSERT_TRUE(x.run("xdotool key alt+Return"));
    ASSERT_TRUE(showsCentred());
    const std::string at = std::to_string(left + 2 * 60) + " " + std::to_string(top + 2 * 110);
    ASSERT_TRUE(x.run("xdotool mousemove " + at + " mousedown 1 sleep 0.15 mouseup 1"));
    for (int i = 0; i < 50 && !fs::exists(config / "LAUNCHED"); ++i)
        pause(100);
    EXPECT_TRUE(fs::exists(config / "LAUNCHED")) << "the click launched nothing";
}

TEST_F(FullScreen, AKioskStartsInFullScreenAndAltEnterGivesAWindow) {
    startDesk("TOVANDEL_FULLSCREEN=1");
    ASSERT_TRUE(showsCentred());
    EXPECT_NE(geometry().find("Geometry: 1400x1050"), std::string::npos) << geometry();
    ASSERT_TRUE(x.run("xdotool key alt+Return"));
    for (int i = 0; i < 50 && geometry().find("1280x960") == std::string::npos; ++i)
        pause(100);
    EXPECT_NE(geometry().find("Geometry: 1280x960"), std::string::npos) << geometry();
}
