// The desk as the whole Wayland session: the command of the installed
// wayland-sessions entry (the kiosk compositor cage running tovan --session)
// as a display manager starts it. The desk fills cage's output as the only
// thing on it; a program started from a button shows over the whole output
// and the desk comes back; leaving the desk asks the desk password and
// ends the session, cage with it.
//
// This cage offers no virtual keyboard or pointer of its own, so the test
// runs it the way wlroots nests a compositor: inside a headless sway, whose
// seat (wtype and the virtual pointer) gives cage its keyboard and pointer,
// and whose output cage's one window fills. cage forwards the key codes of
// that keyboard in its own layout: wtype's first key symbol has the code of
// Esc there, the next ones those of 1, 2, 3 and so on.

#include "PageWriter.h"
#include "Eventually.h"
#include "WaylandSession.h"
#include "core/DeskConfig.h"
#include "support/WholeFile.h"
#include "ui/PasswordScramble.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int outputWidth = 1400, outputHeight = 1050;
// The desk at factor 2, centred on black.
constexpr int scale = 2, left = 60, top = 45;
constexpr std::uint32_t teal = 0x00AAAA, black = 0x000000;

std::uint32_t pixel(const RgbImage& shot, int x, int y) {
    return shot.pixels[static_cast<std::size_t>(y) * shot.width + x];
}

std::uint32_t probe(const RgbImage& shot, int deskX, int deskY) {
    return pixel(shot, left + deskX * scale + 1, top + deskY * scale + 1);
}

// The whole output is the desk: black borders round the desk at factor 2,
// its bare page teal.
bool wholeOutputIsTheDesk(const RgbImage& shot) {
    if (shot.width != outputWidth || shot.height != outputHeight) return false;
    return pixel(shot, 0, 0) == black && pixel(shot, left - 1, top - 1) == black &&
           pixel(shot, outputWidth - 1, outputHeight - 1) == black &&
           pixel(shot, left + 1279, top + 959) != black &&
           pixel(shot, left + 1280, top + 960) == black && probe(shot, 420, 135) == teal &&
           probe(shot, 300, 400) == teal;
}

std::string at(int deskX, int deskY) {
    return std::to_string(left + deskX * scale + 4) + " " + std::to_string(top + deskY * scale + 4);
}

// The Exec line of the installed session entry.
std::string sessionCommand() {
    std::istringstream in(readWholeFile(fs::path(TOVANDEL_SOURCE_DIR) / "packaging" /
                                        "tovandel-wayland.desktop"));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Exec=", 0) == 0) return line.substr(5);
    return "";
}

// wtype's arguments that give cage the keys of "12" and then Enter. wtype
// numbers the key symbols in the order they come, from the code of Esc in
// cage's layout (the US one) on: Esc, 1, 2, ... up to Return, the 28th. The
// symbols before Return that are not to be typed are only let go, which
// types nothing.
std::string passwordThenEnter() {
    std::string line = "-p Escape 12";
    for (const char* unused : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l",
                               "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x"})
        line += std::string(" -p ") + unused;
    return line + " -k Return";
}

// A window of the program: the desk's page gone, something drawn instead.
bool showsTheProgram(const RgbImage& shot) {
    if (probe(shot, 420, 135) == teal) return false;
    std::size_t drawn = 0;
    for (const std::uint32_t p : shot.pixels)
        drawn += p != black;
    return drawn > 5000;
}

class CageSession : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::system("command -v cage > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "cage is not installed (scripts/install-deps installs it)";
        if (!wl.start(outputWidth, outputHeight))
            GTEST_SKIP() << "no Wayland compositor for the session test: " << wl.why();
        desk = wl.scratch() / "DESK";
        fs::create_directory(desk);
        // A program that opens a window of its own for a while, through
        // cage's X server.
        writePage(desk / "PF-AA.AAA",
                  {{47, 95, "Hello", "D:\\", "xmessage -timeout 4 -geometry 300x100 Hello", "H"}});
    }

    bool shows(const std::function<bool(const RgbImage&)>& condition) {
        return wl.shows(condition, shot, "cage-failed.png");
    }
    // cage's keyboard comes into being with wtype's: the keys wait until it
    // has, and cage has given the desk the focus.
    bool keys(const std::string& arguments) const { return wl.run("wtype -s 1500 " + arguments); }
    void keep(const std::string& name) const {
        const char* dir = std::getenv("TOVANDEL_SCREENSHOTS");
        if (dir && *dir)
            fs::copy_file(wl.scratch() / "output.png", fs::path(dir) / (name + ".png"),
                          fs::copy_options::overwrite_existing);
    }
    bool ended() const { return fs::exists(wl.scratch() / "session.status"); }
    std::string log() const {
        return "session: " + readWholeFile(wl.scratch() / "session.log").substr(0, 3000);
    }

    WaylandSession wl;
    fs::path desk;
    RgbImage shot;
};

TEST_F(CageSession, TheDeskIsTheWholeSessionAndLeavingItEndsCage) {
    // The desk password: leaving asks it.
    DeskConfig config;
    config.setConfigurationOptions(1, 1, 1, 0, 0, 0, "Tovandel", PasswordScramble::scramble("12"),
                                   "");
    ASSERT_TRUE(config.write((desk / "TB.GNF").string()));
    wl.handOver(desk);

    const std::string command = sessionCommand();
    ASSERT_NE(command.find("cage"), std::string::npos) << command;
    ASSERT_NE(command.find("tovan --session"), std::string::npos) << command;
    // The entry's command as it stands, with the desk's folder after it.
    ASSERT_TRUE(wl.startGroup("cd " + wl.scratch().string() +
                              " && env -u TOVANDEL_SCRIPT -u TOVANDEL_DRIVES -u TOVANDEL_SCALE "
                              "-u TOVANDEL_DOS_STATE -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                              "WLR_BACKENDS=wayland WLR_RENDERER=pixman "
                              "PATH=" TOVANDEL_BIN_DIR ":$PATH " +
                              command + " " + desk.string() +
                              " > session.log 2>&1 < /dev/null; echo $? > session.status"));
    ASSERT_TRUE(shows(wholeOutputIsTheDesk)) << "the desk does not fill the output; " << log();
    keep("cage-session");

    // A click on the button: the program's window is all there is, then the
    // desk is back, the whole output again.
    // cage's pointer too comes into being with the virtual one.
    ASSERT_TRUE(wl.pointer("sleep 1500 move " + at(60, 110) + " sleep 100 click 1"));
    ASSERT_TRUE(shows(showsTheProgram)) << "the program did not show; " << log();
    keep("cage-program");
    ASSERT_TRUE(shows(wholeOutputIsTheDesk)) << "the desk did not come back; " << log();

    // Esc on the top page leaves the desk: first the desk password.
    const RgbImage before = shot;
    ASSERT_TRUE(keys("-k Escape"));
    ASSERT_TRUE(shows([&](const RgbImage& s) { return s.pixels != before.pixels; }))
        << "no password prompt; " << log();
    keep("cage-password");
    EXPECT_FALSE(ended()) << "the session ended before the password; " << log();
    // The password, and Enter.
    ASSERT_TRUE(keys(passwordThenEnter()));
    ASSERT_TRUE(eventually([&] { return ended(); })) << log();
    EXPECT_EQ(readWholeFile(wl.scratch() / "session.status"), "0\n") << log();
}

} // namespace
