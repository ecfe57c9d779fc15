#include "dialogs/DeskFixture.h"

#include "dialogs/AltHPasswordPrompt.h"
#include "dialogs/AltSPasswordPrompt.h"
#include "dialogs/ButtonPasswordPrompt.h"
#include "dialogs/DeskWindow.h"
#include "dialogs/HelperDialog.h"
#include "dialogs/InformationDialog.h"
#include "dialogs/ModifyDialog.h"
#include "dialogs/ModifyPasswordPrompt.h"
#include "platform/bios/Clock.h"
#include "ui/MessageBox.h"
#include "ui/PasswordScramble.h"

namespace {

class DeskWindowTest : public DeskFixture {
  protected:
    DeskWindow* openDesk(int focus = -1) {
        auto* desk = new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1,
                                    testDeskState().levelTitle[testDeskState().currentLevel]);
        desk->draw();
        desk->focusControl(focus < 0 ? desk->toolbarCount() : focus);
        return desk;
    }
    static std::vector<Button> lettered(int n) {
        std::vector<Button> buttons;
        for (int i = 0; i < n; ++i)
            buttons.push_back({std::string("B") + char('A' + i), std::string(1, char('A' + i))});
        return buttons;
    }
};

// Focus moves on the five-column grid of a seven-button root page: controls
// 0 to 3 are the toolbar, 4 to 10 the page buttons.
TEST_F(DeskWindowTest, FocusKeysFollowTheGrid) {
    struct Case {
        std::uint16_t key;
        int from, to;
    };
    // The first row holds controls 4 to 8, the second 9 and 10. Arrows stop at the row's end or
    // where no button lies: Down from 6 would need 11, and Left from 9 does not go back to 8. Tab
    // and Shift+Tab wrap between 4 and 10 and leave the toolbar out.
    const Case cases[] = {
        {Right, 4, 5}, {Right, 8, 8}, {Right, 10, 10},  {Left, 5, 4},      {Left, 4, 4},
        {Left, 9, 9},  {Down, 4, 9},  {Down, 6, 6},     {Up, 9, 4},        {Up, 5, 5},
        {Tab, 4, 5},   {Tab, 10, 4},  {ShiftTab, 5, 4}, {ShiftTab, 4, 10}, {Space, 7, 4},
    };
    writePage("D:\\PF-AA.AAA", lettered(7));
    DeskWindow* desk = openDesk();
    for (const Case& c : cases) {
        // Setting the focus anew keeps the cases independent of one another and of their order.
        desk->focusControl(c.from);
        press(c.key);
        EXPECT_EQ(desk->focusedIndex(), c.to)
            << std::hex << c.key << " from " << std::dec << c.from;
    }
}

TEST_F(DeskWindowTest, ToolbarDependsOnLevelAndLockedMode) {
    struct Case {
        int level;
        bool locked;
        int toolbar;
    };
    for (const Case c :
         {Case{0, false, 4}, Case{0, true, 2}, Case{1, false, 2}, Case{1, true, 1}}) {
        testDeskState().currentLevel = static_cast<std::int16_t>(c.level);
        testDeskState().levelPageFile[c.level] = "D:\\PF-AA.AAA";
        testDeskState().lockedMode = c.locked ? "NM" : "";
        DeskWindow* desk = openDesk();
        EXPECT_EQ(desk->toolbarCount(), c.toolbar);
        EXPECT_EQ(desk->lastIndex() + 1, c.toolbar);
        topWindow() = nullptr;
        delete desk;
    }
}

TEST_F(DeskWindowTest, LetterActivatesTheFirstButtonWithThatKeyFromTheFocus) {
    std::vector<Button> buttons = lettered(4);
    buttons[3].key = "B"; // a second B after the first
    writePage("D:\\PF-AA.AAA", buttons);
    // Control 6 is BC. The two buttons on key B are BB at 5, behind the focus, and BD at 7, ahead
    // of it.
    DeskWindow* desk = openDesk(6);
    press('b');
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].title, "BD"); // from control 6 the later B comes first
    // The focus is now on BD itself. That BD starts again shows that the search begins with the
    // focused control and not with the one after it.
    press('B');
    ASSERT_EQ(launches().size(), 2u);
    EXPECT_EQ(launches()[1].title, "BD");
    EXPECT_EQ(desk->focusedIndex(), 7);
    press('z'); // nobody answers: the search comes back to where it began
    EXPECT_EQ(launches().size(), 2u);
    EXPECT_EQ(desk->focusedIndex(), 7);
}

TEST_F(DeskWindowTest, ArrangeSnapsScatteredButtonsToTheGridNearestFirst) {
    std::vector<Button> buttons = lettered(7);
    const int spots[7][2] = {{300, 300}, {60, 100}, {500, 400}, {180, 90},
                             {420, 100}, {50, 190}, {290, 110}};
    for (int i = 0; i < 7; ++i) {
        buttons[i].x = spots[i][0];
        buttons[i].y = spots[i][1];
    }
    writePage("D:\\PF-AA.AAA", buttons);
    openDesk();
    press(AltA);
    PageFile page;
    ASSERT_EQ(page.read(testDeskState().desk, "D:\\PF-AA.AAA"), 1);
    ASSERT_EQ(page.lastIndex(), 6);
    // Each slot in turn takes the nearest free button, in tens of pixels:
    // slot 0 (47,95) BB at d 1, slot 1 (171,95) BD at 0, slot 2 (295,95) BG
    // at 1, slot 3 (419,95) BE at 0, slot 4 (543,95) BC at 916 before BA at
    // 976, slot 5 (47,180) BF at 1, and BA last.
    const std::string expected[7] = {"BB", "BD", "BG", "BE", "BC", "BF", "BA"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(page.entries()[i].title, expected[i]) << "slot " << i;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(page.entries()[i].x, PageFile::gridX(i));
        EXPECT_EQ(page.entries()[i].y, PageFile::gridY(i));
    }
}

// Two buttons as near to a slot as each other: the earlier one on the page
// takes it, whichever side of the slot it lies on.
TEST_F(DeskWindowTest, ArrangeGivesATiedSlotToTheEarlierButton) {
    std::vector<Button> buttons = lettered(4);
    // In tens of pixels: slot 0 (47,95) has BA 5 to the right and BB 5
    // below; slot 1 (171,95) has BC 5 to the left and BD 5 to the right.
    const int spots[4][2] = {{97, 95}, {47, 145}, {121, 95}, {221, 95}};
    for (int i = 0; i < 4; ++i) {
        buttons[i].x = spots[i][0];
        buttons[i].y = spots[i][1];
    }
    writePage("D:\\PF-AA.AAA", buttons);
    openDesk();
    press(AltA);
    PageFile page;
    ASSERT_EQ(page.read(testDeskState().desk, "D:\\PF-AA.AAA"), 1);
    const std::string expected[4] = {"BA", "BC", "BD", "BB"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(page.entries()[i].title, expected[i]) << "slot " << i;
}

TEST_F(DeskWindowTest, KeyboardMoveWaitsForTheHoldThenMovesAndEnterSavesIt) {
    Clock::useVirtual(0x10000, 0);
    writePage("D:\\PF-AA.AAA", lettered(3));
    DeskWindow* desk = openDesk(5);
    View* button = desk->focused();
    const int x0 = button->x();
    press(CtrlRight); // starts the hold
    Clock::advance(3);
    press(CtrlRight); // within the delay: refused
    EXPECT_EQ(button->x(), x0);
    EXPECT_FALSE(desk->isDragging());
    Clock::advance(3);
    press(CtrlRight);
    press(CtrlRight);
    EXPECT_EQ(button->x(), x0 + 2);
    EXPECT_TRUE(desk->isDragging());
    press(Right); // focus keys are ignored while moving
    EXPECT_EQ(desk->focusedIndex(), 5);
    press(Enter);
    EXPECT_FALSE(desk->isDragging());
    PageFile page;
    EXPECT_TRUE(page.read(testDeskState().desk, "D:\\PF-AA.AAA"));
    EXPECT_EQ(page.entries()[1].x, x0 + 2);
    EXPECT_TRUE(launches().empty());
}

// A mouse drag through the window: the small moves before it starts are not
// lost, the drop stores where the pointer put the button, nothing starts.
// A press that moves four pixels or less is still a click.
TEST_F(DeskWindowTest, AMouseDragDropsTheButtonUnderThePointer) {
    Clock::useVirtual(0x10000, 0);
    writePage("D:\\PF-AA.AAA", lettered(2));
    DeskWindow* desk = openDesk();
    desk->mouseButton(60, 110, 1); // 13 and 15 pixels into the first button
    desk->mouseMove(62, 111);
    desk->mouseMove(63, 113);
    EXPECT_FALSE(desk->isDragging());
    desk->mouseMove(300, 300);
    EXPECT_TRUE(desk->isDragging());
    desk->mouseMove(320, 310);
    desk->mouseButton(320, 310, 0);
    EXPECT_FALSE(desk->isDragging());
    PageFile page;
    EXPECT_TRUE(page.read(testDeskState().desk, "D:\\PF-AA.AAA"));
    EXPECT_EQ(page.entries()[0].x, 307);
    EXPECT_EQ(page.entries()[0].y, 295);
    EXPECT_TRUE(launches().empty());

    const int x1 = page.entries()[1].x, y1 = page.entries()[1].y;
    desk->mouseButton(x1 + 10, y1 + 10, 1);
    desk->mouseMove(x1 + 14, y1 + 6);
    desk->mouseButton(x1 + 14, y1 + 6, 0);
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].title, "BB");
}

// A drop over another button or over the toolbar would hide it: the button
// goes to the free grid place nearest to the drop instead. A drop on free
// ground stays where it was put.
TEST_F(DeskWindowTest, AButtonDroppedOnAnotherOrOnTheToolbarMovesToTheNearestFreeGridPlace) {
    writePage("D:\\PF-AA.AAA", lettered(3)); // grid places 0, 1 and 2
    const struct {
        const char* what;
        int dropX, dropY;     // the pointer at the release, 10 pixels into the button
        int storedX, storedY; // where the first button is then stored
    } cases[] = {
        {"on the third button", PageFile::gridX(2) + 30, PageFile::gridY(2) + 20,
         PageFile::gridX(7), PageFile::gridY(7)},
        {"on the toolbar", 300, 30, PageFile::gridX(3), PageFile::gridY(3)},
        {"on free ground", 400, 340, 390, 330},
        {"half over the second button", PageFile::gridX(1) - 20, PageFile::gridY(1) + 60,
         PageFile::gridX(6), PageFile::gridY(6)},
    };
    for (const auto& c : cases) {
        writePage("D:\\PF-AA.AAA", lettered(3));
        destroyAllWindows();
        DeskWindow* desk = openDesk();
        const int x0 = PageFile::gridX(0), y0 = PageFile::gridY(0);
        desk->mouseButton(x0 + 10, y0 + 10, 1);
        desk->mouseMove(x0 + 30, y0 + 30);
        desk->mouseMove(c.dropX, c.dropY);
        desk->mouseButton(c.dropX, c.dropY, 0);
        PageFile page;
        EXPECT_TRUE(page.read(testDeskState().desk, "D:\\PF-AA.AAA"));
        EXPECT_EQ(page.entries()[0].x, c.storedX) << c.what;
        EXPECT_EQ(page.entries()[0].y, c.storedY) << c.what;
        EXPECT_EQ(desk->focused()->x(), c.storedX) << c.what << ": shown where it is stored";
        EXPECT_TRUE(launches().empty()) << c.what;
    }
}

// The right button on a page button opens its View/Modify dialog, as the
// Helper would, behind the desk password; on the toolbar, on free ground
// and on a locked desk it does nothing.
TEST_F(DeskWindowTest, ARightClickOnAButtonOpensItsViewModifyBehindTheDeskPassword) {
    writePage("D:\\PF-AA.AAA", lettered(2));
    DeskWindow* desk = openDesk();
    const int x1 = PageFile::gridX(1) + 20, y1 = PageFile::gridY(1) + 20;
    for (const auto& [px, py] : {std::pair{30, 30}, std::pair{400, 400}}) {
        desk->secondaryClick(px, py);
        EXPECT_EQ(topWindow(), desk) << px << "," << py;
    }
    desk->secondaryClick(x1, y1);
    auto* modify = dynamic_cast<ModifyDialog*>(topWindow());
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(modify->editedIndex(), 1);
    // OK writes the button back and shows the desk afresh, that button focused.
    press(AltO);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(desk->focusedIndex(), desk->toolbarCount() + 1);
    EXPECT_TRUE(launches().empty());

    testDeskState().settings.deskPassword = PasswordScramble::scramble("Secret");
    desk->secondaryClick(x1, y1);
    ASSERT_NE(dynamic_cast<ModifyPasswordPrompt*>(topWindow()), nullptr);
    type("wrong");
    press(Enter);
    ASSERT_NE(dynamic_cast<ModifyPasswordPrompt*>(topWindow()), nullptr); // asked again
    type("secret");
    press(Enter);
    modify = dynamic_cast<ModifyDialog*>(topWindow());
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(modify->editedIndex(), 1);
    EXPECT_TRUE(testDeskState().enteredText.empty()) << "the password opens nothing else";
    press(Esc);
    EXPECT_EQ(topWindow(), desk);

    destroyAllWindows();
    testDeskState().settings.deskPassword.clear();
    testDeskState().lockedMode = "NM";
    desk = openDesk();
    desk->secondaryClick(x1, y1);
    EXPECT_EQ(topWindow(), desk);
}

TEST_F(DeskWindowTest, CloseOnSubpageLowersTheLevelAndStopCanBeSwitchedOff) {
    writePage("D:\\PF-AA.AAA", lettered(1));
    DeskWindow* root = openDesk();
    testDeskState().currentLevel = 1;
    testDeskState().levelPageFile[1] = "D:\\PF-AA.AAA";
    testDeskState().levelTitle[1] = "Sub";
    openDesk();
    press(Esc);
    EXPECT_EQ(testDeskState().currentLevel, 0);
    EXPECT_EQ(topWindow(), root);
    testDeskState().settings.stopButton = 0;
    press(Esc);
    EXPECT_EQ(topWindow(), root);
    ASSERT_GE(tones().size(), 2u);
    EXPECT_EQ(tones()[0].frequency, 349);
    EXPECT_EQ(tones()[1].frequency, 262);
}

TEST_F(DeskWindowTest, StopLeavesTheProgramWithStatusZero) {
    writePage("D:\\PF-AA.AAA", {});
    openDesk();
    EXPECT_EXIT(press(Esc), ::testing::ExitedWithCode(0), "");
}

TEST_F(DeskWindowTest, PageButtonOpensTheNextLevelUntilTheFifth) {
    writePage("D:\\PF-AA.AAA", {{"Deeper", "D", 1, "D:\\PF-AA.AAA", ""}});
    openDesk();
    for (int level = 1; level <= 4; ++level) {
        press('d');
        EXPECT_EQ(testDeskState().currentLevel, level);
        auto* desk = dynamic_cast<DeskWindow*>(topWindow());
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(desk->level(), level);
    }
    press('d');
    EXPECT_EQ(testDeskState().currentLevel, 4);
    EXPECT_NE(dynamic_cast<MessageBox*>(topWindow()), nullptr);
}

TEST_F(DeskWindowTest, HelperMenuRefusesFullAndEmptyPages) {
    writePage("D:\\PF-AA.AAA", {});
    openDesk();
    press(AltH);
    ASSERT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
    topWindow()->command(CmdRemove);
    EXPECT_NE(dynamic_cast<MessageBox*>(topWindow()), nullptr);
    press(Esc);
    testDeskState().pageCapacity = 15;
    writePage("D:\\PF-AA.AAA", lettered(15));
    topWindow()->command(CmdAdd);
    EXPECT_NE(dynamic_cast<MessageBox*>(topWindow()), nullptr);
}

TEST_F(DeskWindowTest, HelperCloseRebuildsTheDeskOnlyAfterAChange) {
    writePage("D:\\PF-AA.AAA", lettered(2));
    DeskWindow* desk = openDesk();
    press(AltH);
    press(Esc);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(desk->lastIndex(), 5);
    press(AltH);
    writePage("D:\\PF-AA.AAA", lettered(3)); // as the Add dialog would
    testDeskState().deskChanged = 1;
    press(Esc);
    EXPECT_EQ(desk->lastIndex(), 6);
    EXPECT_EQ(desk->focusedIndex(), 4);
    EXPECT_EQ(testDeskState().deskChanged, 0);
}

TEST_F(DeskWindowTest, MainPasswordGuardsAltHWhateverCaseAndTrailingBlanks) {
    writePage("D:\\PF-AA.AAA", {});
    testDeskState().settings.deskPassword = PasswordScramble::scramble("Secret");
    openDesk();
    press(AltH);
    ASSERT_NE(dynamic_cast<AltHPasswordPrompt*>(topWindow()), nullptr);
    type("wrong");
    press(Enter);
    ASSERT_NE(dynamic_cast<AltHPasswordPrompt*>(topWindow()), nullptr); // asked again
    type("secret  ");
    press(Enter);
    EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
}

TEST_F(DeskWindowTest, CancelOnThePasswordPromptLeavesTheDesk) {
    writePage("D:\\PF-AA.AAA", {});
    testDeskState().settings.deskPassword = PasswordScramble::scramble("X");
    DeskWindow* desk = openDesk();
    press(AltH);
    press(Esc);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_TRUE(testDeskState().enteredText.empty());
}

TEST_F(DeskWindowTest, ButtonPasswordAndCommandLineThenLaunchWithTheEditedCommand) {
    writePage("D:\\PF-AA.AAA",
              {{"Edit", "E", 0, "D:\\", "VI NOTES", PasswordScramble::scramble("pw"), 1}});
    openDesk();
    press('e');
    type("PW");
    press(Enter);
    // The command line offered with the caret after its end.
    type(" MORE");
    press(Enter);
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, "VI NOTES MORE");
    PageFile page;
    EXPECT_TRUE(page.read(testDeskState().desk, "D:\\PF-AA.AAA"));
    EXPECT_EQ(page.entries()[0].program, "VI NOTES");
}

TEST_F(DeskWindowTest, CancellingTheCommandLineAsksForThePasswordAgain) {
    writePage("D:\\PF-AA.AAA",
              {{"Edit", "E", 0, "D:\\", "VI", PasswordScramble::scramble("pw"), 1}});
    DeskWindow* desk = openDesk();
    press('e');
    type("pw");
    press(Enter);
    press(Esc);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(testDeskState().passwordAccepted, 0);
    press('e');
    EXPECT_EQ(dynamic_cast<DeskWindow*>(topWindow()), nullptr); // the password prompt
    EXPECT_TRUE(launches().empty());
}

TEST_F(DeskWindowTest, InformationBoxClosesWithAltS) {
    writePage("D:\\PF-AA.AAA", {});
    DeskWindow* desk = openDesk();
    press(AltI);
    ASSERT_NE(dynamic_cast<InformationDialog*>(topWindow()), nullptr);
    // An open box takes Alt+S as its own close key; on the root desk the same key ends the
    // program.
    press(AltS);
    EXPECT_EQ(topWindow(), desk);
}

TEST_F(DeskWindowTest, DisabledHelperButtonBeepsWhileAltHStillOpensTheMenu) {
    writePage("D:\\PF-AA.AAA", {});
    DeskWindow* desk = openDesk();
    testDeskState().settings.helperButton = 0;
    desk->command(CmdHelper);
    EXPECT_EQ(topWindow(), desk);
    ASSERT_EQ(tones().size(), 3u);
    EXPECT_EQ(tones()[0].frequency, 349);
    press(AltH);
    EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
}

// Every refusal of a button has its own code; the window shows the message
// each left and clears the disk error flag.
TEST_F(DeskWindowTest, EachRefusalShowsTheRecordedMessageAndClearsTheFlag) {
    writePage("D:\\PF-AA.AAA", {});
    DeskWindow* desk = openDesk();
    for (const Command code :
         {CmdDriveError, CmdFieldTooLong, CmdLaunchNotWritten, CmdStateUnreachable}) {
        testDeskState().diskError.noted = 1;
        testDeskState().diskError.message = "Refused " + std::to_string(code);
        desk->command(code);
        auto* box = dynamic_cast<MessageBox*>(topWindow());
        ASSERT_NE(box, nullptr) << code;
        EXPECT_EQ(box->width(),
                  static_cast<int>(testDeskState().diskError.message.size()) * 8 + 30);
        EXPECT_EQ(testDeskState().diskError.noted, 0) << code;
        press(Esc);
        EXPECT_EQ(topWindow(), desk) << code;
    }
}

TEST_F(DeskWindowTest, AltSOnlyOnTheRootPageAndBehindTheDeskPassword) {
    writePage("D:\\PF-AA.AAA", {});
    testDeskState().settings.deskPassword = PasswordScramble::scramble("go");
    testDeskState().settings.stopButton = 0; // Alt+S never asks the STOP option
    DeskWindow* root = openDesk();
    testDeskState().currentLevel = 1;
    testDeskState().levelPageFile[1] = "D:\\PF-AA.AAA";
    DeskWindow* sub = openDesk();
    press(AltS);
    EXPECT_EQ(topWindow(), sub); // nothing on a subpage
    press(Esc);
    ASSERT_EQ(topWindow(), root);
    press(AltS);
    ASSERT_NE(dynamic_cast<AltSPasswordPrompt*>(topWindow()), nullptr);
    press(Esc); // Cancel: the desk stays
    EXPECT_EQ(topWindow(), root);
    EXPECT_TRUE(testDeskState().enteredText.empty());
    press(AltS);
    type("no");
    press(Enter);
    ASSERT_NE(dynamic_cast<AltSPasswordPrompt*>(topWindow()), nullptr); // asked again
    type("GO");
    EXPECT_EXIT(press(Enter), ::testing::ExitedWithCode(0), "");
}

// With no page buttons the start-up focus lands on STOP, which shows it: an
// Enter there must not end the desk unannounced.
TEST_F(DeskWindowTest, OnAnEmptyTopPageTheFocusedStopButtonIsMarked) {
    writePage("D:\\PF-AA.AAA", {});
    testDeskState().settings.cursorColor = 12;
    DeskWindow* desk = openDesk();
    ASSERT_EQ(desk->focusedIndex(), 0);
    // The STOP button spans (7, 7) to (57, 57); its mark lies one and two
    // pixels outside.
    const int marked[] = {Graphics::getPixel(5, 30), Graphics::getPixel(30, 6)};
    desk->focused()->showFocus(0);
    EXPECT_NE(marked[0], Graphics::getPixel(5, 30));
    EXPECT_NE(marked[1], Graphics::getPixel(30, 6));
    desk->focused()->showFocus(1);
    EXPECT_EQ(marked[0], Graphics::getPixel(5, 30));
}

// The wrapper runs the launch file it finds where the desk leaves it: after
// a stop there is none, even one an older run left behind.
TEST_F(DeskWindowTest, StopLeavesNoLaunchFileWhereTheWrapperLooks) {
    writePage("D:\\PF-AA.AAA", {});
    openDesk();
    ASSERT_TRUE(Dos::changeDirectory("D:\\"));
    std::ofstream(root_ / "APPBATCH.BAT") << "@echo off\r\necho stale\r\n";
    EXPECT_EXIT(press(AltS), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(std::filesystem::exists(root_ / "APPBATCH.BAT"));
}

TEST_F(DeskWindowTest, CancelOnTheButtonPasswordLeavesTheButtonUnstarted) {
    // Without the trailing 1 of the tests above no command line is asked for, and the right
    // password starts the button at once.
    writePage("D:\\PF-AA.AAA",
              {{"Safe", "S", 0, "D:\\", "TRUE", PasswordScramble::scramble("pw")}});
    DeskWindow* desk = openDesk();
    press('s');
    ASSERT_NE(dynamic_cast<ButtonPasswordPrompt*>(topWindow()), nullptr);
    press(Esc);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_TRUE(launches().empty());
    press('s');
    type("wrong");
    press(Enter);
    EXPECT_NE(dynamic_cast<ButtonPasswordPrompt*>(topWindow()), nullptr); // asked again
    type("pw");
    press(Enter);
    EXPECT_EQ(launches().size(), 1u);
}

} // namespace

namespace {

// A command longer than its field (a page file edited by hand) is never run
// cut short: the button is shown, and using it says which field is too long.
TEST_F(DeskWindowTest, AButtonWhoseCommandIsTooLongIsShownButNotRun) {
    const std::string program = "echo 12345678901234567890123456789012345 && touch RAN.TXT";
    std::ofstream(root_ / "PF-AA.AAA", std::ios::binary)
        << "\r\n0\r\n47\r\n95\r\nLong\r\nD:\\\r\n"
        << program << "\r\nNONE.ICN\r\n\r\nL\r\n0\r\n0\r\n0\r\n0\r\n\r\n";
    DeskWindow* desk = openDesk();
    ASSERT_EQ(desk->lastIndex() - desk->toolbarCount(), 0); // the button is there
    press('l');
    EXPECT_TRUE(launches().empty());
    auto* box = dynamic_cast<MessageBox*>(topWindow());
    ASSERT_NE(box, nullptr);
    const std::string text = "The Program of this button is too long: it is not used.";
    EXPECT_EQ(box->width(), static_cast<int>(text.size()) * 8 + 30);
    EXPECT_EQ(testDeskState().diskError.message, text);
}

} // namespace
