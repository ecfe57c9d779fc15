#include <gtest/gtest.h>

#include "support/TestDesk.h"

#include <algorithm>
#include <vector>

#include "core/DeskState.h"
#include "desk/DeskButton.h"
#include "desk/Launch.h"
#include "platform/bios/Clock.h"
#include "platform/bios/KeyCodes.h"
#include "platform/mouse/MouseDevice.h"
#include "support/ControlScreen.h"
#include "support/TestButtons.h"
#include "support/TestDesk.h"
#include "support/TestIcons.h"
#include "ui/Commands.h"
#include "ui/PasswordScramble.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

// The launcher is a plain function and cannot carry a test object, so its record lives in this one
// static list. SetUp empties it before each test.
std::vector<LaunchTarget>& launches() {
    static std::vector<LaunchTarget> list;
    return list;
}

int recordLaunch(const LaunchTarget& target) {
    launches().push_back(target);
    return CmdDriveError; // as a refused launch: the test process carries on
}

// Changes the letters a to z and leaves other characters as they are, which matters for scrambled
// text that may hold more than letters.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

class DeskButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        Graphics::setFillStyle(SolidFill, 6);
        Graphics::bar(0, 0, 639, 479);
        launches().clear();
    }

    static DeskButton* program(const std::string& password, int askVariables,
                               const std::string& key = "G") {
        ButtonEntry e = programButton(100, 100, "Game", "GAME.EXE", "/tmp/tv-none.ICN", key);
        e.path = "C:\\GAMES";
        e.password = password;
        e.waitAfter = 1;
        e.askVariables = static_cast<std::int16_t>(askVariables);
        return new DeskButton(testDeskState(), recordLaunch, e);
    }
    static DeskButton* page(const std::string& password = "") {
        ButtonEntry e = programButton(100, 100, "Tools", "", "/tmp/tv-none.ICN", "T");
        e.path = "C:\\TV\\PF-AB.CDE";
        e.password = password;
        e.isPage = 1;
        return new DeskButton(testDeskState(), recordLaunch, e);
    }
    // The release over the button, as the dialog delivers it.
    static int activate(DeskButton& b) { return b.mouseButton(0, b.x() + 5, b.y() + 5); }
};

TEST_F(DeskButtonTest, KeyMatchesItsLetterInEitherCase) {
    std::unique_ptr<DeskButton> w(program("", 0, "W"));
    // The low byte decides: 0x77 is w and 0x57 is W, and both match the key "W". Alt+W is refused
    // although it is the same key on the keyboard.
    EXPECT_EQ(w->key(0x1177), 1); // w
    EXPECT_EQ(w->key(0x1157), 1); // W
    EXPECT_EQ(w->key(Key::AltW), 0);
    EXPECT_EQ(w->key(0x2D78), 0); // x
    std::unique_ptr<DeskButton> lower(program("", 0, "w"));
    EXPECT_EQ(lower->key(0x1157), 1);
    // A button without a key must refuse even code 0, which an empty text compared carelessly
    // could match.
    std::unique_ptr<DeskButton> none(program("", 0, ""));
    for (std::uint16_t code : {0x1177, 0x1157, 0x0000, 0x1C0D})
        EXPECT_EQ(none->key(code), 0) << code;
}

TEST_F(DeskButtonTest, TitleBoxIsEightPixelsWiderThanTextAndCentred) {
    testDeskState().settings.textBoxColor = 11;
    testDeskState().settings.textColor = 0;
    const std::string title = "ABCDEFGHIJKLMNOPQRST";
    DeskButton b(testDeskState(), recordLaunch,
                 programButton(200, 100, title, "X.EXE", "/tmp/tv-none.ICN", "A"));
    b.draw();
    Graphics::setTextStyle(SmallFont, HorizontalDir, 0);
    const int w = Graphics::textWidth(title);
    ASSERT_GT(w, 40);
    int left = 640, right = -1;
    for (int x = 0; x < 640; ++x)
        if (pixel(x, 155) == 11) left = std::min(left, x), right = std::max(right, x);
    EXPECT_EQ(left, 200 + 21 - w / 2);
    EXPECT_EQ(right - left, w + 8);
    EXPECT_EQ(pixel(left, 171), 11);
    EXPECT_EQ(pixel(left, 172), 6);
    EXPECT_EQ(pixel(left, 154), 6);
    EXPECT_GT(countColour(left, 155, right, 171, 0), 20); // the title itself
    // The title's ink is centred on x + 25.
    int inkLeft = 640, inkRight = -1;
    for (int y = 155; y <= 171; ++y)
        for (int x = left; x <= right; ++x)
            if (pixel(x, y) == 0) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
    EXPECT_NEAR((inkLeft + inkRight) / 2.0, 225, 3);
}

TEST_F(DeskButtonTest, EmptyTitleDrawsNoBox) {
    testDeskState().settings.textBoxColor = 11;
    DeskButton b(testDeskState(), recordLaunch,
                 programButton(200, 100, "", "X.EXE", "/tmp/tv-none.ICN", "A"));
    b.draw();
    EXPECT_EQ(countColour(150, 151, 300, 200, 11), 0);
    EXPECT_EQ(countColour(150, 151, 300, 200, 6), 151 * 50);
}

// One setting of the cursor option and the ring colour it must give. With the mark switched off
// the ring pixels stay at the background's 6.
struct MarkCase {
    int cursorMark;
    int expectedRing; // background 6 XOR cursorColor 7 = 1
};

class DeskButtonMark : public DeskButtonTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(DeskButtonMark, FocusMarkIsExclusiveOrAndDrawnOnlyOnChange) {
    testDeskState().settings.cursorMark = static_cast<std::int16_t>(GetParam().cursorMark);
    testDeskState().settings.cursorColor = 7;
    std::unique_ptr<DeskButton> b(program("", 0));
    b->draw();
    b->showFocus(1);
    EXPECT_EQ(pixel(99, 120), GetParam().expectedRing);
    EXPECT_EQ(pixel(98, 120), GetParam().expectedRing);
    EXPECT_EQ(pixel(152, 120), GetParam().expectedRing);
    EXPECT_EQ(pixel(125, 152), GetParam().expectedRing);
    EXPECT_EQ(pixel(97, 120), 6);
    EXPECT_EQ(b->isMarked(), GetParam().cursorMark);
    b->showFocus(1); // already shown: a second XOR would wipe it
    EXPECT_EQ(pixel(99, 120), GetParam().expectedRing);
    b->showFocus(0);
    EXPECT_EQ(pixel(99, 120), 6);
    EXPECT_EQ(pixel(98, 120), 6);
    EXPECT_EQ(b->isMarked(), 0);
}

INSTANTIATE_TEST_SUITE_P(CursorOption, DeskButtonMark,
                         ::testing::Values(MarkCase{1, 1}, MarkCase{0, 6}));

TEST_F(DeskButtonTest, PasswordThenCommandLineThenLaunchWithEditedCommand) {
    DeskState& s = testDeskState();
    std::unique_ptr<DeskButton> b(program(PasswordScramble::scramble("OPEN"), 1));

    EXPECT_EQ(activate(*b), CmdAskPassword);
    s.enteredText = upper(PasswordScramble::scramble("nope"));
    EXPECT_EQ(activate(*b), CmdAskPassword); // a wrong password asks again
    s.enteredText = upper(PasswordScramble::scramble("open"));
    EXPECT_EQ(activate(*b), CmdAskCommandLine);
    EXPECT_EQ(s.passwordAccepted, 1);
    EXPECT_EQ(s.enteredText, "GAME.EXE"); // offered for editing

    s.enteredText = "GAME.EXE /level 3";
    s.commandLineEntered = 1;
    EXPECT_EQ(activate(*b), CmdDriveError);
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, "GAME.EXE /level 3");
    EXPECT_EQ(launches()[0].path, "C:\\GAMES");
    EXPECT_EQ(launches()[0].title, "Game");
    EXPECT_EQ(launches()[0].waitAfter, 1);
    EXPECT_EQ(s.passwordAccepted, 0);
    EXPECT_EQ(s.commandLineEntered, 0);
    EXPECT_EQ(s.enteredText, "");
    EXPECT_EQ(b->program(), "GAME.EXE /level 3");
    EXPECT_EQ(b->password(), PasswordScramble::scramble("OPEN"));

    // A new activation asks for the password again.
    EXPECT_EQ(activate(*b), CmdAskPassword);
    EXPECT_EQ(launches().size(), 1u);
}

TEST_F(DeskButtonTest, ButtonWithoutGuardsLaunchesAtOnce) {
    testDeskState().enteredText = "left over";
    std::unique_ptr<DeskButton> b(program("", 0));
    EXPECT_EQ(activate(*b), CmdDriveError);
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, "GAME.EXE");
    EXPECT_EQ(testDeskState().enteredText, "");
}

TEST_F(DeskButtonTest, PageButtonOpensNextLevel) {
    DeskState& s = testDeskState();
    s.currentLevel = 1;
    std::unique_ptr<DeskButton> b(page(PasswordScramble::scramble("KEY")));
    EXPECT_EQ(activate(*b), CmdAskPassword);
    s.enteredText = PasswordScramble::scramble("key");
    EXPECT_EQ(activate(*b), CmdOpenPage);
    EXPECT_EQ(s.currentLevel, 2);
    EXPECT_EQ(s.levelPageFile[2], "C:\\TV\\PF-AB.CDE");
    EXPECT_EQ(s.levelTitle[2], "Tools");
    EXPECT_TRUE(launches().empty());
}

TEST_F(DeskButtonTest, PageButtonOnLevelFourReportsLevelLimit) {
    DeskState& s = testDeskState();
    s.currentLevel = 4;
    s.levelPageFile[4] = "C:\\TV\\PF-XX.XXX";
    std::unique_ptr<DeskButton> b(page());
    EXPECT_EQ(activate(*b), CmdLevelLimit);
    EXPECT_EQ(s.currentLevel, 4);
    EXPECT_EQ(s.levelPageFile[4], "C:\\TV\\PF-XX.XXX");
}

TEST_F(DeskButtonTest, PressDrawsPressedAndReportsNothing) {
    std::unique_ptr<DeskButton> b(program("", 0));
    b->draw();
    // A press only changes the picture; the launch belongs to the release. That leaves room for a
    // drag to begin in between.
    EXPECT_EQ(b->mouseButton(1, 110, 110), 0);
    EXPECT_EQ(pixel(101, 120), 7);
    EXPECT_TRUE(launches().empty());
}

// Adds a virtual clock to the fixture, so that the delay can be tested to the exact tick without
// waiting.
class DeskButtonDrag : public DeskButtonTest {
  protected:
    void SetUp() override {
        DeskButtonTest::SetUp();
        Clock::useVirtual(1000, 0);
    }
    // Waits out the delay: the first request starts it, six ticks later the
    // button follows.
    static void startDrag(DeskButton& b) {
        // This request does not move the pointer; it only sets the start of the delay, and the
        // button's position stays as it was.
        EXPECT_EQ(b.drag(0, 0, 0, 0), 0);
        Clock::advance(6);
    }
};

TEST_F(DeskButtonDrag, NoMoveWithinFiveTicksOfTheFirstRequest) {
    std::unique_ptr<DeskButton> b(program("", 0));
    // The arguments are the pointer's old and new position, here a step of 20 right and 30 down.
    // The two refused requests must leave nothing behind: the third moves the button by one step,
    // to (120, 130), and not by the sum of three.
    EXPECT_EQ(b->drag(110, 110, 130, 140), 0);
    Clock::advance(5);
    EXPECT_EQ(b->drag(110, 110, 130, 140), 0);
    EXPECT_EQ(b->x(), 100);
    EXPECT_EQ(b->y(), 100);
    Clock::advance(1);
    EXPECT_EQ(b->drag(110, 110, 130, 140), 1);
    EXPECT_EQ(b->x(), 120);
    EXPECT_EQ(b->y(), 130);
}

TEST_F(DeskButtonDrag, ReleasedPictureRestartsTheDelay) {
    std::unique_ptr<DeskButton> b(program("", 0));
    startDrag(*b);
    EXPECT_EQ(b->drag(0, 0, 10, 10), 1);
    // Drawing the released picture ends the hold and sets its start to 0. The next request
    // therefore begins a new delay, and the button stays at 110.
    b->drawReleased();
    EXPECT_EQ(b->dragStart(), 0u);
    EXPECT_EQ(b->drag(0, 0, 10, 10), 0);
    EXPECT_EQ(b->x(), 110);
}

// The whole button stays on the screen, its title box included; a button
// without a title may go down to its own edge.
TEST_F(DeskButtonDrag, ClampedToTheScreenTitleIncluded) {
    std::unique_ptr<DeskButton> b(program("", 0));
    startDrag(*b);
    EXPECT_EQ(b->drag(0, 0, 2000, 2000), 1);
    EXPECT_EQ(b->x(), Graphics::maxX() - 50);
    EXPECT_EQ(b->y(), Graphics::maxY() - 71);
    EXPECT_EQ(b->drag(0, 0, -2000, -2000), 1);
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(b->y(), 0);
    std::unique_ptr<DeskButton> untitled(new DeskButton(
        testDeskState(), recordLaunch, programButton(100, 100, "", "X", "N.ICN", "")));
    startDrag(*untitled);
    untitled->drag(0, 0, 2000, 2000);
    EXPECT_EQ(untitled->y(), Graphics::maxY() - 50);
}

// A mouse press starts the hold at once; a move beyond four pixels starts
// the drag before the hold is over. Once it follows, the button keeps the
// point where it was taken under the pointer, however the dialog's steps
// went and wherever the screen's edge held it back.
TEST_F(DeskButtonDrag, APressedButtonFollowsThePointerExactly) {
    std::unique_ptr<DeskButton> b(program("", 0));
    b->mouseButton(1, 110, 120); // taken 10 right and 20 down of its corner
    EXPECT_EQ(b->drag(110, 120, 114, 116), 0) << "four pixels: still a click";
    EXPECT_EQ(b->drag(110, 120, 115, 120), 1) << "five pixels: a drag";
    EXPECT_EQ(b->x(), 105);
    EXPECT_EQ(b->drag(115, 120, 900, 700), 1); // beyond the corner
    EXPECT_EQ(b->drag(900, 700, 300, 250), 1); // and back: no drift
    EXPECT_EQ(b->x(), 290);
    EXPECT_EQ(b->y(), 230);

    // However long the press is held, a wobble within the desktop's drag
    // threshold is still a click; its threshold counts, not a fixed one.
    std::unique_ptr<DeskButton> held(program("", 0));
    held->mouseButton(1, 110, 110);
    Clock::advance(60);
    EXPECT_EQ(held->drag(110, 110, 111, 110), 0);
    EXPECT_EQ(held->drag(110, 110, 114, 106), 0);
    EXPECT_EQ(held->x(), 100);
    const PointerHabits before = MouseDevice::habits();
    MouseDevice::setHabits(PointerHabits{400, 2, 8});
    EXPECT_EQ(held->drag(110, 110, 118, 110), 0);
    EXPECT_EQ(held->drag(110, 110, 119, 110), 1);
    MouseDevice::setHabits(before);
}

// A title wider than the room left at the screen's edge moves inward.
TEST_F(DeskButtonDrag, ALongTitleIsNeverCutByTheScreenEdge) {
    const std::string title = "Twenty characters!!!";
    for (const int x : {0, Graphics::maxX() - 50}) {
        controlscreen::resetDesk();
        Graphics::setFillStyle(SolidFill, 6);
        Graphics::bar(0, 0, 639, 479);
        DeskButton b(testDeskState(), recordLaunch, programButton(x, 200, title, "X", "N.ICN", ""));
        b.draw();
        Graphics::setTextStyle(SmallFont, HorizontalDir, 0);
        const int boxWidth = Graphics::textWidth(title) + 9;
        const int boxColour = testDeskState().settings.textBoxColor & 15;
        EXPECT_EQ(countColour(0, 263, 639, 263, 6), 640 - boxWidth) << "at x " << x;
        EXPECT_NE(pixel(x == 0 ? 0 : 639, 263), 6) << "the box reaches the edge at x " << x;
        EXPECT_EQ(pixel(x == 0 ? 0 : 639, 256), boxColour);
    }
}

TEST_F(DeskButtonDrag, NeverMovesWithArrangeIconsOff) {
    testDeskState().settings.arrangeIconsOption = 0;
    std::unique_ptr<DeskButton> b(program("", 0));
    EXPECT_EQ(b->drag(0, 0, 0, 0), 0);
    Clock::advance(100);
    EXPECT_EQ(b->drag(0, 0, 50, 50), 0);
    EXPECT_EQ(b->x(), 100);
}

// Each request removes the outline the previous one drew: only the outline
// where the button would drop is on the screen.
TEST_F(DeskButtonDrag, OutlineFollowsInExclusiveOr) {
    std::unique_ptr<DeskButton> b(program("", 0));
    startDrag(*b);
    // Counts the pixels that differ from the background in the top and bottom rows of a 51-pixel
    // outline: 0 means no outline, and a solid one would give 102.
    auto outlineAt = [](int x, int y) {
        return 51 * 2 - countColour(x, y, x + 50, y, 6) - countColour(x, y + 50, x + 50, y + 50, 6);
    };
    b->drag(0, 0, 200, 200); // to (300, 300)
    EXPECT_EQ(outlineAt(100, 100), 0);
    EXPECT_GT(outlineAt(300, 300), 20);
    EXPECT_LT(outlineAt(300, 300), 51 * 2); // dashed
    b->drag(0, 0, 150, -100);               // to (450, 200)
    EXPECT_EQ(outlineAt(300, 300), 0);
    EXPECT_GT(outlineAt(450, 200), 20);
    // The outline is drawn with 14 over the background 6, which gives 8. Drawing it again with 14
    // brings back 6, and this is how the old outline disappears without saving what was under it.
    EXPECT_EQ(pixel(450, 200), 6 ^ 14);
}

} // namespace
