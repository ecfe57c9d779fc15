// The desk under a window manager (openbox), used with the habits every
// desktop taught its users, through the installed wrapper and with real
// events: double clicks (xdotool's click --repeat 2 --delay 150) that start
// a program, open a page or close one, close the Information box or pick a
// page in Find once; the right button's View/Modify,
// the middle button that does nothing, the wheel over the file chooser and
// a double click on its parent entry; full screen the window manager's way,
// back in the same place every time and again after a program; a maximised
// and a resized window; a wobbling press that is still a click, a drop onto
// another button, and a quick stroke of the painter's brush.

#include "PageWriter.h"
#include "XSession.h"
#include "support/WholeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int scale = 2; // the largest whole factor that fits 1400 x 1050
constexpr std::uint32_t teal = 0x00AAAA;

// Desk pixel to window pixel, for a window that shows the screen at `factor`
// centred in `width` x `height`.
struct Layout {
    int factor = scale, left = 0, top = 0;
    static Layout of(const RgbImage& shot) {
        Layout l;
        l.factor = std::max(1, std::min(shot.width / 640, shot.height / 480));
        l.left = (shot.width - 640 * l.factor) / 2;
        l.top = (shot.height - 480 * l.factor) / 2;
        return l;
    }
    int x(int deskX) const { return left + deskX * factor + factor / 2; }
    int y(int deskY) const { return top + deskY * factor + factor / 2; }
};

std::uint32_t probe(const RgbImage& shot, int deskX, int deskY) {
    const Layout l = Layout::of(shot);
    const int px = l.x(deskX), py = l.y(deskY);
    if (px < 0 || py < 0 || px >= shot.width || py >= shot.height) return 0xFFFFFFFFu;
    return shot.pixels[static_cast<std::size_t>(py) * shot.width + px];
}

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class DesktopHabits : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!x.start(1400, 1050))
            GTEST_SKIP() << "no X server for the window-manager test: " << x.why();
        const std::string manager = windowManager();
        if (!x.run("command -v " + manager + " > /dev/null"))
            GTEST_SKIP() << manager << " is not installed (scripts/install-deps installs it)";
        // A manager that could not reach the display just made (seen now and
        // then on a loaded machine: "Failed to open the display") is started
        // again, up to three times.
        const auto running = [&] {
            return XSession::eventually(
                [&] {
                    return x.output("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
                           std::string::npos;
                },
                15);
        };
        bool up = false;
        for (int attempt = 0; attempt < 3 && !up; ++attempt)
            up = x.run(managerCommand(manager) + " > " + (x.scratch() / "wm.log").string() +
                       " 2>&1 &") &&
                 running();
        ASSERT_TRUE(up) << manager << " did not start: " << readWholeFile(x.scratch() / "wm.log")
                        << "; " << x.serverState();
        desk = x.scratch() / "DESK";
        fs::create_directory(desk);
        std::ofstream(desk / "COUNT.SH") << "echo run >> COUNT\n";
        // The top page: a program that counts its runs, a page whose own
        // button lies on the very spot, and two more.
        writePage(desk / "PF-AA.AAA", {{47, 95, "Count", "D:\\", "sh COUNT.SH", "C"},
                                       {171, 95, "Sub", "D:\\PF-AA.AAB", "", "S", 1},
                                       {295, 95, "Other", "D:\\", "true", "O"}});
        writePage(desk / "PF-AA.AAB", {{171, 95, "Inner", "D:\\", "touch INNER", "I"}});
    }

    virtual std::string windowManager() const { return "openbox"; }
    // xfwm4 reads its settings from the Xfce settings daemon, which it finds
    // on a session bus: one of its own, ended with it. Its compositor is off,
    // as on a machine without a GPU; the settings it may write go to scratch.
    std::string managerCommand(const std::string& manager) const {
        if (manager != "xfwm4") return manager;
        return "NO_AT_BRIDGE=1 XDG_CONFIG_HOME=" + (x.scratch() / "config").string() +
               " dbus-run-session -- xfwm4 --compositor=off --sm-client-disable";
    }

    void startDesk(const std::string& settings = "") {
        const std::string start =
            "cd " + x.scratch().string() +
            " && env -u TOVANDEL_SCRIPT -u TOVANDEL_SCALE -u TOVANDEL_DOS_STATE -u WAYLAND_DISPLAY "
            "TOVANDEL_DRIVES=C=/ SDL_AUDIODRIVER=dummy " +
            settings + " " TOVANDEL_BIN_DIR "/tovan " + desk.string() +
            " > desk.log 2>&1 < /dev/null; echo $? > desk.status";
        ASSERT_TRUE(x.startGroup(start));
        ASSERT_NO_FATAL_FAILURE(findDesk());
    }
    // The desk's window (a new one after every program), showing the top page.
    void findDesk() {
        window = x.shownWindow("Tovandel", [](const RgbImage& s) {
            return probe(s, 420, 135) == teal && probe(s, 560, 30) != teal;
        });
        ASSERT_FALSE(window.empty()) << "no window showing the desk; " << log();
        ASSERT_TRUE(x.run("xdotool windowfocus --sync " + window));
    }
    std::string log() const {
        return "output: " + readWholeFile(x.scratch() / "desk.log") + ", " + x.serverState();
    }
    bool ended() const { return fs::exists(x.scratch() / "desk.status"); }
    int runs() const {
        const std::string count = readWholeFile(desk / "COUNT");
        return static_cast<int>(std::count(count.begin(), count.end(), '\n'));
    }
    RgbImage shot() {
        RgbImage image;
        EXPECT_TRUE(x.capture(window, x.scratch() / "shot.png", image));
        return image;
    }
    bool shows(const std::function<bool(const RgbImage&)>& condition) {
        return XSession::eventually([&] {
            RgbImage image;
            return x.capture(window, x.scratch() / "shot.png", image) && condition(image);
        });
    }
    // xdotool's pointer steps at a desk point of the window as it is laid out now.
    bool at(int deskX, int deskY, const std::string& then) {
        const Layout l = Layout::of(shot());
        return x.run("xdotool mousemove --window " + window + " " + std::to_string(l.x(deskX)) +
                     " " + std::to_string(l.y(deskY)) + " " + then);
    }
    bool doubleClick(int deskX, int deskY) {
        return at(deskX, deskY, "sleep 0.2 click --repeat 2 --delay 150 1");
    }
    std::string geometry() { return x.output("xdotool getwindowgeometry " + window); }
    std::string state() { return x.output("xprop -id " + window + " _NET_WM_STATE"); }

    XSession x;
    fs::path desk;
    std::string window;
};

const auto topPage = [](const RgbImage& s) { return probe(s, 545, 30) != 0x0000AA; };
// A subpage has no painter button: its title bar runs on there.
const auto subpage = [](const RgbImage& s) { return probe(s, 545, 30) == 0x0000AA; };

// A double click acts once: on a program (which starts once, and the desk
// that comes back takes no second click), on a page button (whose subpage's
// button on the same spot does not start) and on the back button (which
// does not go on to STOP the desk).
TEST_F(DesktopHabits, ADoubleClickActsOnce) {
    ASSERT_NO_FATAL_FAILURE(startDesk());
    ASSERT_TRUE(doubleClick(60, 110));
    ASSERT_TRUE(XSession::eventually([&] { return runs() >= 1; })) << log();
    ASSERT_NO_FATAL_FAILURE(findDesk());
    pause(1500);
    EXPECT_EQ(runs(), 1) << "a double click started the program twice";

    ASSERT_TRUE(doubleClick(185, 110));
    ASSERT_TRUE(shows(subpage)) << log();
    pause(1500);
    EXPECT_FALSE(fs::exists(desk / "INNER")) << "the second click started the subpage's button";
    EXPECT_FALSE(ended());

    ASSERT_TRUE(doubleClick(32, 32)); // the back button
    ASSERT_TRUE(shows(topPage)) << log();
    pause(1500);
    EXPECT_FALSE(ended()) << "the second click stopped the desk";
    EXPECT_TRUE(x.keys("alt+s"));
    EXPECT_TRUE(XSession::eventually([&] { return ended(); })) << log();
}

// A double click that closes a window or opens a page through Find acts
// once too: the second click on the Information box's close button does not
// open the page button beneath it, and the one on a Find result that is a
// page does not start the button that lies beneath on the page it opened.
TEST_F(DesktopHabits, ADoubleClickClosingInformationOrPickingAPageInFindActsOnce) {
    // The subpage's button lies under the first line of Find's results.
    writePage(desk / "PF-AA.AAB", {{47, 180, "Inner", "D:\\", "touch INNER", "I"}});
    ASSERT_NO_FATAL_FAILURE(startDesk());
    const auto bareDesk = [](const RgbImage& s) { return probe(s, 420, 135) == teal; };
    ASSERT_TRUE(x.keys("alt+i"));
    ASSERT_TRUE(shows([&](const RgbImage& s) { return !bareDesk(s); })) << log();
    pause(500);
    ASSERT_TRUE(doubleClick(176, 100)); // the close button, over Sub's icon
    ASSERT_TRUE(shows(bareDesk)) << log();
    pause(1500);
    EXPECT_TRUE(topPage(shot())) << "the second click opened the page button beneath";

    ASSERT_TRUE(x.keys("F3"));
    ASSERT_TRUE(shows([&](const RgbImage& s) { return !bareDesk(s); })) << log();
    ASSERT_TRUE(x.keys("s u b"));
    pause(800);
    ASSERT_TRUE(doubleClick(60, 188)); // the first result, over Inner on the subpage
    ASSERT_TRUE(shows([&](const RgbImage& s) { return subpage(s) && bareDesk(s); })) << log();
    pause(1500);
    EXPECT_FALSE(fs::exists(desk / "INNER")) << "the second click started the button beneath";
    EXPECT_FALSE(ended());
}

// The right button opens the button's View/Modify dialog (the middle one
// starts nothing). There the file chooser of Icon Files scrolls with the
// wheel, and a double click on its parent entry goes up one level: the icon
// chosen afterwards is the one of that level, and OK stores it.
TEST_F(DesktopHabits, TheRightButtonModifiesTheWheelScrollsAndTheParentIsOneLevelUp) {
    fs::create_directories(desk / "ONE" / "TWO");
    std::ofstream(desk / "ONE" / "ONE.ICN") << "";
    for (int i = 0; i < 30; ++i)
        std::ofstream(desk / ("I" + std::to_string(10 + i) + ".ICN")) << "";
    ASSERT_NO_FATAL_FAILURE(startDesk());
    ASSERT_TRUE(at(60, 110, "click 2"));
    pause(1000);
    EXPECT_EQ(runs(), 0) << "the middle button started the program";
    ASSERT_TRUE(at(60, 110, "click 3"));
    // View/Modify covers the bare desk in the middle.
    ASSERT_TRUE(shows([](const RgbImage& s) { return probe(s, 420, 135) != teal; })) << log();
    EXPECT_EQ(runs(), 0) << "the right button started the program";
    ASSERT_TRUE(x.keys("alt+i")); // Icon Files, in the program's directory
    pause(800);
    // The chooser's lines lie at desk (240, 136 + 16 * line).
    const auto line = [](int n) { return 136 + 16 * n; };
    ASSERT_TRUE(at(240, line(2), "click 1")); // D:, the desk: A:, C:, D:, ONE\, 30 icons
    pause(600);
    ASSERT_TRUE(at(240, line(5), "click 5")); // three lines down: ONE\ on line 0
    pause(600);
    ASSERT_TRUE(at(240, line(0), "click 1")); // into ONE: A:, C:, D:, ..\, TWO\, ONE.ICN
    pause(600);
    ASSERT_TRUE(at(240, line(4), "click 1")); // into TWO: A:, C:, D:, ..\ .
    pause(600);
    ASSERT_TRUE(doubleClick(240, line(3))); // ..\ twice, quickly
    pause(800);
    ASSERT_TRUE(at(240, line(5), "click 1")); // ONE.ICN, if back in ONE
    pause(600);
    ASSERT_TRUE(x.keys("alt+o"));
    ASSERT_TRUE(XSession::eventually([&] {
        const std::vector<std::string> entry = firstEntry(desk / "PF-AA.AAA");
        return entry.size() > 5 && entry[5] != "D:\\NONE.ICN";
    })) << readWholeFile(desk / "PF-AA.AAA");
    EXPECT_EQ(firstEntry(desk / "PF-AA.AAA")[5], "D:\\ONE\\ONE.ICN");
    EXPECT_EQ(runs(), 0);
}

// The same desk under another window manager.
class UnderWindowManager : public DesktopHabits,
                           public ::testing::WithParamInterface<const char*> {
  protected:
    std::string windowManager() const override { return GetParam(); }
};

// Alt+Enter asks the window manager for full screen: the window covers the
// display and says so, and comes back to the same place each time. A desk
// that was full screen comes back full screen after a program.
TEST_P(UnderWindowManager, FullScreenIsTheWindowManagersAndOutlivesAProgram) {
    ASSERT_NO_FATAL_FAILURE(startDesk());
    const std::string windowed = geometry();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(x.keys("alt+Return"));
        EXPECT_TRUE(XSession::eventually([&] {
            return geometry().find("Geometry: 1400x1050") != std::string::npos;
        })) << geometry();
        EXPECT_NE(geometry().find("Position: 0,0"), std::string::npos) << geometry();
        EXPECT_NE(state().find("_NET_WM_STATE_FULLSCREEN"), std::string::npos) << state();
        ASSERT_TRUE(x.keys("alt+Return"));
        EXPECT_TRUE(XSession::eventually([&] { return geometry() == windowed; }))
            << "round " << round << ": " << geometry() << " instead of " << windowed;
    }
    ASSERT_TRUE(x.keys("alt+Return"));
    ASSERT_TRUE(XSession::eventually(
        [&] { return state().find("_NET_WM_STATE_FULLSCREEN") != std::string::npos; }));
    ASSERT_TRUE(at(60, 110, "click 1"));
    ASSERT_TRUE(XSession::eventually([&] { return runs() == 1; })) << log();
    ASSERT_NO_FATAL_FAILURE(findDesk());
    EXPECT_TRUE(XSession::eventually([&] {
        return state().find("_NET_WM_STATE_FULLSCREEN") != std::string::npos &&
               geometry().find("Geometry: 1400x1050") != std::string::npos;
    })) << state()
        << geometry();
}

INSTANTIATE_TEST_SUITE_P(DesktopHabits, UnderWindowManager, ::testing::Values("openbox", "xfwm4"),
                         [](const auto& manager) { return std::string(manager.param); });

// Maximised, the window shows the desk at the largest factor that fits,
// centred; made small, at factor 1, centred; clicks land on what the
// pointer points at either way.
TEST_F(DesktopHabits, AMaximisedOrResizedWindowShowsTheDeskCentredAndClicksMap) {
    ASSERT_NO_FATAL_FAILURE(startDesk());
    ASSERT_TRUE(x.run("xdotool windowsize --sync " + window + " 800 600"));
    ASSERT_TRUE(shows([](const RgbImage& s) {
        return s.width == 800 && Layout::of(s).factor == 1 && s.pixels[0] == 0 &&
               probe(s, 420, 135) == teal;
    })) << geometry();
    ASSERT_TRUE(at(60, 110, "sleep 0.2 click 1"));
    ASSERT_TRUE(XSession::eventually([&] { return runs() == 1; })) << log();
    ASSERT_NO_FATAL_FAILURE(findDesk());

    ASSERT_TRUE(x.maximise(window));
    ASSERT_TRUE(XSession::eventually([&] {
        return state().find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos;
    })) << state();
    ASSERT_TRUE(shows([](const RgbImage& s) {
        return s.width > 1290 && s.pixels[0] == 0 && probe(s, 420, 135) == teal;
    })) << geometry();
    ASSERT_TRUE(at(60, 110, "sleep 0.2 click 1"));
    ASSERT_TRUE(XSession::eventually([&] { return runs() == 2; })) << log();
}

// Maximised, a program started, and the window that came back made small at
// once: the button lies elsewhere on the window now, and a click on it within
// the double-click time of the one that started the program is a click of
// its own (the desktop's double click is one place on the window).
TEST_F(DesktopHabits, AClickOnAButtonAResizeMovedIsItsOwnClick) {
    ASSERT_NO_FATAL_FAILURE(startDesk());
    ASSERT_TRUE(x.maximise(window));
    ASSERT_TRUE(shows([](const RgbImage& s) {
        return s.width > 1290 && s.pixels[0] == 0 && probe(s, 420, 135) == teal;
    })) << geometry();
    ASSERT_TRUE(at(60, 110, "click 1"));
    ASSERT_TRUE(XSession::eventually([&] { return runs() == 1; })) << log();
    ASSERT_NO_FATAL_FAILURE(findDesk());
    ASSERT_TRUE(x.run("xdotool windowsize --sync " + window + " 800 600"));
    ASSERT_TRUE(shows([](const RgbImage& s) {
        return s.width == 800 && Layout::of(s).factor == 1 && s.pixels[0] == 0 &&
               probe(s, 420, 135) == teal;
    })) << geometry();
    ASSERT_TRUE(at(60, 110, "click 1"));
    EXPECT_TRUE(XSession::eventually([&] { return runs() == 2; }, 10))
        << "the click was taken as the second half of the one before; " << log();
}

// A press that wobbles a pixel is a click; a drag past the threshold that
// drops the button onto another one puts it on the nearest free grid place.
TEST_F(DesktopHabits, AWobbleIsAClickAndADropOnAnotherButtonFindsAFreePlace) {
    ASSERT_NO_FATAL_FAILURE(startDesk());
    ASSERT_TRUE(at(60, 110, "mousedown 1 sleep 0.4"));
    ASSERT_TRUE(at(61, 110, "sleep 0.3 mouseup 1"));
    ASSERT_TRUE(XSession::eventually([&] { return runs() == 1; })) << "the wobble started nothing";
    ASSERT_NO_FATAL_FAILURE(findDesk());
    EXPECT_EQ(firstEntry(desk / "PF-AA.AAA")[0], "47");

    // Count onto Other (at 295, 95): the nearest free place is below Other.
    ASSERT_TRUE(at(57, 105, "mousedown 1"));
    for (const int px : {70, 150, 250, 300})
        ASSERT_TRUE(at(px, 105, "sleep 0.05"));
    ASSERT_TRUE(at(305, 105, "sleep 0.2 mouseup 1"));
    ASSERT_TRUE(XSession::eventually([&] {
        const std::vector<std::string> entry = firstEntry(desk / "PF-AA.AAA");
        return entry.size() > 1 && entry[0] != "47";
    })) << readWholeFile(desk / "PF-AA.AAA");
    const std::vector<std::string> entry = firstEntry(desk / "PF-AA.AAA");
    EXPECT_EQ(entry[0] + " " + entry[1], "295 180") << "dropped on the other button";
    EXPECT_EQ(runs(), 1);
}

// A quick stroke across the painter's canvas, the pointer seen only at its
// two ends, paints every cell between them.
TEST_F(DesktopHabits, AQuickStrokeOfThePaintersBrushLeavesNoGaps) {
    ASSERT_NO_FATAL_FAILURE(startDesk());
    ASSERT_TRUE(x.keys("alt+p"));
    // The canvas's cells start at desk (208, 154), 7 pixels each; light red
    // sits at (129, 300) on the palette.
    const auto cellX = [](int c) { return 208 + 7 * c + 3; };
    const auto cellY = [](int r) { return 154 + 7 * r + 3; };
    ASSERT_TRUE(shows([&](const RgbImage& s) { return probe(s, cellX(0), cellY(0)) != teal; }));
    pause(500);
    ASSERT_TRUE(at(129, 300, "click 1"));
    pause(300);
    const RgbImage before = shot();
    ASSERT_TRUE(at(cellX(2), cellY(10), "mousedown 1 sleep 0.2"));
    ASSERT_TRUE(at(cellX(29), cellY(10), "sleep 0.2 mouseup 1"));
    // Waited for, not slept for: a loaded machine draws late.
    int painted = 0;
    XSession::eventually([&] {
        const RgbImage after = shot();
        painted = 0;
        for (int c = 0; c < 32; ++c)
            painted += probe(after, cellX(c), cellY(10)) != probe(before, cellX(c), cellY(10));
        return painted == 28;
    });
    EXPECT_EQ(painted, 28) << "cells 2 to 29 of the row";
}

} // namespace
