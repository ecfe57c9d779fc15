/*
 * Drives the Add dialog by key presses, as a user would, and then reads the page file it wrote.
 * The fixture maps root_ to drive D:, so D:\PF-AA.AAA and lines("PF-AA.AAA") are the same file.
 * Most tests follow one path: a page is written, openHelper shows the desk with its menu, openAdd
 * opens the form, hot keys pick the fields, and Alt+O saves or brings up a message. The page must
 * be on disk before openHelper, and a message must be closed with Enter before the form takes keys
 * again. Windows, desk state and clipboard are shared through topWindow, testDeskState and
 * testSession.
 */
#include "dialogs/ManageFixture.h"

#include "dialogs/AddDialog.h"
#include "dialogs/ModifyChooserDialog.h"
#include "dialogs/ModifyDialog.h"
#include "iconfile/IconFile.h"
#include "icons/FileChooserDialog.h"
#include "platform/bios/KeyCodes.h"
#include "support/TestIcons.h"
#include "support/TestSession.h"
#include "ui/PasswordScramble.h"

namespace {

class AddDialogTest : public ManageFixture {
  protected:
    void SetUp() override {
        ManageFixture::SetUp();
        // An empty page gives the tests a known start: the first button added lands in slot 0, at
        // 47,95. Tests that need other buttons write the page again before they open the Helper
        // menu.
        writePage("D:\\PF-AA.AAA", {});
    }
    // Alt+A in the Helper menu opens the Add dialog.
    AddDialog* openAdd() {
        press(AltA);
        auto* add = dynamic_cast<AddDialog*>(topWindow());
        // ASSERT_NE works only in functions returning void, so a failed open is merely recorded
        // here and the null pointer goes back to the caller. The key reaches whichever window is
        // on top, so the Helper menu has to be there.
        EXPECT_NE(add, nullptr);
        return add;
    }
};

TEST_F(AddDialogTest, ProgramButtonKeepsWhatWasTypedAndGoesToTheFirstGridSlot) {
    copyPictures();
    ASSERT_EQ(IconFile::write("D:\\FACE.ICN", testicons::quarterPixels()), 1);
    DeskWindow* desk = openHelper();
    AddDialog* add = openAdd();
    // The preview pixels checked below are counted from this corner: 75 + 260 is 260 rows below
    // the top of the dialog.
    EXPECT_EQ(add->x(), 75);
    EXPECT_EQ(add->y(), 75);
    EXPECT_EQ(add->focusedIndex(), AddDialog::TitleIndex);
    type("Editor");
    press(AltD);
    // Typed in lower case but expected as the scrambled form of "SE1": the password is put in
    // upper case before it is scrambled. The button key goes the same way, from "e" to "E".
    type("se1");
    press(AltK);
    type("e");
    press(AltA);
    type("C:\\TOOLS");
    press(AltM);
    type("EDIT.COM /N");
    press(AltN);
    type("D:\\FACE.ICN");
    press(Enter); // shows the icon in the preview and stays on the field
    EXPECT_EQ(add->focusedIndex(), AddDialog::IconIndex);
    // The two points lie 20 pixels apart in both directions, so they fall in opposite quarters of
    // the icon. Finding colours 0 and 3 there shows that the picture is neither shifted nor
    // turned.
    EXPECT_EQ(pixel(115, 75 + 260), testicons::quarterColours[0]);
    EXPECT_EQ(pixel(135, 75 + 280), testicons::quarterColours[3]);
    // Of the four flags that end the saved button, this key sets the second and Alt+T the fourth,
    // which gives 0, 1, 0, 1 below.
    press(AltW);
    press(AltT);
    EXPECT_EQ(add->focusedIndex(), AddDialog::TitleIndex); // toggles never keep the focus
    screenshot::save("add");
    press(AltO);
    EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
    // The path has gained its final backslash, while the arguments after the program name are
    // stored as typed.
    EXPECT_EQ(lines("PF-AA.AAA"),
              layout({{47, 95, "Editor", "C:\\TOOLS\\", "EDIT.COM /N", "D:\\FACE.ICN",
                       PasswordScramble::scramble("SE1"), "E", 0, 1, 0, 1}}));
    // Saving only raises this flag. The desk takes it back to 0 when the Helper menu closes and
    // the new button is shown, so the order of these checks matters.
    EXPECT_EQ(testDeskState().deskChanged, 1);
    press(Esc); // the Helper menu closes and the desk shows the new button
    EXPECT_EQ(topWindow(), desk);
    // Toolbar controls have the indexes 0 to toolbarCount() - 1 and page buttons follow them. One
    // button on the page therefore makes the last index equal to toolbarCount().
    EXPECT_EQ(desk->lastIndex(), desk->toolbarCount());
    EXPECT_EQ(testDeskState().deskChanged, 0);
}

TEST_F(AddDialogTest, FileButtonsFillPathAndProgramOrIconThroughTheChooser) {
    copyPictures();
    std::filesystem::create_directories(root_ / "APPS");
    // Numbers below ten are padded with a zero, so that sorting by name gives the same order as
    // counting. Twenty programs are enough to spill over onto a second page of the chooser.
    for (int i = 0; i < 20; ++i)
        std::ofstream(root_ /
                      ("APPS/APP" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".EXE"))
            << "x";
    ASSERT_EQ(IconFile::write("D:\\APPS\\FACE.ICN", testicons::quarterPixels()), 1);
    openHelper();
    AddDialog* add = openAdd();
    type("App");
    press(AltF);
    auto* chooser = dynamic_cast<FileChooserDialog*>(topWindow());
    ASSERT_NE(chooser, nullptr);
    press(Down); // C:
    press(Down); // D:
    press(Down); // APPS
    press(Enter);
    EXPECT_EQ(chooser->currentPath(), "D:\\APPS\\");
    press(Key::PageDown);
    screenshot::save("chooser");
    press(Down);
    press(Enter); // APP13.EXE: 3 drives, ..\ and APP00 to APP11 fill the first page
    ASSERT_EQ(topWindow(), add);
    // One choice fills two fields: the directory goes into Path and the bare file name into
    // Program. The icon chosen further down keeps its full path in a single field.
    EXPECT_EQ(control(add, AddDialog::PathIndex)->text(), "D:\\APPS\\");
    EXPECT_EQ(control(add, AddDialog::ProgramIndex)->text(), "APP13.EXE");
    EXPECT_EQ(add->focusedIndex(), AddDialog::ProgramIndex);
    // Browsing into APPS must leave the DOS current directory alone. The second chooser starts in
    // the root again, so the same three Downs find APPS there.
    EXPECT_EQ(Dos::currentDirectory(), "D:\\");
    press(AltI);
    ASSERT_NE(dynamic_cast<FileChooserDialog*>(topWindow()), nullptr);
    for (int i = 0; i < 3; ++i)
        press(Down);
    press(Enter); // APPS
    for (int i = 0; i < 4; ++i)
        press(Down);
    press(Enter); // FACE.ICN, the only icon
    ASSERT_EQ(topWindow(), add);
    EXPECT_EQ(control(add, AddDialog::IconIndex)->text(), "D:\\APPS\\FACE.ICN");
    press(AltO);
    EXPECT_EQ(lines("PF-AA.AAA"),
              layout({{47, 95, "App", "D:\\APPS\\", "APP13.EXE", "D:\\APPS\\FACE.ICN", "", ""}}));
}

TEST_F(AddDialogTest, PathBecomesADirectoryUnlessItIsADriveOrTheRoot) {
    // Each pair is the typed path and the stored one. "C:" stays as it is because in DOS it means
    // the current directory of the drive, which "C:\" does not; an empty path must not turn into
    // "\", the root.
    const std::string paths[][2] = {{"C:\\GAMES", "C:\\GAMES\\"},
                                    {"C:", "C:"},
                                    {"\\", "\\"},
                                    {"", ""},
                                    {"D:\\APPS\\", "D:\\APPS\\"}};
    openHelper();
    std::vector<Entry> expected;
    int n = 0;
    // After each OK the Helper menu is on top again, so openAdd works without reopening it. The
    // counter n serves both the title and the grid slot, since every pass adds one button.
    for (const auto& p : paths) {
        openAdd();
        type("P" + std::to_string(n));
        press(AltA);
        type(p[0]);
        press(AltO);
        expected.push_back({PageFile::gridX(n), PageFile::gridY(n), "P" + std::to_string(n), p[1],
                            "", "", "", ""});
        ++n;
    }
    EXPECT_EQ(lines("PF-AA.AAA"), layout(expected));
}

// A host path typed where a DOS path belongs is stored as the DOS name on
// the drive that holds it, and the form shows what is stored; a place that
// cannot be stored whole keeps the dialog open with the reason.
TEST_F(AddDialogTest, TypedHostPathsAreStoredAsDosNamesOrRefusedWithTheReason) {
    std::filesystem::create_directories(root_ / "My Projects");
    std::filesystem::create_directories(root_ / "icons");
    std::ofstream(root_ / "icons" / "Face Icon.icn") << "x";
    // Three characters and 47 letters make exactly 50, the size of the field. The text fits, but
    // the final backslash would be the 51st character, so this path is refused.
    const std::string fifty = "C:\\" + std::string(47, 'A');
    // 49 characters as a host path. On drive C: it gains "C:" in front and a backslash at the end,
    // which makes the 52 named in the message.
    const std::string deep = "/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abc";
    const struct {
        std::string path, program, icon;
        std::string storedPath, storedProgram, storedIcon; // or the message in storedPath
        bool added;
    } cases[] = {
        {(root_ / "My Projects").string(), "/usr/bin/env true",
         (root_ / "icons" / "Face Icon.icn").string(), "D:\\MYPROJ~1\\", "C:\\USR\\BIN\\ENV true",
         "D:\\ICONS\\FACEIC~1.ICN", true},
        {(root_ / "My Projects").string() + "/", "RUN.BAT", "", "D:\\MYPROJ~1\\", "RUN.BAT", "",
         true},
        {fifty, "RUN.BAT", "", "Path has no room for its final backslash: at most 49 characters.",
         "", "", false},
        {deep, "", "", "Path is too long as a DOS name: 52 characters, the field holds 50.", "", "",
         false},
    };
    openHelper();
    std::vector<Entry> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        AddDialog* add = openAdd();
        type("T");
        press(AltA);
        type(c.path);
        press(AltM);
        type(c.program);
        press(AltN);
        type(c.icon);
        press(AltO);
        // A refused case leaves two windows to close: Enter takes the message away, and Esc then
        // drops the form, so that the next openAdd finds the Helper menu on top.
        if (!c.added) {
            expectMessage(c.storedPath);
            press(Enter);
            ASSERT_EQ(topWindow(), add);
            EXPECT_EQ(control(add, AddDialog::PathIndex)->text(), c.path); // nothing cut
            press(Esc);
            continue;
        }
        // The slot comes from the number of buttons really added. Refused cases write nothing and
        // must not leave a gap in the grid.
        const int n = static_cast<int>(expected.size());
        expected.push_back({PageFile::gridX(n), PageFile::gridY(n), "T", c.storedPath,
                            c.storedProgram, c.storedIcon, "", ""});
    }
    EXPECT_EQ(lines("PF-AA.AAA"), layout(expected));

    // Without a drive that holds it, a host path cannot be stored.
    Dos::configureDrives("D=" + root_.string());
    AddDialog* add = openAdd();
    type("T");
    press(AltA);
    type("/usr/bin");
    press(AltO);
    expectMessage("Path: no drive of the drive table holds this host path.");
    press(Enter);
    EXPECT_EQ(topWindow(), add);
}

TEST_F(AddDialogTest, TwentiethButtonGoesToTheLastSlotWhereverTheOthersStand) {
    std::vector<Button> nineteen;
    // All nineteen stand on the same spot, 10,10, and leave the whole grid free. The new button
    // still goes to the twentieth slot, so the slot follows from the count of buttons and not from
    // a search for a free place.
    for (int i = 0; i < 19; ++i)
        nineteen.push_back({"B" + std::to_string(i), "", 0, "", "X", "", 0, 10, 10});
    writePage("D:\\PF-AA.AAA", nineteen);
    openHelper();
    openAdd();
    type("Last");
    press(AltO);
    const std::vector<std::string> file = lines("PF-AA.AAA");
    // Slots are 124 apart across, as 47 and 171 show, and the twentieth is the fifth in its row:
    // 47 + 4 * 124 = 543.
    const std::vector<std::string> last = layout({{543, 350, "Last", "", "", "", "", ""}});
    // A page file has two lines of its own and then 13 for each button. The second line holds the
    // index of the last button, so twenty buttons give 19.
    ASSERT_EQ(file.size(), 2u + 13u * 20u);
    EXPECT_EQ(file[1], "19");
    // Skipping 2 + 13 * 19 = 249 lines leaves the 13 of the new button. The head of the one-button
    // layout is skipped too, since its count differs.
    EXPECT_EQ(std::vector<std::string>(file.begin() + 2 + 13 * 19, file.end()),
              std::vector<std::string>(last.begin() + 2, last.end()));
}

TEST_F(AddDialogTest, PageButtonGetsNewEmptyPageFileThatOpensAsSubpage) {
    DeskWindow* desk = openHelper();
    openAdd();
    type("Games");
    press(AltM);
    type("IGNORED.EXE");
    // These two toggles and the program are set first on purpose: choosing Page afterwards has to
    // clear them, and the saved flags are 1, 0, 0, 0 with no program.
    press(AltW);
    press(AltV);
    press(AltE); // Page
    press(AltO);
    EXPECT_EQ(lines("PF-AA.AAA"),
              layout({{47, 95, "Games", "D:\\PF-AA.AAB", "", "", "", "", 1, 0, 0, 0}}));
    ASSERT_TRUE(exists("PF-AA.AAB"));
    // A page file of no bytes at all is a valid empty page. Opening it below gives a desk one
    // level down that has only its toolbar.
    EXPECT_EQ(size("PF-AA.AAB"), 0u);
    press(Esc);
    ASSERT_EQ(topWindow(), desk);
    desk->focusControl(desk->toolbarCount()); // the new page button
    press(Enter);
    auto* subpage = dynamic_cast<DeskWindow*>(topWindow());
    ASSERT_NE(subpage, nullptr);
    EXPECT_NE(subpage, desk);
    EXPECT_EQ(testDeskState().currentLevel, 1);
    EXPECT_EQ(testDeskState().levelPageFile[1], "D:\\PF-AA.AAB");
    EXPECT_EQ(subpage->lastIndex() + 1, subpage->toolbarCount()); // no page buttons
}

TEST_F(AddDialogTest, CopyAndPasteCarryEveryFieldAndThePassword) {
    openHelper();
    openAdd();
    type("Mail");
    press(AltD);
    type("pw");
    press(AltK);
    type("m");
    press(AltA);
    type("C:\\MAIL\\");
    press(AltM);
    type("MAIL.BAT");
    press(AltT);
    press(AltV);
    press(AltC);
    expectMessage("Button information has been copied to clipboard.");
    press(Enter);
    // This is a reference to the session's own clipboard, which outlives the dialog. The password
    // is already scrambled in it, so a paste must not scramble it a second time.
    const ButtonEntry& clip = testSession().clipboard;
    EXPECT_EQ(clip.password, PasswordScramble::scramble("PW"));
    EXPECT_EQ(clip.isPage, 0);
    EXPECT_EQ(clip.isBatchFile, 1);
    press(Esc); // nothing added
    EXPECT_EQ(lines("PF-AA.AAA"), layout({}));
    // A new form starts blank, so whatever is saved from it came from the clipboard. The paste
    // leaves the focus on the title.
    AddDialog* add = openAdd();
    press(AltP);
    EXPECT_EQ(add->focusedIndex(), AddDialog::TitleIndex);
    press(AltO);
    EXPECT_EQ(lines("PF-AA.AAA"), layout({{47, 95, "Mail", "C:\\MAIL\\", "MAIL.BAT", "",
                                           PasswordScramble::scramble("PW"), "M", 0, 0, 1, 1}}));
}

// A copied button may carry any byte in its fields (its page was written by
// another program): pasted and added, it still makes exactly the thirteen
// lines of one button, each control character a blank, no field forged.
TEST_F(AddDialogTest, APastedButtonWithControlCharactersMakesExactlyItsLines) {
    // DEL and the codes 0 to 31 make 33 cases. Zero is among them, so the strings are built with a
    // length, as a C string would end at that byte.
    std::vector<int> bytes{127};
    for (int b = 0; b < 32; ++b)
        bytes.push_back(b);
    for (const int b : bytes) {
        SCOPED_TRACE(b);
        // The page is emptied for every byte, so each button is expected in the first slot. The
        // clipboard is reset for the same reason: it lives on from one pass to the next.
        writePage("D:\\PF-AA.AAA", {});
        const std::string c(1, static_cast<char>(b));
        ButtonEntry& clip = testSession().clipboard;
        clip = ButtonEntry();
        clip.setFields("A" + c + "B", "C:\\P" + c + "Q\\", "R" + c + "S.EXE", "I" + c + "J.ICN", "",
                       c, 0, 0, 0, 0);
        openHelper();
        openAdd();
        press(AltP);
        press(AltO);
        EXPECT_EQ(lines("PF-AA.AAA"), layout({{47, 95, "A B", "C:\\P Q\\", "R S.EXE", "I J.ICN", "",
                                               " ", 0, 0, 0, 0}}));
        while (topWindow() && dynamic_cast<AddDialog*>(topWindow()))
            press(Esc);
    }
}

TEST_F(AddDialogTest, PageCopiedHereRefersToNoPageSoThePasteStartsEmpty) {
    // The old button already uses PF-AA.AAB, so the next free page file name is PF-AA.AAC.
    writePage("D:\\PF-AA.AAA", {{"Old", "O", 1, "D:\\PF-AA.AAB", ""}});
    writePage("D:\\PF-AA.AAB", {{"Inside", "I"}});
    openHelper();
    openAdd();
    type("Fresh");
    press(AltE);
    press(AltC);
    press(Enter);
    // The page file is made only when OK is pressed. A page copied out of an unsaved form has no
    // path yet, and pasting it gives a new empty page.
    EXPECT_EQ(testSession().clipboard.path, "");
    press(Esc);
    openAdd();
    press(AltP);
    press(AltO);
    const std::vector<std::string> file = lines("PF-AA.AAA");
    ASSERT_EQ(file.size(), 2u + 26u);
    // Two head lines and the 13 of the first button come before the new one. Its fourth line,
    // after x, y and title, is the path.
    EXPECT_EQ(file[2 + 13 + 3], "D:\\PF-AA.AAC");
    EXPECT_EQ(size("PF-AA.AAC"), 0u);
}

TEST_F(AddDialogTest, PageCopiedInViewModifyIsPastedAsACopyOfItsButtons) {
    writePage("D:\\PF-AA.AAA", {{"Tools", "T", 1, "D:\\PF-AA.AAB", ""}});
    writePage("D:\\PF-AA.AAB", {{"Calc", "C", 0, "C:\\CALC\\", "CALC.EXE"},
                                {"Edit", "E", 0, "C:\\ED\\", "ED.EXE", "", 0, 300, 200}});
    // Taken before the copy is made, so it can show both that the new file matches and that the
    // source was left alone.
    const std::vector<std::string> copied = lines("PF-AA.AAB");
    openHelper();
    press(AltV);
    press(Enter); // the first title opens the editor
    ASSERT_NE(dynamic_cast<ModifyDialog*>(topWindow()), nullptr);
    press(AltC);
    expectMessage("Button information has been copied to clipboard.");
    press(Enter);
    EXPECT_EQ(testSession().clipboard.path, "D:\\PF-AA.AAB");
    press(Esc); // editor
    press(Esc); // chooser
    openAdd();
    press(AltP);
    press(AltO);
    // The pasted key T belongs to the button it was copied from. The first OK only warns and saves
    // nothing; the second one accepts the double key.
    expectMessage("The key T is already \"Tools\"'s: OK again keeps it.");
    press(Enter);
    press(AltO);
    // The two buttons differ in place and in path alone. The copy has its own page file, so
    // changing one page later does not change the other.
    EXPECT_EQ(lines("PF-AA.AAA"),
              layout({{47, 95, "Tools", "D:\\PF-AA.AAB", "", "NONE.ICN", "", "T", 1, 0, 0, 0},
                      {171, 95, "Tools", "D:\\PF-AA.AAC", "", "NONE.ICN", "", "T", 1, 0, 0, 0}}));
    EXPECT_EQ(lines("PF-AA.AAC"), copied);
    EXPECT_EQ(lines("PF-AA.AAB"), copied);
}

TEST_F(AddDialogTest, PastedPageThatGainedSubpagesIsNotCopied) {
    writePage("D:\\PF-AA.AAA", {{"Tools", "T", 1, "D:\\PF-AA.AAB", ""}});
    writePage("D:\\PF-AA.AAB", {{"Calc", "C"}});
    testSession().clipboard.setFields("Tools", "D:\\PF-AA.AAB", "", "", "", "T", 1, 0, 0, 0);
    // The page had no subpage when it was copied and gains one afterwards. OK has to look at the
    // file as it stands now; a check made only while copying would miss the change.
    writePage("D:\\PF-AA.AAB", {{"Calc", "C"}, {"Deeper", "D", 1, "D:\\PF-AA.AAC", ""}});
    const std::vector<std::string> before = lines("PF-AA.AAA");
    openHelper();
    AddDialog* add = openAdd();
    press(AltP);
    press(AltO);
    // This message comes on the first OK although the key T is taken as well, so the page is
    // checked before the key warning is given.
    expectMessage("Pages containing subpages can't be copied.");
    press(Enter);
    EXPECT_EQ(topWindow(), add);
    EXPECT_EQ(lines("PF-AA.AAA"), before);
    EXPECT_FALSE(exists("PF-AA.AAC"));
}

// Another desk fills the page while this Add dialog is open: the typed
// button is not saved, and the user is told so instead of seeing it vanish.
TEST_F(AddDialogTest, APageFilledByAnotherDeskMeanwhileIsTold) {
    openHelper();
    openAdd();
    type("Late");
    std::vector<Button> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({"B" + std::to_string(i), "", 0, "", "X", "", 0, 10, 10});
    // The form was opened on an empty page, so what it knew then is out of date. OK must read the
    // page again, or it would overwrite these twenty buttons.
    writePage("D:\\PF-AA.AAA", twenty); // the other desk's save
    const std::vector<std::string> full = lines("PF-AA.AAA");
    press(AltO);
    expectMessage(AddDialog::pageFilled);
    EXPECT_EQ(lines("PF-AA.AAA"), full);
}

TEST_F(AddDialogTest, NoPageFileNameLeftShowsMessageAndAddsNothing) {
    // A page file name in this directory would not fit a button's path.
    const std::string dir = "D:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\AB\\";
    std::filesystem::create_directories(root_ / "ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/AB");
    // The directory and the page file of level 0 have to point to the same place, and both are set
    // before openHelper builds the desk from them.
    testDeskState().desk.dir = dir;
    testDeskState().levelPageFile[0] = dir + "PF-AA.AAA";
    writePage(dir + "PF-AA.AAA", {});
    openHelper();
    AddDialog* add = openAdd();
    type("Games");
    press(AltE);
    press(AltO);
    expectMessage("Unable to create a new page file.");
    press(Enter);
    EXPECT_EQ(topWindow(), add);
    EXPECT_EQ(lines("ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/AB/PF-AA.AAA"), layout({}));
    EXPECT_EQ(testDeskState().deskChanged, 0);
}

} // namespace
