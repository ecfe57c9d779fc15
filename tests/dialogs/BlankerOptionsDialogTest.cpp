/*
 * Checks the screen blanker options in three places: on the screen, in the running desk settings
 * and in TB.GNF. A test prepares the settings, the file or both, opens the dialog and presses its
 * keys, then compares what OK stored or Esc left alone. The dialog starts from the running
 * settings, whereas the other groups of options in the file are kept from the file itself. The
 * order therefore matters: settings must be in place before openDialog.
 */
#include "dialogs/BlankerOptionsDialog.h"

#include "core/StartUp.h"
#include "dialogs/OptionsFixture.h"
#include "support/Screenshot.h"
#include "ui/TitleBar.h"
#include "ui/WindowFrame.h"

namespace {

constexpr int Timer = BlankerOptionsDialog::TimerPosition;

class BlankerOptionsTest : public OptionsFixture {
  protected:
    // The tests do not delete the dialog; it goes when a key closes it or through
    // destroyAllWindows. After that the pointer is stale and may only be set again by another
    // openDialog.
    BlankerOptionsDialog* openDialog() {
        dialog = new BlankerOptionsDialog(testDeskState());
        return dialog;
    }
    // Two presses of Del empty the field because the default is the two characters "10". The focus
    // must be on Timer with the caret at the start; a longer text would leave characters behind.
    void retypeTimer(const std::string& text) {
        press(Key::Del);
        press(Key::Del);
        type(text);
    }
    BlankerOptionsDialog* dialog = nullptr;
};

TEST_F(BlankerOptionsTest, OpensAtItsPlaceWithTheRunningSettingsAndTheFocusOnTimer) {
    struct Screen {
        Adapter adapter;
        int top;
    };
    for (const Screen s : {Screen{Adapter::Vga, 90}, Screen{Adapter::Ega, 25}}) {
        SCOPED_TRACE(s.top);
        openScreen(s.adapter);
        // The two switches get opposite values, so a dialog that mixed them up would show the
        // wrong marks.
        testDeskState().settings.blankerOn = 1;
        testDeskState().settings.blankerMouse = 0;
        testDeskState().settings.blankMinutes = "7";
        openDialog();
        const int t = s.top;
        EXPECT_EQ(dialog->x(), 222);
        EXPECT_EQ(dialog->y(), t);
        EXPECT_EQ(dialog->width(), 255);
        EXPECT_EQ(dialog->height(), 170);
        EXPECT_EQ(dialog->frame()->titleBar()->text(), "Screen Blanker Options");
        const int places[5][2] = {
            {229, t + 7}, {325, t + 57}, {325, t + 87}, {325, t + 117}, {249, t + 74}};
        // An assertion that stops the test, since the loop below reads controls 0 to 4 and needs
        // all five.
        ASSERT_EQ(dialog->lastIndex(), 4);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(control(dialog, i)->x(), places[i][0]) << "control " << i;
            EXPECT_EQ(control(dialog, i)->y(), places[i][1]) << "control " << i;
        }
        EXPECT_EQ(control(dialog, 1)->isMarked(), 1);
        EXPECT_EQ(control(dialog, 2)->isMarked(), 0);
        EXPECT_EQ(control(dialog, Timer)->text(), "7");
        EXPECT_EQ(dialog->focusedIndex(), Timer);
        destroyAllWindows();
    }
}

TEST_F(BlankerOptionsTest, TheTogglesHandTheKeyboardBackToTimer) {
    openDialog();
    click(control(dialog, 1));
    EXPECT_EQ(control(dialog, 1)->isMarked(), 1);
    EXPECT_EQ(dialog->focusedIndex(), Timer);
    // The mouse option is on by default, so its first press clears the mark, while the first click
    // on the blanker option sets one.
    press(Key::AltM);
    EXPECT_EQ(control(dialog, 2)->isMarked(), 0);
    EXPECT_EQ(dialog->focusedIndex(), Timer);
    // Tab leaves the field and Up comes back to it, so arrow keys still move between controls
    // after the toggles were used.
    press(Key::Tab);
    press(Key::Up);
    EXPECT_EQ(dialog->focusedIndex(), Timer);
    press(Key::AltT);
    EXPECT_EQ(dialog->focusedIndex(), Timer);
    EXPECT_EQ(topWindow(), dialog);
}

// TB.GNF keeps what was typed; the running desk clamps it to 0 to 59
// minutes and counts the delay in ticks from it.
TEST_F(BlankerOptionsTest, OkStoresTheTextAsTypedAndRunsWithTheClampedMinutes) {
    struct Case {
        const char* typed;
        const char* running;
        // The longest delay, 59 * 1092 = 64428 ticks, does not fit a signed 16-bit number.
        std::int32_t delay;
    };
    // One minute counts 1092 ticks, so 5 gives 5460. Text is read up to the first character that
    // is no digit: "7x" runs as 7 minutes and " 3" as 3, and both keep their spelling. Only a
    // number out of range or a text without one is replaced, by "59" or "0".
    const Case cases[] = {
        {"5", "5", 5460},   {"59", "59", 64428}, {"60", "59", 64428}, {"99", "59", 64428},
        {"0", "0", 0},      {"-5", "0", 0},      {"ab", "0", 0},      {"", "0", 0},
        {" 3", " 3", 3276}, {"7x", "7x", 7644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        putGnf(sampleGnf());
        // The case before left its own minutes and switches in the running settings; without fresh
        // defaults Alt+B would turn the blanker off again.
        testDeskState().settings = DeskSettings{};
        openDialog();
        press(Key::AltB); // blanker on
        retypeTimer(c.typed);
        press(Key::AltO);
        EXPECT_EQ(topWindow(), nullptr);
        std::vector<std::string> expected = sampleGnf();
        expected[12] = "1";
        // The mouse switch was not touched, yet its line changes: the sample file has it off, the
        // running settings have it on, and OK writes the dialog's whole group.
        expected[13] = "1";
        expected[17] = c.typed;
        EXPECT_EQ(gnfLines(), expected);
        EXPECT_EQ(testDeskState().settings.blankerOn, 1);
        EXPECT_EQ(testDeskState().settings.blankMinutes, c.running);
        EXPECT_EQ(testDeskState().blankDelay, c.delay);
        destroyAllWindows();
    }
}

// The desk as start-up leaves it after reading TB.GNF; one toggle changed.
TEST_F(BlankerOptionsTest, ChangingOnlyMouseChangesOnlyMouse) {
    putGnf(sampleGnf());
    // Reading the file first makes the running settings equal to it. Otherwise the dialog would
    // start from the defaults, and OK would change more lines than the mouse switch.
    StartUp::readConfiguration(testDeskState());
    const DeskSettings before = testDeskState().settings;
    const std::int32_t delayBefore = testDeskState().blankDelay;
    openDialog();
    press(Key::AltM);
    press(Key::AltO);
    std::vector<std::string> expected = sampleGnf();
    expected[13] = "1";
    EXPECT_EQ(gnfLines(), expected);
    // The fields come in the order of the lines in TB.GNF, so index 13 is the mouse switch in both
    // lists.
    std::vector<std::string> settings = fields(before);
    settings[13] = "1";
    EXPECT_EQ(fields(testDeskState().settings), settings);
    EXPECT_EQ(testDeskState().blankDelay, delayBefore);
}

TEST_F(BlankerOptionsTest, CancelAfterEditingChangesNothing) {
    putGnf(sampleGnf());
    const std::string before = bytes("TB.GNF");
    openDialog();
    press(Key::AltB);
    press(Key::AltM);
    retypeTimer("1");
    press(Key::Esc);
    EXPECT_EQ(topWindow(), nullptr);
    EXPECT_EQ(bytes("TB.GNF"), before);
    EXPECT_EQ(fields(testDeskState().settings), fields(DeskSettings{}));
    // The delay still belongs to the default of 10 minutes, so the typed 1 never reached the
    // running desk.
    EXPECT_EQ(testDeskState().blankDelay, 10 * 1092);
}

TEST_F(BlankerOptionsTest, OkWithoutTbGnfWritesDefaultsBesideTheBlanker) {
    // A running colour that differs from the default. The file is expected to say 6, not 3: with
    // no TB.GNF to read, the other groups come from the defaults and not from the running desk.
    testDeskState().settings.backgroundColor = 3;
    openDialog();
    retypeTimer("4");
    press(Key::AltO);
    const std::vector<std::string> expected = {"1",        "1", "1",  "1",  "1", "1", "6",
                                               "0",        "4", "63", "63", "7", "0", "1",
                                               "Tovandel", "",  "",   "4",  "",  ""};
    EXPECT_EQ(gnfLines(), expected);
    EXPECT_EQ(testDeskState().blankDelay, 4 * 1092);
}

// Over the desk: the picture for the documentation, and the desk put back
// exactly as it was when the dialog goes.
TEST_F(BlankerOptionsTest, ClosingPutsTheDeskBackAsItWas) {
    writeDemoPage({0, 1, 2, 5, 6});
    showDesk();
    const auto desk = screen();
    openDialog();
    press(Key::AltB);
    retypeTimer("5");
    screenshot::save("blanker");
    // Comparing inside EXPECT_TRUE keeps the pixel data out of the failure message. The check also
    // shows that the dialog really covered something before it is closed.
    EXPECT_TRUE(screen() != desk);
    press(Key::Esc);
    EXPECT_TRUE(screen() == desk);
}

} // namespace
