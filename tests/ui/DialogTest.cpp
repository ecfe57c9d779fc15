/*
 * Feeds keys, mouse events and window changes to dialogs and checks what comes out on two sides.
 * Recording controls write the calls they get into a shared CallLog, compared as one string so
 * that order counts, and the recording dialog collects the commands that the controls' answers
 * turn into. Constructing a dialog opens it on the stack behind topWindow(); close() takes it off
 * and queues it in pendingDeletion(), so a closed dialog can still be examined. Screen, window
 * stack and image memory are global, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "core/DeskState.h"
#include "core/DiskErrorNote.h"
#include "platform/bios/KeyCodes.h"
#include "support/GraphicsFixture.h"
#include "support/RecordingDialog.h"
#include "support/RecordingView.h"
#include "support/Screenshot.h"
#include "ui/ColourButton.h"
#include "ui/Commands.h"
#include "ui/ImageMemory.h"
#include "ui/WindowStack.h"

namespace {

// A dialog at (100, 100) sized 300 x 200 with three controls side by side:
// A at x 110, B at x 160, C at x 210, all at y 140, 40 x 20.
class DialogTest : public GraphicsFixture {
  protected:
    // Adding and focusing controls writes to the log, so it is cleared last: a DialogTest starts
    // with A focused and an empty log.
    void SetUp() override {
        GraphicsFixture::SetUp();
        diskErrors = DiskErrorNote{};
        dialog = new RecordingDialog(100, 100, 300, 200);
        ASSERT_EQ(dialog->opened, 1);
        dialog->noteDiskErrorsIn(diskErrors);
        dialog->addControl(a = control("A", 110));
        dialog->addControl(b = control("B", 160));
        dialog->addControl(c = control("C", 210));
        dialog->draw();
        dialog->focusControl(0);
        log.clear();
    }
    // A test may have closed the dialog itself; it is then no longer on top and is not closed
    // again.
    void TearDown() override {
        if (topWindow() == dialog) dialog->close();
        GraphicsFixture::TearDown();
        useImageMemory(nullptr);
    }

    RecordingView* control(const std::string& name, int x) {
        return new RecordingView(name, log, x, 140, 40, 20);
    }
    void press(int x, int y) { dialog->mouseButton(x, y, 1); }
    void release(int x, int y) { dialog->mouseButton(x, y, 0); }
    // The key calls of the log only.
    std::string keys() const {
        std::string s;
        for (const auto& call : log.calls)
            if (call.find(".key(") != std::string::npos) s += (s.empty() ? "" : " ") + call;
        return s;
    }

    CallLog log;
    DiskErrorNote diskErrors; // where the program would note disk errors
    RecordingDialog* dialog = nullptr;
    RecordingView *a = nullptr, *b = nullptr, *c = nullptr;
};

using Commands = std::vector<int>;
using DialogStackTest = GraphicsFixture;

// --- windows on top of each other ---------------------------------------------

TEST_F(DialogStackTest, StackedDialogsClosedInReverseLeaveTheScreenAsItWas) {
    // Bars three rows high take the 16 colours in turn and start at x = y % 7, so the bar at row 3
    // is colour 1 from x 3 and the one at row 6 is colour 2 from x 6. An image put back slightly
    // off then shows in the comparison.
    for (int y = 0; y <= Graphics::maxY(); y += 3) { // a background that shows any shift
        Graphics::setFillStyle(SolidFill, (y / 3) % 16);
        Graphics::bar(y % 7, y, 639, y + 2);
    }
    const auto original = screen();

    // The window at the bottom saves nothing: the two above it must.
    auto* desk = new RecordingDialog(0, 0, 639, 479, "Desk", 50);
    auto* first = new RecordingDialog(50, 60, 300, 201, "First");
    first->draw();
    const auto withFirst = screen();
    // Second reaches past First on the right and below (120 + 251 = 371 against 350, 100 + 181 =
    // 281 against 261), so closing it has to bring back parts of First and of the background.
    auto* second = new RecordingDialog(120, 100, 251, 181, "Second");
    second->draw();
    EXPECT_EQ(second->previousWindow(), first);
    EXPECT_EQ(topWindow(), second);
    screenshot::save("dialogs-stacked");

    second->close();
    EXPECT_EQ(topWindow(), first);
    EXPECT_TRUE(screen() == withFirst);
    first->close();
    EXPECT_EQ(topWindow(), desk);
    EXPECT_TRUE(screen() == original);
    EXPECT_EQ(pendingDeletion(), (std::vector<Dialog*>{second, first}));
    desk->close();
}

TEST_F(DialogTest, OpenFailsCleanlyWhenTheScreenBelowCannotBeSaved) {
    // This budget holds an image of rows 150 to 200, about half of what the refused dialog would
    // cover, so it is too small for the whole save though not for a part of it. The budget of 0
    // has room for nothing.
    const std::size_t upperHalf = Graphics::imageSize(200, 150, 400, 200);
    for (std::size_t budget : {std::size_t{0}, upperHalf}) {
        ImageMemory tight(budget);
        useImageMemory(&tight);
        const auto before = screen();
        log.clear();
        auto* refused = new RecordingDialog(200, 150, 200, 101);
        EXPECT_EQ(refused->opened, 0) << budget;
        EXPECT_EQ(topWindow(), dialog);
        EXPECT_EQ(log.str(), "A.focus0 A.focus1"); // the window below gets its mark back
        EXPECT_TRUE(screen() == before);
        EXPECT_EQ(pendingDeletion().back(), refused);
        useImageMemory(nullptr);
    }
}

TEST_F(DialogStackTest, AClickOnTheCloseBoxClosesTheDialogAndRestoresTheDesk) {
    auto* desk = new RecordingDialog(0, 0, 639, 479, "Tovandel", 50);
    desk->draw();
    const auto deskOnly = screen();
    auto* d = new RecordingDialog(170, 120, 300, 200, "Information");
    // closeOn makes the recording dialog close itself when it gets this command. Its commands can
    // still be read afterwards, as close() only queues it for deletion.
    d->closeOn = CmdClose;
    d->addControl(new ColourButton(177, 127, 25, 25, 1, CmdClose));
    d->draw();
    d->focusControl(0);
    screenshot::save("dialog-on-desk");
    d->mouseButton(189, 139, 1);
    EXPECT_EQ(topWindow(), d); // a button reports on release
    d->mouseButton(189, 139, 0);
    EXPECT_EQ(d->commands, (std::vector<int>{CmdClose}));
    EXPECT_EQ(topWindow(), desk);
    EXPECT_TRUE(screen() == deskOnly);
    desk->close();
}

TEST_F(DialogStackTest, TheFirstWindowSavesNothingAndCannotFailToOpen) {
    ImageMemory none(0);
    useImageMemory(&none);
    {
        // This dialog is a local object, so it has to leave the pending list when it is destroyed:
        // destroyClosedWindows() would otherwise delete it a second time.
        RecordingDialog first(0, 0, 639, 479, "Desk", 50);
        EXPECT_EQ(first.opened, 1);
        EXPECT_EQ(topWindow(), &first);
        first.close();
        EXPECT_EQ(pendingDeletion().size(), 1u);
    }
    useImageMemory(nullptr);
    // Destroyed before the next poll came, it took itself off the list.
    EXPECT_TRUE(pendingDeletion().empty());
}

TEST_F(DialogTest, CloseDestroysTheControlsAndGivesThePreviousWindowItsFocusMark) {
    auto* upper = new RecordingDialog(150, 120, 200, 120);
    upper->addControl(new RecordingView("U", log, 160, 160, 30, 20));
    upper->focusControl(0);
    log.clear();
    upper->close();
    EXPECT_EQ(log.str(), "U.destroy A.focus1");
    EXPECT_EQ(upper->focused(), nullptr);
    EXPECT_EQ(upper->controls().count(), 0);
}

// --- keys --------------------------------------------------------------------------

TEST_F(DialogTest, KeyRoutingTable) {
    // B gives the same answer to each key: 42 among the commands shows that the answer was passed
    // on, and no 42 that it was dropped or B was not asked.
    b->keyResult = 42;
    struct Case {
        std::uint16_t code;
        const char* asked; // key calls the focused control gets
        Commands commands;
    } cases[] = {
        {Key::Esc, "", {CmdClose}},          // Esc
        {Key::PageUp, "", {CmdPageUp}},      // PgUp
        {Key::PageDown, "", {CmdPageDown}},  // PgDn
        {Key::ShiftTab, "B.key(f00)", {42}}, // Shift+Tab: the control's answer
        {Key::Down, "B.key(5000)", {42}},    // Down, any scan above 50
        {0x1E61, "B.key(1e61)", {}},         // a character: its answer is ignored
    };
    for (const auto& k : cases) {
        dialog->focusControl(1);
        log.clear();
        dialog->commands.clear();
        dialog->key(k.code);
        EXPECT_EQ(keys(), k.asked) << std::hex << k.code;
        EXPECT_EQ(dialog->commands, k.commands) << std::hex << k.code;
    }
}

// B is asked about the key first, but its answer waits until the click is over: the release result
// 8 is the first command and CmdNextField the second.
TEST_F(DialogTest, TabAndEnterClickTheFocusedControlThenActOnItsKeyResult) {
    b->keyResult = CmdNextField;
    b->releaseResult = 8;
    b->logFocus = false;
    for (std::uint16_t code : {std::uint16_t{0x0F09}, std::uint16_t{Key::Enter}}) {
        dialog->focusControl(1);
        log.clear();
        dialog->commands.clear();
        dialog->key(code);
        EXPECT_EQ(log.str(),
                  (code == 0x0F09 ? "B.key(f09) B.down B.up" : "B.key(1c0d) B.down B.up"));
        EXPECT_EQ(dialog->commands, (Commands{8, CmdNextField}));
    }
}

TEST_F(DialogTest, EnterOnAButtonThatClosesTheDialogStopsThere) {
    b->keyResult = CmdNextField;
    b->releaseResult = 8;
    dialog->closeOn = 8;
    dialog->focusControl(1);
    dialog->key(Key::Enter);
    // The 8 closes the dialog and destroys its controls, so B's earlier answer to the key,
    // CmdNextField, must not be acted on any more.
    EXPECT_EQ(dialog->commands, (Commands{8}));
    EXPECT_EQ(topWindow(), nullptr);
}

TEST_F(DialogTest, HotKeySearchClicksTheFirstControlThatAnswers) {
    dialog->focusControl(1);
    log.clear();
    c->hotKey = Key::AltC; // Alt+C
    c->releaseResult = CmdChoose;
    dialog->key(Key::AltC);
    // B has the focus and is asked first. Then the focus moves to C, which gets key(0) on the way
    // in, is asked with the Alt+C code and is clicked; its mark is put back after the press and
    // again after the release.
    EXPECT_EQ(log.str(),
              "B.key(2e00) B.focus0 C.key(0) C.focus1 C.key(2e00) C.down C.focus1 C.up C.focus1");
    EXPECT_EQ(dialog->commands, (Commands{CmdChoose}));
    EXPECT_EQ(dialog->focused(), c);
}

TEST_F(DialogTest, HotKeySearchWithoutAnswerAsksEachControlOnceAndEndsWhereItBegan) {
    dialog->focusControl(1);
    log.clear();
    dialog->key(Key::AltX);
    std::string asked;
    for (const auto& call : log.calls)
        if (call.find(".key(2d00)") != std::string::npos) asked += call.substr(0, 1);
    // Asking starts at B and wraps from C to A; back at B the round is over and B is not asked
    // again. The filter above leaves out the key(0) calls that come with the focus moves.
    EXPECT_EQ(asked, "BCA");
    EXPECT_EQ(dialog->focused(), b);
    EXPECT_EQ(log.calls.back(), "B.focus1");
    EXPECT_TRUE(dialog->commands.empty());
}

// --- the mouse -------------------------------------------------------------------

TEST_F(DialogTest, PressAndReleaseOnAControlIsItsClick) {
    b->pressResult = 7;
    b->releaseResult = 8;
    press(165, 145);
    release(170, 150);
    // The press moves the focus before B sees it, and the mark is put back after each half of the
    // click. Both answers, 7 and 8, reach the dialog as commands.
    EXPECT_EQ(log.str(), "A.focus0 B.down B.focus1 B.up B.focus1");
    EXPECT_EQ(dialog->commands, (Commands{7, 8}));
    EXPECT_EQ(dialog->focused(), b);
}

TEST_F(DialogTest, ReleaseAwayFromThePressedControlCancelsIt) {
    c->releaseResult = 9;
    b->releaseResult = 8;
    struct Case {
        int x, y;
        const char* calls;
    } cases[] = {
        {215, 145, "A.focus0 B.down B.focus1 B.left B.focus1"}, // over C
        {300, 250, "B.down B.focus1 B.left B.focus1"},          // over no control
    };
    for (const auto& k : cases) {
        log.clear();
        press(165, 145);
        release(k.x, k.y);
        EXPECT_EQ(log.str(), k.calls);
        EXPECT_TRUE(dialog->commands.empty());
    }
}

TEST_F(DialogTest, PressOnAnEmptyPartOfTheDialogKeepsTheFocus) {
    press(300, 250);
    release(300, 250);
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(dialog->focused(), a);
}

TEST_F(DialogTest, DragMovesTheControlAndTheDropRedrawsAndReports) {
    a->dragResult = 1;
    a->logFocus = false;
    press(115, 145);
    dialog->mouseMove(120, 150);
    dialog->mouseMove(130, 150);
    EXPECT_EQ(dialog->isDragging(), 1);
    release(130, 150); // over A at its new place
    // A release that ends a drag reaches the control as left, not up, so it is no click even
    // though the mouse is over the control.
    EXPECT_EQ(log.str(), "A.down A.drag(115,145,120,150) A.drag(120,150,130,150) A.left");
    // A follows the mouse by its steps: 110 + (120 - 115) + (130 - 120) = 125.
    EXPECT_EQ(a->x(), 125);
    EXPECT_EQ(dialog->dragsFinished, 1);
    EXPECT_EQ(dialog->isDragging(), 0);
    EXPECT_EQ(pixel(125, 145), 8); // redrawn at its new place
}

TEST_F(DialogTest, MovementWithoutAHeldButtonDragsNothing) {
    dialog->mouseMove(120, 150);
    press(115, 145);
    release(115, 145);
    dialog->mouseMove(125, 150);
    EXPECT_EQ(log.str(), "A.down A.focus1 A.up A.focus1");
}

TEST_F(DialogTest, ADiskErrorDuringAClickLeavesTheFocusMarkOff) {
    press(115, 145);
    diskErrors.noted = 1; // as a failing disk access inside the click would
    release(115, 145);
    // Without the note a second A.focus1 would follow A.up. The dialog sets the note back to 0
    // when it has acted on it.
    EXPECT_EQ(log.str(), "A.down A.focus1 A.up");
    EXPECT_EQ(diskErrors.noted, 0);
}

// The note reaches every window through the one beneath it; a window with
// none to take from knows of no disk error.
TEST_F(DialogTest, AWindowOnTopTakesTheDiskErrorNoteOfTheOneBeneath) {
    auto* above = new RecordingDialog(120, 120, 200, 150);
    above->addControl(control("D", 130));
    above->focusControl(0);
    log.clear();
    above->mouseButton(135, 145, 1);
    diskErrors.noted = 1;
    above->mouseButton(135, 145, 0);
    EXPECT_EQ(log.str(), "D.down D.focus1 D.up");
    EXPECT_EQ(diskErrors.noted, 0);
    above->close();
    destroyClosedWindows();

    // With no window on top, the next dialog has none beneath it to take the note from. The
    // fixture's dialog is put back at the end so that TearDown() finds and closes it.
    topWindow() = nullptr;
    RecordingDialog alone(120, 120, 200, 150);
    alone.addControl(control("E", 130));
    alone.focusControl(0);
    log.clear();
    alone.mouseButton(135, 145, 1);
    diskErrors.noted = 1;
    alone.mouseButton(135, 145, 0);
    EXPECT_EQ(log.str(), "E.down E.focus1 E.up E.focus1");
    EXPECT_EQ(diskErrors.noted, 1);
    topWindow() = dialog;
}

TEST_F(DialogTest, ControlAtPrefersTheLastAddedOfOverlappingControls) {
    auto* over = new RecordingView("O", log, 150, 130, 30, 40);
    dialog->addControl(over);
    EXPECT_EQ(dialog->controlAt(155, 145), over);
    EXPECT_EQ(dialog->controlAt(105, 105), nullptr);
    EXPECT_EQ(dialog->controlAt(145, 145), a);
    // Searching moves the list's cursor; a control added later still goes last.
    auto* last = new RecordingView("L", log, 300, 140, 10, 10);
    dialog->addControl(last);
    dialog->focusControl(4);
    EXPECT_EQ(dialog->focused(), last);
}

// --- focus -------------------------------------------------------------------------

TEST_F(DialogTest, FocusMovesWrapAroundTheControlList) {
    dialog->focusControl(2);
    log.clear();
    // Moves count round the 3 controls: from 2 one on is 0, from 0 one back is 2, from 2 four on
    // is 6 % 3 = 0, and from 0 five back is 1.
    EXPECT_EQ(dialog->focusNext(0, 1), a);
    EXPECT_EQ(log.str(), "C.focus0 A.key(0) A.focus1");
    EXPECT_EQ(dialog->focusedIndex(), 0);
    EXPECT_EQ(dialog->focusPrevious(0, 1), c);
    EXPECT_EQ(dialog->focusNext(Key::Down, 4), a);
    EXPECT_EQ(dialog->focusPrevious(0, 5), b);
    EXPECT_EQ(dialog->lastIndex(), 2);
}

TEST_F(DialogTest, RebuildReplacesTheControlsOnACleanClientArea) {
    struct Rebuilding : RecordingDialog {
        using RecordingDialog::RecordingDialog;
        CallLog* log = nullptr;
        void buildControls() override {
            addControl(new RecordingView("N", *log, 170, 200, 20, 20, 14));
        }
    };
    auto* d = new Rebuilding(150, 120, 200, 150);
    // buildControls() is run by rebuild(), not by the constructor, so the log can be set after
    // construction.
    d->log = &log;
    d->addControl(new RecordingView("O", log, 160, 160, 20, 20, 12));
    d->draw();
    log.clear();
    d->rebuild();
    EXPECT_EQ(log.str(), "O.destroy");
    EXPECT_EQ(pixel(165, 165), 8);              // the old control is painted over
    EXPECT_EQ(pixel(150 + 5, 120 + 25 + 8), 8); // client area corners
    EXPECT_EQ(pixel(150 + 195, 120 + 145), 8);
    EXPECT_EQ(pixel(151, 220), 15); // the frame's border stays
    EXPECT_EQ(pixel(180, 210), 14); // the new control is drawn
    d->close();
}

} // namespace

namespace {
// A dialog that counts its destruction.
struct CountedDialog : RecordingDialog {
    // The count lives in the test, so it can be read after the dialog is gone. The x values 20,
    // 200 and 400 keep these dialogs, 120 wide, clear of each other.
    CountedDialog(int x, int& destroyed) : RecordingDialog(x, 60, 120, 80), destroyed_(destroyed) {}
    ~CountedDialog() override { ++destroyed_; }
    int& destroyed_;
};

// A window stack of a test's own starts empty; the windows still on it at
// its end, open or closed, go with it, and the stack before it then serves
// again with its own window on top.
class WindowStacks : public GraphicsFixture {};

TEST_F(WindowStacks, AStackOfItsOwnDestroysItsWindowsAtItsEndThenTheOneBeforeServes) {
    int destroyed = 0;
    auto* before = new CountedDialog(20, destroyed);
    ASSERT_EQ(before->opened, 1);
    {
        // While own lives, topWindow() and pendingDeletion() answer from it, so before is out of
        // sight and stays untouched.
        WindowStack own;
        EXPECT_EQ(topWindow(), nullptr);
        auto* closed = new CountedDialog(200, destroyed);
        auto* open = new CountedDialog(400, destroyed);
        ASSERT_EQ(open->opened, 1);
        closed->close(); // not on top: it leaves the stack all the same
        EXPECT_EQ(topWindow(), open);
        EXPECT_EQ(pendingDeletion().size(), 1u);
    }
    // Both went with own: closed from the pending list, open from the stack itself without having
    // been closed.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(topWindow(), before);
    EXPECT_TRUE(pendingDeletion().empty());
    before->close();
    destroyClosedWindows();
    EXPECT_EQ(destroyed, 3);
}
} // namespace
