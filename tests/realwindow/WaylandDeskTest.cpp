// The desk in a Wayland session, as a user of sway or any Wayland desktop
// starts it: the installed wrapper with WAYLAND_DISPLAY set and no video
// driver asked for. It must open a native Wayland window that shows the
// desk, take keys (wtype) and the pointer, start a program once for a double
// click and come back, go full screen and back, and end. An X11 program's
// way through the session's XWayland still works too.

#include "PageWriter.h"
#include "Eventually.h"
#include "WaylandSession.h"
#include "support/WholeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int outputWidth = 1400, outputHeight = 1050;
// The window fills the output: the desk at factor 2, centred.
constexpr int scale = 2, left = 60, top = 45;
constexpr std::uint32_t teal = 0x00AAAA, navy = 0x0000AA;

std::uint32_t probe(const RgbImage& shot, int deskX, int deskY) {
    const int px = left + deskX * scale + 1, py = top + deskY * scale + 1;
    if (shot.width != outputWidth || py >= shot.height) return 0xFFFFFFFFu;
    return shot.pixels[static_cast<std::size_t>(py) * shot.width + px];
}

std::string at(int deskX, int deskY) {
    return std::to_string(left + deskX * scale + 4) + " " + std::to_string(top + deskY * scale + 4);
}

class WaylandDesk : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!wl.start(outputWidth, outputHeight, outputScale()))
            GTEST_SKIP() << "no Wayland compositor for the Wayland test: " << wl.why();
        desk = wl.scratch() / "DESK";
        fs::create_directory(desk);
        // A program button that counts its runs, and a page button.
        std::ofstream(desk / "COUNT.SH") << "echo run >> COUNT\n";
        writePage(desk / "PF-AA.AAA", {{47, 95, "Count", "D:\\", "sh COUNT.SH", "C"},
                                       {171, 95, "Sub", "D:\\PF-AA.AAB", "", "S", 1}});
        writePage(desk / "PF-AA.AAB", {{47, 95, "Inner", "D:\\", "true", "I"}});
        wl.handOver(desk);
    }

    virtual std::string outputScale() const { return "1"; }

    void startDesk(const std::string& settings = "",
                   const std::function<bool(const RgbImage&)>& shown =
                       [](const RgbImage& s) { return probe(s, 420, 135) == teal; }) {
        const std::string start = "cd " + wl.scratch().string() +
                                  " && env -u TOVANDEL_SCRIPT -u TOVANDEL_DRIVES -u "
                                  "TOVANDEL_SCALE -u TOVANDEL_DOS_STATE -u SDL_VIDEODRIVER "
                                  "SDL_AUDIODRIVER=dummy " +
                                  settings + " " TOVANDEL_BIN_DIR "/tovan " + desk.string() +
                                  " > desk.log 2>&1 < /dev/null; echo $? > desk.status";
        ASSERT_TRUE(wl.startGroup(start));
        ASSERT_TRUE(shows(shown)) << "no window showing the desk; " << log();
    }
    bool shows(const std::function<bool(const RgbImage&)>& condition) {
        return wl.shows(condition, shot, "wayland-failed.png");
    }
    std::string log() const {
        return "output: " + readWholeFile(wl.scratch() / "desk.log") +
               ", compositor: " + readWholeFile(wl.scratch() / "sway.log").substr(0, 2000);
    }
    bool ended() const { return fs::exists(wl.scratch() / "desk.status"); }
    int runs() const {
        const std::string count = readWholeFile(desk / "COUNT");
        return static_cast<int>(std::count(count.begin(), count.end(), '\n'));
    }
    // The desk's node of the window tree: its lines from the app id on.
    std::string node() const {
        const std::string all = wl.tree();
        const std::size_t id = all.find("\"app_id\": \"tovandel\"");
        if (id == std::string::npos) return "";
        const std::size_t from = all.rfind("\"id\":", id);
        return all.substr(from == std::string::npos ? id : from, 2500);
    }

    WaylandSession wl;
    fs::path desk;
    RgbImage shot;
};

TEST_F(WaylandDesk, ShowsTakesKeysAndThePointerStartsOnceGoesFullScreenAndEnds) {
    ASSERT_NO_FATAL_FAILURE(startDesk());
    // A window of the compositor's own, not one of an X server beside it.
    const std::string window = node();
    EXPECT_NE(window.find("\"shell\": \"xdg_shell\""), std::string::npos) << window;
    EXPECT_NE(window.find("\"fullscreen_mode\": 0"), std::string::npos) << window;

    // Keys: Alt+H opens the Helper menu over the bare desk, Esc closes it.
    ASSERT_TRUE(wl.keys("-M alt -k h -m alt"));
    ASSERT_TRUE(shows([](const RgbImage& s) { return probe(s, 420, 135) == navy; })) << log();
    // A fresh virtual keyboard says first that no modifier is down: the
    // client may still hold the last one's Alt.
    ASSERT_TRUE(wl.keys("-m alt -k Escape"));
    ASSERT_TRUE(shows([](const RgbImage& s) { return probe(s, 420, 135) == teal; })) << log();

    // The pointer: a double click on the program button starts it once, and
    // the desk comes back.
    ASSERT_TRUE(wl.pointer("move " + at(60, 110) + " sleep 100 click 1 sleep 150 click 1"));
    ASSERT_TRUE(eventually([&] { return runs() >= 1; })) << "the click started nothing; " << log();
    ASSERT_TRUE(shows([](const RgbImage& s) { return probe(s, 420, 135) == teal; })) << log();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(runs(), 1) << "a double click starts a program once";

    // Alt+Enter: full screen the compositor's way, and back.
    ASSERT_TRUE(wl.keys("-M alt -k Return -m alt"));
    EXPECT_TRUE(eventually([&] {
        return node().find("\"fullscreen_mode\": 1") != std::string::npos;
    })) << node();
    ASSERT_TRUE(wl.keys("-M alt -k Return -m alt"));
    EXPECT_TRUE(eventually([&] {
        return node().find("\"fullscreen_mode\": 0") != std::string::npos;
    })) << node();

    // Alt+S ends the desk, and the wrapper with it.
    ASSERT_TRUE(wl.keys("-M alt -k s -m alt"));
    ASSERT_TRUE(eventually([&] { return ended(); })) << log();
    EXPECT_EQ(readWholeFile(wl.scratch() / "desk.status"), "0\n") << log();
}

// SDL_VIDEODRIVER=x11 in a Wayland session: the window of the session's
// XWayland shows the desk as before.
TEST_F(WaylandDesk, AnX11WindowThroughXWaylandStillShowsTheDesk) {
    const std::string display = wl.xDisplay();
    if (display.empty()) GTEST_SKIP() << "the compositor runs no XWayland";
    ASSERT_NO_FATAL_FAILURE(startDesk("SDL_VIDEODRIVER=x11 DISPLAY=" + display));
    EXPECT_NE(wl.tree().find("\"shell\": \"xwayland\""), std::string::npos) << wl.tree();
    // A click on STOP ends the desk.
    ASSERT_TRUE(wl.pointer("move " + at(32, 32) + " sleep 100 click 1"));
    ASSERT_TRUE(eventually([&] { return ended(); })) << log();
}

// Where the desk lies on the output: the box of what is not black.
struct DeskBox {
    int left = 0, top = 0, width = 0, height = 0;
    static DeskBox of(const RgbImage& shot) {
        int x0 = shot.width, y0 = shot.height, x1 = -1, y1 = -1;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (shot.pixels[static_cast<std::size_t>(y) * shot.width + x] != 0) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        return x1 < 0 ? DeskBox{} : DeskBox{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    // The output pixel at the middle of a desk pixel.
    int x(int deskX) const { return left + (2 * deskX + 1) * width / 1280; }
    int y(int deskY) const { return top + (2 * deskY + 1) * height / 960; }
    std::uint32_t at(const RgbImage& shot, int deskX, int deskY) const {
        return width == 0 ? 0xFFFFFFFFu
                          : shot.pixels[static_cast<std::size_t>(y(deskY)) * shot.width + x(deskX)];
    }
};

class ScaledOutput : public WaylandDesk, public ::testing::WithParamInterface<const char*> {
  protected:
    std::string outputScale() const override { return GetParam(); }
};

// The output is 1400 x 1050 pixels; at scale 2 it is 700 x 525 to the
// window, at 1.5 about 933 x 700: the desk fits once and is drawn at 1280 x
// 960 or 960 x 720 output pixels, centred. A click on the program button,
// aimed in output pixels, starts it.
TEST_P(ScaledOutput, TheDeskShowsAtTheScalesSizeAndThePointerLandsOnItsButton) {
    const double factor = std::stod(GetParam());
    const int width = static_cast<int>(640 * factor), height = static_cast<int>(480 * factor);
    const auto sized = [&](const RgbImage& s) {
        const DeskBox box = DeskBox::of(s);
        return std::abs(box.width - width) <= 2 && std::abs(box.height - height) <= 2 &&
               box.at(s, 420, 135) == teal;
    };
    ASSERT_NO_FATAL_FAILURE(startDesk("", sized));
    const DeskBox box = DeskBox::of(shot);
    EXPECT_NEAR(box.left, (outputWidth - width) / 2, 2);
    EXPECT_NEAR(box.top, (outputHeight - height) / 2, 2);
    EXPECT_EQ(box.at(shot, 300, 30), navy) << "the title bar";
    const char* dir = std::getenv("TOVANDEL_SCREENSHOTS");
    if (dir && *dir)
        fs::copy_file(wl.scratch() / "output.png",
                      fs::path(dir) / ("wayland-scale-" + std::string(GetParam()) + ".png"),
                      fs::copy_options::overwrite_existing);

    ASSERT_TRUE(wl.pointer("move " + std::to_string(box.x(60)) + " " + std::to_string(box.y(110)) +
                           " sleep 100 click 1"));
    EXPECT_TRUE(eventually([&] { return runs() == 1; })) << "the click started nothing; " << log();
}

INSTANTIATE_TEST_SUITE_P(WaylandDesk, ScaledOutput, ::testing::Values("2", "1.5"),
                         [](const auto& output) {
                             std::string name = output.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return "Scale" + name;
                         });

} // namespace
