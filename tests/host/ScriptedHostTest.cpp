#include "ShowcaseRun.h"
#include "platform/host/SdlImages.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using Lines = std::vector<std::string>;

class ScriptedHost : public ::testing::Test {
  protected:
    void SetUp() override { dir = makeScratchFolder(); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    ShowcaseRun run(const std::string& script, const std::string& environment = "") {
        return ShowcaseRun::start(dir.string(), script, environment);
    }
    std::filesystem::path dir;
};

// Pixels lie row by row from the top left, each as 0xRRGGBB.
std::uint32_t at(const RgbImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

TEST_F(ScriptedHost, KeysReachTheProgramAsBiosCodesInOrder) {
    ShowcaseRun r = run("# keys of every kind\n"
                        "key a\nkey A\nkey Alt+H\nkey Ctrl+Right\nkey Shift+Tab\nkey Enter\n"
                        "type x/ 7\n"
                        "type The quick brown fox jumps\n");
    EXPECT_EQ(r.status, 2) << r.err; // the script's end
    Lines keys = r.linesStarting("key ");
    Lines expected{"key 1E61", "key 1E41", "key 2300", "key 7400", "key 0F00",
                   "key 1C0D", "key 2D78", "key 352F", "key 3920", "key 0837"};
    // 25 keys at once, more than the BIOS buffer holds: none may be lost.
    ASSERT_EQ(keys.size(), expected.size() + 25);
    // The first ten are the six single keys and the four characters of "x/ 7".
    EXPECT_EQ(Lines(keys.begin(), keys.begin() + 10), expected);
    EXPECT_EQ(keys[10], "key 1454");    // T
    EXPECT_EQ(keys[14], "key 1071");    // q
    EXPECT_EQ(keys.back(), "key 1F73"); // s
}

// The key after Esc must not show up: the program has already left, with its own status 0 instead
// of the 2 of a script that ran out.
TEST_F(ScriptedHost, EscEndsTheProgramWithItsOwnStatus) {
    ShowcaseRun r = run("key Esc\nkey a\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.linesStarting("key "), Lines{"key 011B"});
}

// Through SDL's virtual pad and its mapping: each button types its key;
// back and guide type none. B is Esc, which ends the showcase.
TEST_F(ScriptedHost, PadButtonsTypeTheirKeys) {
    ShowcaseRun r = run("pad dpup\npad dpdown\npad dpleft\npad dpright\npad a\npad x\n"
                        "pad y\npad start\npad leftshoulder\npad rightshoulder\npad back\n"
                        "pad guide\npad dpup\npad b\npad a\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.linesStarting("key "),
              (Lines{"key 4800", "key 5000", "key 4B00", "key 4D00", "key 1C0D", "key 3D00",
                     "key 2300", "key 1700", "key 4900", "key 5100", "key 4800", "key 011B"}));
}

// A held direction repeats as a held arrow key does, by the script's clock:
// at 500 ms delay and 30 ms rate, with one pass for each tick of 55 ms, the
// first repeat comes at the tenth tick held and then one each tick until it
// is let go. A stick resting near the centre types nothing however long.
TEST_F(ScriptedHost, AHeldPadDirectionRepeatsAndStopsOnRelease) {
    ShowcaseRun r = run("padhold dpdown 20\nwait 20\npad a\n"
                        "stick 6000 -6000\nwait 40\npad a\n"
                        "stick 30000 0\nwait 14\nstick 0 0\nwait 20\npad b\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const Lines keys = r.linesStarting("key ");
    Lines expected(11, "key 5000"); // the press, and ticks 10 to 19 held
    expected.push_back("key 1C0D");
    expected.push_back("key 1C0D"); // nothing from the stick in its dead zone
    expected.insert(expected.end(), 5, "key 4D00"); // the push, and ticks 10 to 13
    expected.push_back("key 011B");
    EXPECT_EQ(keys, expected);
}

// A click is a press and a release at one point, and each must be seen by a poll of its own;
// merged, the button would never appear to go down. Moves add no button line, and a release brings
// its own position: the button goes up at 50 60, not at the 30 40 of the move before.
TEST_F(ScriptedHost, MouseChangesReachThePollsOneAtATime) {
    ShowcaseRun r = run("click 100 300\n"
                        "press 10 20\nmove 30 40\nrelease 50 60\n"
                        "move 600 400\npress 600 400\nrelease 601 400\nclick 639 479\n");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.linesStarting("mouse "), Lines{"mouse 2"});
    EXPECT_EQ(
        r.linesStarting("button "),
        (Lines{"button 1 100 300", "button 0 100 300", "button 1 10 20", "button 0 50 60",
               "button 1 600 400", "button 0 601 400", "button 1 639 479", "button 0 639 479"}));
}

// Key t logs the tick count. The click and the typing leave it at 65536, wait 5 takes it to 65541,
// and wait 0 adds nothing.
TEST_F(ScriptedHost, TheVirtualClockMovesOnlyWithWait) {
    ShowcaseRun r = run("key t\nclick 5 5\ntype abc\nkey t\nwait 5\nkey t\nwait 0\nkey t\n",
                        "TOVANDEL_CLOCK=820000000");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.linesStarting("ticks "),
              (Lines{"ticks 65536", "ticks 65536", "ticks 65541", "ticks 65541"}));
}

TEST_F(ScriptedHost, TonesAreLoggedOnStandardError) {
    ShowcaseRun r = run("key b\n");
    EXPECT_EQ(r.status, 2) << r.err;
    // Searched as one string, so the three tones must follow each other directly and in this
    // order.
    EXPECT_NE(r.err.find("tone 349 200\ntone 262 200\ntone 0 0\n"), std::string::npos) << r.err;
}

TEST_F(ScriptedHost, ShotSavesTheScreenInItsColours) {
    std::filesystem::create_directories(dir / "shots");
    ShowcaseRun r = run("shot shots/vga.png\n");
    ASSERT_EQ(r.status, 2) << r.err;
    RgbImage image;
    ASSERT_TRUE(SdlImages::decode((dir / "shots/vga.png").string(), image));
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
    EXPECT_EQ(at(image, 5, 5), 0x0000AAu);  // title bar: colour 4, dark blue
    EXPECT_EQ(at(image, 5, 60), 0x00AAAAu); // background: colour 6, dark cyan
    auto swatch = [&](int c) { return at(image, 20 + c * 38 + 10, 280); };
    EXPECT_EQ(swatch(0), 0x000000u);
    EXPECT_EQ(swatch(1), 0xAA0000u);  // dark red
    EXPECT_EQ(swatch(7), 0x7D7D7Du);  // the DAC's half grey
    EXPECT_EQ(swatch(8), 0xBABABAu);  // the DAC's three-quarter grey
    EXPECT_EQ(swatch(11), 0xFFFF55u); // yellow
    EXPECT_EQ(swatch(15), 0xFFFFFFu);
}

TEST_F(ScriptedHost, OnEgaTheScreenHas350LinesAndTheAdaptersGreys) {
    ShowcaseRun r = run("click 10 479\nshot ega.png\n", "TOVANDEL_ADAPTER=EGA");
    ASSERT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.linesStarting("button "), (Lines{"button 1 10 349", "button 0 10 349"}));
    RgbImage image;
    ASSERT_TRUE(SdlImages::decode((dir / "ega.png").string(), image));
    EXPECT_EQ(image.height, 350);
    EXPECT_EQ(at(image, 20 + 7 * 38 + 10, 260), 0x555555u);
    EXPECT_EQ(at(image, 20 + 8 * 38 + 10, 260), 0xAAAAAAu);
}

TEST_F(ScriptedHost, AMalformedLineEndsTheRunBeforeAnythingHappens) {
    ShowcaseRun r = run("key a\nkey Hyper+A\nkey b\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("line 2: unknown key 'Hyper+A'"), std::string::npos) << r.err;
    // The first line is valid, yet its key is not delivered either: the whole script is parsed
    // before the first command runs.
    EXPECT_TRUE(r.linesStarting("key ").empty());
}

// This line parses well and fails only when it is carried out, but ends with the same status 3 and
// still names its line.
TEST_F(ScriptedHost, AShotThatCannotBeWrittenIsAScriptFault) {
    ShowcaseRun r = run("key a\nshot no/such/dir/x.png\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("script line 2: cannot write"), std::string::npos) << r.err;
}
} // namespace
