/*
 * Drives the chooser and the button editor by keys and clicks, then checks what they leave on
 * disk. A test writes a page file, opens the chooser through the Helper menu, picks a title, edits
 * fields and presses Alt+O to save. The file is then read back as lines and compared with the
 * layout expected from the buttons. The windows, the clipboard and the desk state are shared, so
 * each key acts on whatever window is on top at that moment.
 */
#include "dialogs/ManageFixture.h"

#include "dialogs/AddDialog.h"
#include "dialogs/ModifyChooserDialog.h"
#include "dialogs/ModifyDialog.h"
#include "support/TestSession.h"
#include "ui/PasswordField.h"
#include "ui/PasswordScramble.h"

namespace {

class ModifyDialogTest : public ManageFixture {
  protected:
    // Alt+V in the Helper menu opens the chooser.
    ModifyChooserDialog* openChooser() {
        openHelper();
        press(AltV);
        auto* chooser = dynamic_cast<ModifyChooserDialog*>(topWindow());
        // A failed check here does not stop the test, because fatal gtest assertions need a
        // function returning void; callers then receive the null pointer.
        EXPECT_NE(chooser, nullptr);
        return chooser;
    }
    // The editor of the n-th title, chosen by keys.
    ModifyDialog* edit(int n) {
        // The steps count from the title that has the focus, not from the top of the list. Saving
        // puts the focus back on the first title, so a later edit(0) means the first button again.
        for (int i = 0; i < n; ++i)
            press(Down);
        press(Enter);
        auto* editor = dynamic_cast<ModifyDialog*>(topWindow());
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    static std::string field(ModifyDialog* editor, int index) {
        return control(editor, index)->text();
    }
    static const std::vector<Button>& three() {
        static const std::vector<Button> buttons{{"Calc", "C", 0, "C:\\CALC\\", "CALC.EXE"},
                                                 {"Edit", "E", 0, "C:\\ED\\", "ED.EXE"},
                                                 {"Mail", "M", 0, "C:\\MAIL\\", "MAIL.EXE"}};
        return buttons;
    }
    // Builds the page file entry expected for a button in grid slot n. The position comes from the
    // slot and not from b.x and b.y, so this fits only buttons still on the grid: slot 0 is 47, 95
    // and slot 1 is 171, 95.
    static Entry entryOf(const Button& b, int n) {
        return {PageFile::gridX(n),
                PageFile::gridY(n),
                b.title,
                b.path,
                b.program,
                "NONE.ICN",
                b.password,
                b.key,
                b.isPage,
                0,
                b.askVariables,
                0};
    }
};

TEST_F(ModifyDialogTest, RenamedTitleShowsInTheChooserAtOnceAndInThePageFile) {
    copyPictures();
    writePage("D:\\PF-AA.AAA", three());
    ModifyChooserDialog* chooser = openChooser();
    EXPECT_EQ(chooser->x(), 211);
    // Titles start at control 1, 40 below the window's top, and follow every 16: the third one is
    // at 40 + 2 * 16 = 72.
    EXPECT_EQ(control(chooser, 3)->y(), chooser->y() + 40 + 32);
    screenshot::save("modify");
    ModifyDialog* editor = edit(1);
    EXPECT_EQ(editor->editedIndex(), 1);
    EXPECT_EQ(field(editor, ModifyDialog::TitleIndex), "Edit");
    EXPECT_EQ(field(editor, ModifyDialog::PathIndex), "C:\\ED\\");
    EXPECT_EQ(field(editor, ModifyDialog::ProgramIndex), "ED.EXE");
    // Four presses erase the four letters of "Edit"; fewer would leave old letters in the new
    // title.
    for (int i = 0; i < 4; ++i)
        press(Del);
    type("Writer");
    press(AltO);
    ASSERT_EQ(topWindow(), chooser);
    EXPECT_EQ(control(chooser, 2)->text(), "Writer");
    EXPECT_EQ(chooser->focusedIndex(), 1);
    std::vector<Button> renamed = three();
    renamed[1].title = "Writer";
    EXPECT_EQ(lines("PF-AA.AAA"),
              layout({entryOf(renamed[0], 0), entryOf(renamed[1], 1), entryOf(renamed[2], 2)}));
    EXPECT_EQ(testDeskState().deskChanged, 1);
}

// A key another button of the page has is told of once; OK again keeps it.
// The button's own key is no clash.
TEST_F(ModifyDialogTest, AKeyAlreadyUsedOnThePageIsToldOfBeforeItIsKept) {
    writePage("D:\\PF-AA.AAA", three());
    openHelper();
    press(AltA);
    ASSERT_NE(dynamic_cast<AddDialog*>(topWindow()), nullptr);
    type("Email");
    press(AltK);
    type("m");
    press(AltO);
    // The typed "m" clashes with the stored "M", so the comparison does not depend on case.
    expectMessage("The key M is already \"Mail\"'s: OK again keeps it.");
    press(Enter);
    ASSERT_NE(dynamic_cast<AddDialog*>(topWindow()), nullptr);
    // A page file has 2 leading lines and 13 for each button, so three buttons give 41 lines.
    // Still finding 41 shows that the first OK only warned.
    EXPECT_EQ(lines("PF-AA.AAA").size(), 2u + 13u * 3u); // nothing saved yet
    press(AltO);
    EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
    // Within a button's 13 lines the key has offset 7, after x, y, title, path, program, icon and
    // password. The fourth button starts at 2 + 13 * 3 = 41, which puts its key at index 48.
    EXPECT_EQ(lines("PF-AA.AAA")[2 + 13 * 3 + 7], "M");

    press(AltV);
    edit(1); // Edit keeps its own E: no word
    press(AltO);
    ASSERT_NE(dynamic_cast<ModifyChooserDialog*>(topWindow()), nullptr);
    edit(0);
    press(AltK);
    press(Del);
    type("e");
    press(AltO);
    expectMessage("The key E is already \"Edit\"'s: OK again keeps it.");
    press(Enter);
    ASSERT_NE(dynamic_cast<ModifyDialog*>(topWindow()), nullptr);
    press(AltK);
    press(Del);
    type("x"); // another key is saved at once
    press(AltO);
    ASSERT_NE(dynamic_cast<ModifyChooserDialog*>(topWindow()), nullptr);
    EXPECT_EQ(lines("PF-AA.AAA")[2 + 7], "X");
}

TEST_F(ModifyDialogTest, PasswordShowsAsTypedAndOkWithoutChangesKeepsTheFile) {
    std::vector<Button> buttons = three();
    // The file holds the scrambled form while the field holds the plain one, so an unchanged save
    // must scramble back to exactly the same text.
    buttons[0].password = PasswordScramble::scramble("SESAME");
    buttons[0].x = -7; // dragged off the grid: the position stays
    buttons[0].y = 400;
    writePage("D:\\PF-AA.AAA", buttons);
    const std::vector<std::string> before = lines("PF-AA.AAA");
    openChooser();
    ModifyDialog* editor = edit(0);
    auto* password = dynamic_cast<PasswordField*>(control(editor, ModifyDialog::PasswordIndex));
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->rawText(), "SESAME");
    press(AltO);
    EXPECT_EQ(lines("PF-AA.AAA"), before);
}

TEST_F(ModifyDialogTest, ProgramButtonTurnedIntoPageGetsNewEmptyPage) {
    writePage("D:\\PF-AA.AAA", three());
    openChooser();
    edit(2);
    press(AltE);
    press(AltO);
    Entry page = entryOf(three()[2], 2);
    // The new page takes the name PF-AA.AAB, as only PF-AA.AAA exists, and the button's old path
    // and program are dropped.
    page.path = "D:\\PF-AA.AAB";
    page.program = "";
    page.isPage = 1;
    EXPECT_EQ(lines("PF-AA.AAA"), layout({entryOf(three()[0], 0), entryOf(three()[1], 1), page}));
    ASSERT_TRUE(exists("PF-AA.AAB"));
    EXPECT_EQ(size("PF-AA.AAB"), 0u);
}

// The page file goes with the page only when its name is a page file's.
TEST_F(ModifyDialogTest, PageTurnedIntoProgramDeletesOnlyAPageFileByName) {
    struct Case {
        std::string dosName, hostName;
        bool deleted;
    };
    openHelper();
    for (const Case& c :
         {Case{"D:\\PF-AA.AAB", "PF-AA.AAB", true}, Case{"D:\\LETTER.TXT", "LETTER.TXT", false}}) {
        writePage("D:\\PF-AA.AAA", {{"Tools", "T", 1, c.dosName, ""}});
        // The page holds just a program button. A page button in it would make the editor refuse
        // the change.
        writePage(c.dosName, {{"Calc", "C"}});
        press(AltV);
        ModifyDialog* editor = edit(0);
        EXPECT_EQ(editor->ownPageFile(), c.dosName);
        // A page's file name is kept out of the path field and is available through ownPageFile().
        EXPECT_EQ(field(editor, ModifyDialog::PathIndex), "");
        press(AltE); // Page NO
        press(AltA);
        // Typed without a closing backslash; the saved path is expected to be "C:\T\".
        type("C:\\T");
        press(AltM);
        type("T.EXE");
        press(AltO);
        EXPECT_EQ(lines("PF-AA.AAA"),
                  layout({{47, 95, "Tools", "C:\\T\\", "T.EXE", "NONE.ICN", "", "T", 0, 0, 0, 0}}));
        EXPECT_EQ(exists(c.hostName), !c.deleted) << c.dosName;
        press(Esc); // the chooser; the Helper menu stays for the next case
    }
}

TEST_F(ModifyDialogTest, PageWithSubpagesIsNeitherTurnedIntoProgramNorCopied) {
    // Three levels are needed: Tools opens a page whose button More is itself a page, and that
    // makes Tools a page with subpages.
    writePage("D:\\PF-AA.AAA", {{"Tools", "T", 1, "D:\\PF-AA.AAB", ""}});
    writePage("D:\\PF-AA.AAB", {{"More", "M", 1, "D:\\PF-AA.AAC", ""}});
    writePage("D:\\PF-AA.AAC", {});
    const std::vector<std::string> before = lines("PF-AA.AAA");
    // A marker in the clipboard: if it is still there afterwards, the refused copy did not
    // overwrite anything.
    testSession().clipboard.title = "Earlier";
    openChooser();
    ModifyDialog* editor = edit(0);
    press(AltC);
    expectMessage("Pages containing subpages can't be copied.");
    press(Enter);
    EXPECT_EQ(testSession().clipboard.title, "Earlier");
    press(AltE); // Page NO
    press(AltO);
    expectMessage("Can't delete a page that contains subpages.");
    press(Enter);
    EXPECT_EQ(topWindow(), editor);
    EXPECT_EQ(control(editor, ModifyDialog::PageIndex)->isMarked(), 0); // the input stays
    EXPECT_EQ(lines("PF-AA.AAA"), before);
    EXPECT_TRUE(exists("PF-AA.AAB"));
    EXPECT_EQ(testDeskState().deskChanged, 0);
}

TEST_F(ModifyDialogTest, PastedPageReplacesTheButtonsOfTheEditedPage) {
    writePage("D:\\PF-AA.AAA",
              {{"Tools", "T", 1, "D:\\PF-AA.AAB", ""}, {"Games", "G", 1, "D:\\PF-AA.AAC", ""}});
    writePage("D:\\PF-AA.AAB", {{"Calc", "C", 0, "C:\\CALC\\", "CALC.EXE"}});
    writePage("D:\\PF-AA.AAC", {{"Chess", "H"}, {"Go", "O"}});
    const std::vector<std::string> tools = lines("PF-AA.AAB");
    openChooser();
    edit(0);
    press(AltC);
    // Enter closes the message that confirms the copy, and Esc then leaves the editor for the
    // chooser, with the focus still on Tools.
    press(Enter);
    press(Esc);
    ModifyDialog* games = edit(1);
    press(AltP);
    // Pasting only remembers the source page; the buttons are copied into PF-AA.AAC when OK saves.
    EXPECT_EQ(games->pastedPageFile(), "D:\\PF-AA.AAB");
    press(AltO);
    // The paste also brought the key T, which Tools still uses on this page, so the first OK warns
    // and the second one saves.
    expectMessage("The key T is already \"Tools\"'s: OK again keeps it.");
    press(Enter);
    press(AltO);
    EXPECT_EQ(lines("PF-AA.AAC"), tools);
    // The second button takes over the title and key but keeps its own position and its own file
    // PF-AA.AAC. If it took the source's path as well, both buttons would share one page file.
    EXPECT_EQ(lines("PF-AA.AAA"),
              layout({{47, 95, "Tools", "D:\\PF-AA.AAB", "", "NONE.ICN", "", "T", 1, 0, 0, 0},
                      {171, 95, "Tools", "D:\\PF-AA.AAC", "", "NONE.ICN", "", "T", 1, 0, 0, 0}}));
}

TEST_F(ModifyDialogTest, ChooserListsTwentyTitlesAndWrapsAroundThem) {
    std::vector<Button> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({"T" + std::to_string(i), ""});
    writePage("D:\\PF-AA.AAA", twenty);
    ModifyChooserDialog* chooser = openChooser();
    EXPECT_EQ(chooser->lastIndex(), 20);
    // The twentieth title is 19 rows below the first: 40 + 19 * 16 = 344.
    EXPECT_EQ(control(chooser, 20)->y(), chooser->y() + 344);
    EXPECT_EQ(control(chooser, 20)->text(), "T19");
    press(Up); // first title to the last
    // Going up from control 1 skips control 0, which is not a title, and lands on the last one.
    EXPECT_EQ(chooser->focusedIndex(), 20);
    press(Down); // last title to the first
    EXPECT_EQ(chooser->focusedIndex(), 1);
    press(Down);
    EXPECT_EQ(chooser->focusedIndex(), 2);
    click(control(chooser, 5));
    auto* editor = dynamic_cast<ModifyDialog*>(topWindow());
    ASSERT_NE(editor, nullptr);
    // Control 5 is the fifth title, which is button 4 counted from zero.
    EXPECT_EQ(editor->editedIndex(), 4);
    EXPECT_EQ(control(chooser, 5)->isMarked(), 0);
}

} // namespace
