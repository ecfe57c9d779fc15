/*
 * Drives the Configuration Options dialog through simulated keys and clicks, and checks what it
 * shows and what it leaves behind. A test prepares the shared desk state and often a settings
 * file, opens the dialog, works its controls by index, then closes it with OK, Esc or the close
 * box. The results are read back from the running settings, the top page title, the lines of
 * TB.GNF and the window stack. State has to be set before the dialog opens, because the controls
 * take their starting values from it then.
 */
#include "dialogs/ConfigurationOptionsDialog.h"

#include "core/DeskConfig.h"
#include "icons/FileChooserDialog.h"
#include "ui/MessageBox.h"

#include "dialogs/OptionsFixture.h"
#include "support/Screenshot.h"
#include "ui/PasswordScramble.h"
#include "ui/TitleBar.h"
#include "ui/WindowFrame.h"

namespace {

constexpr int MainTitle = ConfigurationOptionsDialog::MainTitlePosition;
constexpr int Password = ConfigurationOptionsDialog::PasswordPosition;
constexpr int PcxFile = ConfigurationOptionsDialog::PcxFilePosition;

class ConfigurationOptionsTest : public OptionsFixture {
  protected:
    // The window stack takes the dialog up, so no test deletes it, and none uses the pointer again
    // once the dialog has closed.
    ConfigurationOptionsDialog* openDialog() {
        dialog = new ConfigurationOptionsDialog(testDeskState());
        return dialog;
    }
    View* at(int index) { return control(dialog, index); }
    // Empties the focused field (its caret stands at the start) and types.
    void retype(const std::string& text) {
        // 60 is simply more than the titles need: "Tovandel" takes 8 presses, and the rest meet an
        // empty field.
        for (int i = 0; i < 60; ++i)
            press(Key::Del);
        type(text);
    }

    ConfigurationOptionsDialog* dialog = nullptr;
};

TEST_F(ConfigurationOptionsTest, OpensAtItsPlaceOnBothScreensWithTheFocusOnMainTitle) {
    struct Screen {
        Adapter adapter;
        int top;
    };
    // Only the top differs between the screens, so each y is counted from it: the Main Title field
    // is expected at 90 + 197 = 287 on VGA and at 25 + 197 = 222 on EGA.
    for (const Screen s : {Screen{Adapter::Vga, 90}, Screen{Adapter::Ega, 25}}) {
        SCOPED_TRACE(s.top);
        openScreen(s.adapter);
        openDialog();
        const int t = s.top;
        EXPECT_EQ(topWindow(), dialog);
        EXPECT_EQ(dialog->x(), 87);
        EXPECT_EQ(dialog->y(), t);
        EXPECT_EQ(dialog->width(), 465);
        EXPECT_EQ(dialog->height(), 302);
        EXPECT_EQ(dialog->frame()->titleBar()->text(), "Configuration Options");
        // Close box, the six toggles, PCX Files, the three fields, OK.
        const int places[12][2] = {{94, t + 7},    {178, t + 47},  {178, t + 77},  {178, t + 107},
                                   {357, t + 47},  {357, t + 77},  {357, t + 107}, {113, t + 162},
                                   {113, t + 197}, {337, t + 197}, {113, t + 242}, {109, t + 64}};
        // Fatal on purpose: the loop below asks for controls 0 to 11 and must not run on a shorter
        // list.
        ASSERT_EQ(dialog->lastIndex(), 11);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(at(i)->x(), places[i][0]) << "control " << i;
            EXPECT_EQ(at(i)->y(), places[i][1]) << "control " << i;
        }
        EXPECT_EQ(dialog->focusedIndex(), MainTitle);
        destroyAllWindows();
    }
}

TEST_F(ConfigurationOptionsTest, StartsFromTheRunningSettingsAndTheTopPageTitle) {
    // Set in the order of the toggles, controls 1 to 6, with values that alternate so that two
    // neighbours swapped by mistake would show.
    DeskSettings& s = testDeskState().settings;
    s.arrangeIconsOption = 0;
    s.cursorMark = 1;
    s.diskAccess = 0;
    s.stopButton = 1;
    s.helperButton = 0;
    s.usageLog = 1;
    s.deskPassword = PasswordScramble::scramble("OPEN");
    s.pcxFile = "C:\\PICS\\SKY.PCX";
    testDeskState().levelTitle[0] = "Front Desk";
    openDialog();
    const int expected[6] = {0, 1, 0, 1, 0, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(at(1 + i)->isMarked(), expected[i]) << "toggle " << i;
    EXPECT_EQ(at(MainTitle)->text(), "Front Desk");
    // The field is loaded with the scrambled form as stored, not with the readable password.
    EXPECT_EQ(at(Password)->text(), PasswordScramble::scramble("OPEN"));
    EXPECT_EQ(at(PcxFile)->text(), "C:\\PICS\\SKY.PCX");
}

// The toggles never keep the keyboard: after a click or a hot key the focus
// is back in the fields, which the field keys walk without wrapping.
TEST_F(ConfigurationOptionsTest, TheKeyboardStaysOnTheThreeFields) {
    openDialog();
    click(at(6)); // Usage Log
    EXPECT_EQ(at(6)->isMarked(), 0);
    EXPECT_EQ(dialog->focusedIndex(), MainTitle);

    press(Key::Tab);
    EXPECT_EQ(dialog->focusedIndex(), Password);
    press(Key::Enter);
    EXPECT_EQ(dialog->focusedIndex(), PcxFile);
    press(Key::Tab);
    EXPECT_EQ(dialog->focusedIndex(), PcxFile);
    press(Key::AltD); // Disk Access, found from PCX File on
    EXPECT_EQ(at(3)->isMarked(), 0);
    // The focus goes to the first field, not back to PCX File, which had it before the hot key.
    EXPECT_EQ(dialog->focusedIndex(), MainTitle);
    press(Key::Up);
    EXPECT_EQ(dialog->focusedIndex(), MainTitle);
    press(Key::Down);
    press(Key::Down);
    press(Key::ShiftTab);
    EXPECT_EQ(dialog->focusedIndex(), Password);

    press(Key::AltX);
    EXPECT_EQ(dialog->focusedIndex(), PcxFile);
    press(Key::AltW);
    EXPECT_EQ(dialog->focusedIndex(), Password);
    press(Key::AltM);
    EXPECT_EQ(dialog->focusedIndex(), MainTitle);
    EXPECT_EQ(topWindow(), dialog);
}

TEST_F(ConfigurationOptionsTest, OkSavesItsOwnGroupAndWritesTheOthersBackAsTheFileHadThem) {
    putGnf(sampleGnf());
    // The running colours and blanker differ from the file's.
    testDeskState().enteredText = "OPEN";
    openDialog();
    press(Key::AltA); // Arrange Icons off
    click(at(6));     // Usage Log off
    // The hot key and the click above both hand the focus back to Main Title, so the typing lands
    // there.
    retype("My Desk");
    press(Key::Tab);
    type("secret");
    press(Key::Tab);
    type("C:\\PICS\\SKY.PCX");
    press(Key::AltO);

    std::vector<std::string> expected = sampleGnf();
    const char* mine[6] = {"1", "1", "1",
                           "0", "1", "0"}; // STOP, Helper, Disk, Usage, Cursor, Arrange
    for (int i = 0; i < 6; ++i)
        expected[i] = mine[i];
    expected[14] = "My Desk";
    // Typed in small letters, expected from capitals: case makes no difference to the scrambled
    // form.
    expected[15] = PasswordScramble::scramble("SECRET");
    expected[16] = "C:\\PICS\\SKY.PCX";
    EXPECT_EQ(gnfLines(), expected);

    const DeskSettings& s = testDeskState().settings;
    EXPECT_EQ(s.usageLog, 0);
    EXPECT_EQ(s.arrangeIconsOption, 0);
    EXPECT_EQ(s.stopButton, 1);
    EXPECT_EQ(s.deskPassword, PasswordScramble::scramble("secret"));
    EXPECT_EQ(s.pcxFile, "C:\\PICS\\SKY.PCX");
    EXPECT_EQ(testDeskState().levelTitle[0], "My Desk");
    // The groups of the other dialogs keep their running values.
    EXPECT_EQ(s.backgroundColor, 6);
    EXPECT_EQ(s.blankerOn, 0);
    EXPECT_EQ(s.blankMinutes, "10");
    // This flag makes the Helper menu rebuild the desk when it closes, so the new title gets
    // drawn.
    EXPECT_EQ(testDeskState().deskChanged, 1);
    EXPECT_EQ(testDeskState().enteredText, "");
    EXPECT_EQ(topWindow(), nullptr);
}

TEST_F(ConfigurationOptionsTest, OkWithoutTbGnfCreatesItWithDefaultsForTheOtherGroups) {
    testDeskState().settings.backgroundColor = 12;
    testDeskState().settings.blankMinutes = "3";
    openDialog();
    press(Key::AltU);
    press(Key::AltO);
    const std::vector<std::string> expected = {"1",        "1", "1",  "0",  "1", "1", "6",
                                               "0",        "4", "63", "63", "7", "0", "1",
                                               "Tovandel", "",  "",   "10", "",  ""};
    EXPECT_EQ(gnfLines(), expected);
}

TEST_F(ConfigurationOptionsTest, CancelChangesNothingAndForgetsTheEnteredPassword) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Esc" : "close box");
        putGnf(sampleGnf());
        const std::string before = bytes("TB.GNF");
        // Both passes start from the defaults, which the comparison after closing relies on.
        testDeskState().settings = DeskSettings{};
        testDeskState().enteredText = "OPEN";
        openDialog();
        press(Key::AltD);
        click(at(4));
        retype("Changed");
        press(Key::Tab);
        type("pw");
        if (byKey)
            press(Key::Esc);
        else
            click(at(0));
        EXPECT_EQ(topWindow(), nullptr);
        EXPECT_EQ(bytes("TB.GNF"), before);
        EXPECT_EQ(fields(testDeskState().settings), fields(DeskSettings{}));
        EXPECT_EQ(testDeskState().levelTitle[0], "Tovandel");
        EXPECT_EQ(testDeskState().enteredText, "");
        EXPECT_EQ(testDeskState().deskChanged, 0);
        destroyAllWindows();
    }
}

// Options that cannot be saved are told, and the running desk goes on with
// what it had: it must not show what the next start will not.
TEST_F(ConfigurationOptionsTest, AFileThatCannotBeWrittenIsToldAndChangesNothing) {
    testDeskState().desk.dir = "D:\\NOWHERE\\";
    // Copies taken before the dialog opens, to compare with after the failed save.
    const std::string title = testDeskState().levelTitle[0];
    const int arrange = testDeskState().settings.arrangeIconsOption;
    openDialog();
    press(Key::AltA);
    retype("Still Here");
    press(Key::AltO);
    EXPECT_EQ(testDeskState().settings.arrangeIconsOption, arrange);
    EXPECT_EQ(testDeskState().levelTitle[0], title);
    EXPECT_FALSE(exists("NOWHERE"));
    auto* box = dynamic_cast<MessageBox*>(topWindow());
    ASSERT_NE(box, nullptr);
    // The message is recognised by its length: a box is 8 pixels wide per character plus 30, so 20
    // characters would give 190.
    EXPECT_EQ(box->width(), static_cast<int>(std::string(DeskConfig::notSaved).size()) * 8 + 30);
}

// The PCX Files button: the chooser lists only PCX files of the current
// directory and puts the chosen one, with its full path, into PCX File.
TEST_F(ConfigurationOptionsTest, PcxFilesPutsTheChosenPictureIntoPcxFile) {
    // SKY comes with two extensions, so the list can only be right if it goes by the extension.
    put("SKY.PCX", "picture");
    put("SKY.ICN", "icon");
    put("NOTES.TXT", "text");
    openDialog();
    Dos::setDrive(3); // the pictures lie in D:\ (the OK picture is drawn already)
    click(at(7));
    auto* chooser = dynamic_cast<FileChooserDialog*>(topWindow());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->frame()->titleBar()->text(), "PCX Files");
    EXPECT_EQ(dialog->focusedIndex(), PcxFile);
    std::vector<std::string> files;
    int sky = -1;
    for (int i = 0; i <= chooser->list().lastIndex(); ++i) {
        const std::string& e = chooser->list().entry(i);
        // Entries without a dot or ending in a backslash are not files and are left out of the
        // comparison.
        if (e.find('.') == std::string::npos || e.back() == '\\') continue;
        files.push_back(e);
        if (e == "SKY.PCX") sky = i;
    }
    EXPECT_EQ(files, std::vector<std::string>{"SKY.PCX"});
    ASSERT_GE(sky, 0);
    // The click goes to a line control by its number, so the entry has to be among the lines shown
    // without scrolling.
    ASSERT_LT(sky, FileChooserDialog::lineCount);
    click(control(chooser, FileChooserDialog::firstLine + sky));

    EXPECT_EQ(topWindow(), dialog);
    EXPECT_EQ(dialog->focusedIndex(), PcxFile);
    EXPECT_EQ(at(PcxFile)->text(), "D:\\SKY.PCX");
    press(Key::AltO);
    EXPECT_EQ(testDeskState().settings.pcxFile, "D:\\SKY.PCX");
    EXPECT_EQ(gnfLines()[16], "D:\\SKY.PCX");
}

// Over the desk: the picture for the documentation, and the desk put back
// exactly as it was when the dialog goes.
TEST_F(ConfigurationOptionsTest, ClosingPutsTheDeskBackAsItWas) {
    writeDemoPage({0, 1, 2, 5, 6});
    showDesk();
    const auto desk = screen();
    openDialog();
    click(at(6));
    press(Key::AltX);
    type("C:\\PICS\\SUNSET.PCX");
    screenshot::save("config");
    // Proves that the dialog had really drawn over the desk; otherwise the last check would pass
    // without anything being restored.
    EXPECT_TRUE(screen() != desk);
    press(Key::Esc);
    EXPECT_TRUE(screen() == desk);
}

} // namespace
