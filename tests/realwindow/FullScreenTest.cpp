// Full screen on an X server with no window manager, as on a kiosk: the
// desk fills the display at the largest whole factor, centred in black,
// clicks land on what the pointer points at, and the window comes back
// with its own size and place.

#include "XSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// The desk's bare page shows at desk pixel (420, 135), wherever the screen
// lies in the window: at its corner, or centred in full screen.
bool showsTheDesk(const RgbImage& shot) {
    const int px = (shot.width - 1280) / 2 + 2 * 420 + 1,
              py = (shot.height - 960) / 2 + 2 * 135 + 1;
    if (px < 0 || py < 0 || px >= shot.width || py >= shot.height) return false;
    return shot.pixels[static_cast<std::size_t>(py) * shot.width + px] == teal;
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

    void startDesk(const std::string& settings, const std::string& options = "") {
        const std::string start =
            "cd " + x.scratch().string() +
            " && env -u TOVANDEL_SCRIPT -u TOVANDEL_DRIVES -u TOVANDEL_SCALE -u TOVANDEL_DOS_STATE "
            "SDL_AUDIODRIVER=dummy " +
            settings + " " TOVANDEL_BIN_DIR "/tovan " + options + config.string() +
            " > desk.log 2>&1 < /dev/null; echo $? > desk.status";
        ASSERT_TRUE(x.startGroup(start));
        window = x.shownWindow("Tovandel", showsTheDesk);
        ASSERT_FALSE(window.empty())
            << "no window titled Tovandel showing the desk; " << x.serverState();
        ASSERT_TRUE(x.run("xdotool windowfocus --sync " + window));
    }

    std::string geometry() { return x.output("xdotool getwindowgeometry " + window); }

    // Waits until the whole display shows the desk centred in black: the
    // border's corner black, the desk's first and last pixels not.
    bool showsCentred() {
        RgbImage shot;
        return XSession::eventually([&] {
            if (!x.capture("root", x.scratch() / "root.png", shot) || shot.width != displayWidth)
                return false;
            const auto at = [&](int px, int py) { return shot.pixels[py * displayWidth + px]; };
            return at(0, 0) == black && at(left - 1, top - 1) == black &&
                   at(left + 1279, top + 959) != black && at(left + 1280, top + 960) == black &&
                   at(left + 600, top + 400) == teal;
        });
    }

    XSession x;
    fs::path config;
    std::string window;
};

} // namespace

TEST_F(FullScreen, AltEnterFillsTheDisplayAndAClickLaunchesTheButtonUnderThePointer) {
    ASSERT_NO_FATAL_FAILURE(startDesk(""));
    const std::string windowed = geometry();
    ASSERT_NE(windowed.find("Geometry: 1280x960"), std::string::npos) << windowed;
    ASSERT_TRUE(x.run("xdotool key alt+Return"));
    XSession::eventually([&] { return geometry().find("1400x1050") != std::string::npos; });
    EXPECT_NE(geometry().find("Position: 0,0"), std::string::npos) << geometry();
    ASSERT_TRUE(showsCentred());

    // Back to the window: its own size and place again.
    ASSERT_TRUE(x.run("xdotool key alt+Return"));
    XSession::eventually([&] { return geometry() == windowed; });
    EXPECT_EQ(geometry(), windowed);

    // Full screen once more, and a press and release on the button (at
    // desk pixel 60,110 of the page), given in display pixels.
    ASSERT_TRUE(x.run("xdotool key alt+Return"));
    ASSERT_TRUE(showsCentred());
    const std::string at = std::to_string(left + 2 * 60) + " " + std::to_string(top + 2 * 110);
    ASSERT_TRUE(x.run("xdotool mousemove " + at + " mousedown 1 sleep 0.15 mouseup 1"));
    XSession::eventually([&] { return fs::exists(config / "LAUNCHED"); });
    EXPECT_TRUE(fs::exists(config / "LAUNCHED")) << "the click launched nothing";
}

TEST_F(FullScreen, AKioskStartsInFullScreenAndAltEnterGivesAWindow) {
    ASSERT_NO_FATAL_FAILURE(startDesk("TOVANDEL_FULLSCREEN=1"));
    ASSERT_TRUE(showsCentred());
    EXPECT_NE(geometry().find("Geometry: 1400x1050"), std::string::npos) << geometry();
    ASSERT_TRUE(x.run("xdotool key alt+Return"));
    XSession::eventually([&] { return geometry().find("1280x960") != std::string::npos; });
    EXPECT_NE(geometry().find("Geometry: 1280x960"), std::string::npos) << geometry();
}

// The desk as the whole session (a display manager's Tovandel session on X,
// no window manager): full screen from the start; a real X program started
// from a button shows with the desk gone, the desk comes back full screen
// when it ends, and leaving the desk ends the session.
TEST_F(FullScreen, TheSessionIsTheDeskAndTheProgramsItStarts) {
    const std::string lines = "\n0\n47\n95\nHello\n\n"
                              "xmessage -timeout 3 Hi\n"
                              "ICONS\\SHELL.ICN\n\nH\n0\n0\n0\n0\n\n";
    std::string dos;
    for (char c : lines)
        dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(config / "PF-AA.AAA", std::ios::binary) << dos;
    ASSERT_NO_FATAL_FAILURE(startDesk("", "--session "));
    ASSERT_TRUE(showsCentred());
    EXPECT_NE(geometry().find("Geometry: 1400x1050"), std::string::npos) << geometry();

    ASSERT_TRUE(x.keys("h"));
    // The program's window, with no desk window beside it.
    const bool shown = XSession::eventually([&] {
        return x.output("xdotool search --onlyvisible --classname xmessage").size() > 1 &&
               x.output("xdotool search --onlyvisible --name '^Tovandel$'").empty();
    });
    EXPECT_TRUE(shown) << x.serverState();
    // It ends; the desk is back, full screen again.
    window = x.shownWindow("Tovandel", showsTheDesk);
    ASSERT_FALSE(window.empty()) << "the desk did not come back; " << x.serverState();
    ASSERT_TRUE(showsCentred());
    ASSERT_TRUE(x.run("xdotool windowfocus --sync " + window));

    // Leaving the desk ends the session: tovan itself ends, with status 0.
    ASSERT_TRUE(x.keys("Escape"));
    XSession::eventually([&] { return fs::exists(x.scratch() / "desk.status"); });
    ASSERT_TRUE(fs::exists(x.scratch() / "desk.status"));
    std::ifstream status(x.scratch() / "desk.status");
    int code = -1;
    status >> code;
    EXPECT_EQ(code, 0);
}
