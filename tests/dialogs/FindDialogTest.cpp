#include "dialogs/DeskFixture.h"
#include "support/WholeFile.h"

#include "dialogs/ButtonPasswordPrompt.h"
#include "dialogs/CommandLinePrompt.h"
#include "dialogs/DeskWindow.h"
#include "dialogs/FindDialog.h"
#include "dialogs/FindPasswordPrompt.h"
#include "dialogs/HelperDialog.h"
#include "platform/bios/KeyCodes.h"
#include "support/WholeFile.h"
#include "ui/PasswordScramble.h"

namespace {

constexpr std::uint16_t F3 = Key::F3, CtrlF = Key::CtrlF, PgDn = Key::PageDown, PgUp = Key::PageUp;

class FindDialogTest : public DeskFixture {
  protected:
    // Top page: Shell, Apps (a page), Tools (a page); Apps holds Office (a
    // page) and Paint; Office holds Writer and Sheets; Tools holds Writer
    // Tool and Wrench.
    void SetUp() override {
        DeskFixture::SetUp();
        writePage("D:\\PF-AA.AAA", {{"Shell", "S", 0, "D:\\", "SH"},
                                    {"Apps", "A", 1, "D:\\PF-AA.AAB", ""},
                                    {"Tools", "T", 1, "D:\\PF-AA.AAD", ""}});
        writePage("D:\\PF-AA.AAB",
                  {{"Office", "O", 1, "D:\\PF-AA.AAC", ""}, {"Paint", "P", 0, "D:\\", "PAINT"}});
        writePage("D:\\PF-AA.AAC",
                  {{"Writer", "W", 0, "D:\\", "SWRITER"}, {"Sheets", "H", 0, "D:\\", "SCALC"}});
        writePage("D:\\PF-AA.AAD", {{"Wrench", "W", 0, "D:\\", "WRENCH"}});
    }
    DeskWindow* openDesk() {
        auto* desk = new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1,
                                    testDeskState().levelTitle[testDeskState().currentLevel]);
        desk->draw();
        desk->focusControl(desk->toolbarCount());
        return desk;
    }
    // Opens the page levels by their page buttons' keys, as the user would.
    DeskWindow* openDeskAt(const std::string& keys) {
        openDesk();
        type(keys);
        return dynamic_cast<DeskWindow*>(topWindow());
    }
    static FindDialog* find() { return dynamic_cast<FindDialog*>(topWindow()); }
    static std::vector<std::string> shown() {
        std::vector<std::string> titles;
        for (const IndexedButton* b : find()->hits())
            titles.push_back(b->entry.title);
        return titles;
    }
    static std::vector<std::uint8_t> screen() {
        const std::uint8_t* p = Graphics::pixels();
        return std::vector<std::uint8_t>(p, p + Graphics::width() * Graphics::height());
    }
    std::string bytes(const std::string& name) const { return readWholeFile(root_ / name); }
    static std::string levels() {
        std::string out = std::to_string(testDeskState().currentLevel);
        for (int i = 1; i <= testDeskState().currentLevel; ++i)
            out += " " + testDeskState().levelPageFile[i] + " " + testDeskState().levelTitle[i];
        return out;
    }
};

// F3 and Ctrl+F open Find on any level, in locked mode too; the list
// follows each key, Backspace included.
TEST_F(FindDialogTest, FindKeysOpenTheDialogAndTheListFollowsTheTyping) {
    for (const bool locked : {false, true}) {
        testDeskState().lockedMode = locked ? "NM" : "";
        for (const std::uint16_t code : {F3, CtrlF}) {
            openDeskAt("a");
            press(code);
            ASSERT_NE(find(), nullptr) << locked << " " << code;
            EXPECT_EQ(shown().size(), 8u); // the empty text lists every button, fewer than 12
            type("wr");
            EXPECT_EQ(shown(), (std::vector<std::string>{"Writer", "Wrench"}));
            type("i");
            EXPECT_EQ(shown(), (std::vector<std::string>{"Writer"}));
            press(Key::Backspace);
            EXPECT_EQ(find()->text(), "wr");
            EXPECT_EQ(shown().size(), 2u);
            destroyAllWindows();
            testDeskState().currentLevel = 0;
        }
    }
}

// Enter on a button two levels down opens its pages through their page
// buttons and starts it there: the launch sees the chain of levels.
TEST_F(FindDialogTest, EnterStartsAButtonTwoLevelsDownFromItsOwnPage) {
    openDesk();
    press(F3);
    type("she");
    ASSERT_EQ(shown(), (std::vector<std::string>{"Shell", "Sheets"}));
    press(Down);
    press(Enter);
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].title, "Sheets");
    EXPECT_EQ(launches()[0].program, "SCALC");
    EXPECT_EQ(levels(), "2 D:\\PF-AA.AAB Apps D:\\PF-AA.AAC Office");
    auto* desk = dynamic_cast<DeskWindow*>(topWindow());
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->level(), 2);
    EXPECT_EQ(desk->focusedIndex(), desk->toolbarCount() + 1); // Sheets
}

// From a page of another branch the desk first goes back to the page the
// chains share; a button of an open page is started where it is.
TEST_F(FindDialogTest, FromAnotherBranchTheDeskGoesBackFirst) {
    openDeskAt("ao");
    ASSERT_EQ(testDeskState().currentLevel, 2);
    press(F3);
    type("wre");
    press(Enter);
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].title, "Wrench");
    EXPECT_EQ(levels(), "1 D:\\PF-AA.AAD Tools");
    press(F3);
    type("shel");
    press(Enter);
    EXPECT_EQ(launches().back().title, "Shell");
    EXPECT_EQ(levels(), "0");
}

// Find's field takes the letters of other languages as every field does,
// matches them without accents and case, and edits with the keys every
// field knows: Home, End, Left, Right, Delete and Backspace.
TEST_F(FindDialogTest, TheFieldTakesEveryLetterAndEveryEditingKey) {
    writePage("D:\\PF-AA.AAA", {{"CV M\x81ller", "M", 0, "D:\\", "CV"},
                                {"\x8E" "rzte Liste", "", 0, "D:\\", "LIST"},
                                {"Firefox", "F", 0, "D:\\", "FF"}});
    openDesk();
    press(F3);
    type("m\x81");
    EXPECT_EQ(find()->text(), "m\x81");
    type("ller");
    EXPECT_EQ(shown(), (std::vector<std::string>{"CV M\x81ller"}));
    destroyAllWindows();
    openDesk();
    press(F3);
    type("\x84RZTE"); // ä, then capitals
    EXPECT_EQ(shown(), (std::vector<std::string>{"\x8E" "rzte Liste"}));
    destroyAllWindows();
    openDesk();
    press(F3);
    type("irefox");
    press(scanKey(Scan::Home));
    type("F");
    EXPECT_EQ(find()->text(), "Firefox");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Firefox"}));
    press(scanKey(Scan::End));
    press(Key::Backspace);
    press(Left);
    press(Left);
    press(scanKey(Scan::Delete));
    EXPECT_EQ(find()->text(), "Fireo");
    press(Right);
    type("x");
    EXPECT_EQ(find()->text(), "Fireox");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Firefox"})); // its letters in order
    type("z");
    EXPECT_TRUE(shown().empty());
}

// A password or a key with a letter of another language is accepted typed
// in either case, as ASCII letters are.
TEST_F(FindDialogTest, PasswordsAndKeysTakeEitherCaseOfEveryLetter) {
    writePage("D:\\PF-AA.AAA",
              {{"K\x84se", "\x8E", 0, "D:\\", "CHEESE", PasswordScramble::scramble("k\x84se")}});
    openDesk();
    type("\x84"); // the key, typed as ä
    ASSERT_NE(dynamic_cast<ButtonPasswordPrompt*>(topWindow()), nullptr);
    type("K\x8ESE");
    press(Enter);
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, "CHEESE");
}

// Up and Down move one line, PgUp and PgDn a column, never off the list;
// Enter starts the selected line. A found page button opens its page.
TEST_F(FindDialogTest, SelectionKeysAndAFoundPageButton) {
    openDesk();
    press(F3);
    // Empty text: every button in page order (no usage yet).
    ASSERT_EQ(shown(), (std::vector<std::string>{"Shell", "Apps", "Office", "Writer", "Sheets",
                                                 "Paint", "Tools", "Wrench"}));
    const std::pair<std::uint16_t, int> moves[] = {{Up, 0},   {Down, 1}, {Down, 2}, {PgDn, 7},
                                                   {Down, 7}, {PgUp, 1}, {PgUp, 0}, {Down, 1}};
    for (const auto& [code, selected] : moves) {
        press(code);
        EXPECT_EQ(find()->selected(), selected) << std::hex << code;
    }
    press(Down); // Office
    press(Enter);
    EXPECT_TRUE(launches().empty());
    EXPECT_EQ(levels(), "2 D:\\PF-AA.AAB Apps D:\\PF-AA.AAC Office");
}

TEST_F(FindDialogTest, AClickOnALineStartsThatButton) {
    openDesk();
    press(F3);
    type("w");
    ASSERT_EQ(shown().size(), 2u);
    FindDialog* dialog = find();
    View* second = nullptr;
    dialog->controls().goFirst();
    for (int i = 0; i < FindDialog::firstLine + 1; ++i)
        dialog->controls().goNext();
    second = dialog->controls().currentItem();
    dialog->mouseButton(second->x() + 100, second->y() + 10, 1);
    dialog->mouseButton(second->x() + 100, second->y() + 10, 0);
    destroyClosedWindows();
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].title, "Wrench");
}

// Every page password on the chain is asked for before anything changes:
// a wrong one asks again, Cancel leaves the desk as it was; the button's
// own password is asked on its page, as a click there asks it.
TEST_F(FindDialogTest, PagePasswordsOnTheChainAreAskedFirst) {
    writePage("D:\\PF-AA.AAA",
              {{"Shell", "S", 0, "D:\\", "SH"},
               {"Apps", "A", 1, "D:\\PF-AA.AAB", "", PasswordScramble::scramble("one")}});
    writePage("D:\\PF-AA.AAB",
              {{"Office", "O", 1, "D:\\PF-AA.AAC", "", PasswordScramble::scramble("two")}});
    writePage("D:\\PF-AA.AAC",
              {{"Sheets", "H", 0, "D:\\", "SCALC", PasswordScramble::scramble("three")}});
    openDesk();
    const std::vector<std::uint8_t> before = screen();
    press(F3);
    type("sheets");
    press(Enter);
    ASSERT_NE(dynamic_cast<FindPasswordPrompt*>(topWindow()), nullptr);
    press(Esc);
    EXPECT_EQ(levels(), "0");
    EXPECT_EQ(screen(), before);
    EXPECT_NE(dynamic_cast<DeskWindow*>(topWindow()), nullptr);

    press(F3);
    type("sheets");
    press(Enter);
    type("ONE");
    press(Enter);
    ASSERT_NE(dynamic_cast<FindPasswordPrompt*>(topWindow()), nullptr);
    type("wrong");
    press(Enter);
    ASSERT_NE(dynamic_cast<FindPasswordPrompt*>(topWindow()), nullptr); // asked again
    EXPECT_EQ(levels(), "0");
    type("two");
    press(Enter);
    EXPECT_EQ(levels(), "2 D:\\PF-AA.AAB Apps D:\\PF-AA.AAC Office");
    ASSERT_NE(dynamic_cast<ButtonPasswordPrompt*>(topWindow()), nullptr);
    EXPECT_TRUE(launches().empty());
    type("three");
    press(Enter);
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].title, "Sheets");
}

// A found button with Variables shows its command line on its own page,
// and starts with what was typed there.
TEST_F(FindDialogTest, AFoundButtonWithVariablesAsksForItsCommandLine) {
    writePage("D:\\PF-AA.AAC", {{"Sheets", "H", 0, "D:\\", "SCALC", "", 1}});
    openDesk();
    press(F3);
    type("sheets");
    press(Enter);
    ASSERT_NE(dynamic_cast<CommandLinePrompt*>(topWindow()), nullptr);
    EXPECT_EQ(levels(), "2 D:\\PF-AA.AAB Apps D:\\PF-AA.AAC Office");
    type(" NOTES");
    press(Enter);
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, "SCALC NOTES");
}

// Esc closes Find and leaves the screen, the levels and the files as they
// were; a page changed on disk since Find read it refuses with a beep and
// changes nothing.
TEST_F(FindDialogTest, EscAndAChangedDeskLeaveEverythingAsItWas) {
    openDeskAt("a");
    const std::vector<std::uint8_t> before = screen();
    const std::string page = bytes("PF-AA.AAB");
    press(F3);
    type("writer");
    press(Esc);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(levels(), "1 D:\\PF-AA.AAB Apps");
    EXPECT_EQ(dynamic_cast<DeskWindow*>(topWindow())->focusedIndex(), 2);

    press(F3);
    type("writer");
    std::filesystem::remove(root_ / "PF-AA.AAC");
    press(Enter);
    EXPECT_TRUE(launches().empty());
    EXPECT_FALSE(tones().empty());
    EXPECT_EQ(levels(), "1 D:\\PF-AA.AAB Apps");
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(bytes("PF-AA.AAB"), page);

    // A page password set since Find read the desk is not passed by.
    tones().clear();
    writePage("D:\\PF-AA.AAC", {{"Sheets", "H", 0, "D:\\", "SCALC"}});
    press(F3);
    type("sheets");
    writePage("D:\\PF-AA.AAB",
              {{"Office", "O", 1, "D:\\PF-AA.AAC", "", PasswordScramble::scramble("new")}});
    press(Enter);
    EXPECT_EQ(dynamic_cast<FindPasswordPrompt*>(topWindow()), nullptr);
    EXPECT_FALSE(tones().empty());
    EXPECT_EQ(levels(), "1 D:\\PF-AA.AAB Apps");
}

// A page window built before its file changed no longer shows the button
// where Find read it: the pages above stay open, and the desk beeps.
TEST_F(FindDialogTest, AnOpenPageBuiltFromAnOlderFileClosesNothing) {
    openDeskAt("ao");
    writePage("D:\\PF-AA.AAB",
              {{"Paint", "P", 0, "D:\\", "PAINT"}, {"Office", "O", 1, "D:\\PF-AA.AAC", ""}});
    press(F3);
    type("paint");
    press(Enter);
    EXPECT_TRUE(launches().empty());
    EXPECT_FALSE(tones().empty());
    EXPECT_EQ(levels(), "2 D:\\PF-AA.AAB Apps D:\\PF-AA.AAC Office");
}

// Where a dialog is open the key belongs to it: F3 in the Helper menu or
// in Find itself opens nothing.
TEST_F(FindDialogTest, FindKeyDoesNothingInOtherDialogs) {
    openDesk();
    press(AltH);
    Dialog* helper = topWindow();
    ASSERT_NE(dynamic_cast<HelperDialog*>(helper), nullptr);
    press(F3);
    press(CtrlF);
    EXPECT_EQ(topWindow(), helper);
    press(Esc);
    press(F3);
    Dialog* finder = topWindow();
    press(F3);
    press(CtrlF);
    EXPECT_EQ(topWindow(), finder);
    EXPECT_EQ(find()->text(), "");
}

} // namespace
