#include "dialogs/ManageFixture.h"

#include "core/DeskUndo.h"
#include "dialogs/AddDialog.h"
#include "dialogs/ColorOptionsDialog.h"
#include "dialogs/RemoveDialog.h"
#include "dialogs/UndoPasswordPrompt.h"
#include "ui/CaptionButton.h"
#include "ui/PasswordScramble.h"

namespace {

class UndoTest : public ManageFixture {
  protected:
    void addButton(const std::string& title, bool page = false) {
        press(AltA);
        ASSERT_NE(dynamic_cast<AddDialog*>(topWindow()), nullptr);
        type(title);
        if (page) press(AltE);
        press(AltO);
    }
    void removeFirst() {
        press(AltR);
        ASSERT_NE(dynamic_cast<RemoveDialog*>(topWindow()), nullptr);
        press(Enter); // selects the first title
        press(AltO);
    }
    int buttonsShown(DeskWindow* desk) const {
        return desk->lastIndex() + 1 - desk->toolbarCount();
    }
};

TEST_F(UndoTest, CtrlZTakesBackARemoveThenTheAddBeforeIt) {
    writePage("D:\\PF-AA.AAA", {{"Alpha", "A"}, {"Beta", "B"}});
    const std::string original = readWholeFile(root_ / "PF-AA.AAA");
    DeskWindow* desk = openHelper();
    addButton("Gamma");
    const std::string withGamma = readWholeFile(root_ / "PF-AA.AAA");
    removeFirst();
    press(Esc);
    ASSERT_EQ(topWindow(), desk);
    ASSERT_EQ(buttonsShown(desk), 2);

    press(CtrlZ); // the page on screen shows what was taken back: no message
    ASSERT_EQ(topWindow(), desk);
    EXPECT_EQ(readWholeFile(root_ / "PF-AA.AAA"), withGamma);
    EXPECT_EQ(buttonsShown(desk), 3);
    press(CtrlZ);
    EXPECT_EQ(readWholeFile(root_ / "PF-AA.AAA"), original);
    EXPECT_EQ(buttonsShown(desk), 2);
    press(CtrlZ);
    expectMessage(DeskUndo::nothing);
}

TEST_F(UndoTest, TwentyChangesComeBackOneByOne) {
    writePage("D:\\PF-AA.AAA", {});
    DeskWindow* desk = openHelper();
    for (int i = 0; i < 20; ++i)
        addButton("B" + std::to_string(i));
    press(Esc);
    ASSERT_EQ(buttonsShown(desk), 20);
    for (int i = 19; i >= 0; --i) {
        press(CtrlZ);
        ASSERT_EQ(topWindow(), desk);
        ASSERT_EQ(buttonsShown(desk), i);
    }
    EXPECT_EQ(lines("PF-AA.AAA"), layout({}));
}

// Taking back the page made takes its page file too; the desk, showing that
// page, goes back to the page that is left and says what it did.
TEST_F(UndoTest, APageTakenAwayUnderTheDeskTakesTheDeskBackALevel) {
    writePage("D:\\PF-AA.AAA", {});
    DeskWindow* desk = openHelper();
    addButton("Games", true);
    press(Esc);
    ASSERT_TRUE(exists("PF-AA.AAB"));
    desk->focusControl(desk->toolbarCount());
    press(Enter); // opens the new page
    ASSERT_EQ(testDeskState().currentLevel, 1);
    press(CtrlZ);
    expectMessage("Undone: Add Program or Page.");
    press(Enter);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(testDeskState().currentLevel, 0);
    EXPECT_FALSE(exists("PF-AA.AAB"));
    EXPECT_EQ(buttonsShown(desk), 0);
    // The undo is a change in its turn: after the next change it comes back.
    writePage("D:\\PF-AA.AAA", {});
    press(AltH);
    addButton("Other");
    press(Esc);
    press(CtrlZ);
    press(CtrlZ); // takes back the undo: the page is made again
    ASSERT_TRUE(exists("PF-AA.AAB"));
    EXPECT_EQ(buttonsShown(desk), 1);
    PageFile page;
    EXPECT_TRUE(page.read(testDeskState().desk, "D:\\PF-AA.AAA"));
    EXPECT_EQ(page.entries()[0].title, "Games");
}

// From the Helper menu of the page taken away: the menu closes with it, and
// the desk password typed for it is asked again next time.
TEST_F(UndoTest, TheHelpersUndoOfThePageItIsOnClosesItWithThePage) {
    writePage("D:\\PF-AA.AAA", {});
    DeskWindow* desk = openHelper();
    addButton("Games", true);
    press(Esc);
    desk->focusControl(desk->toolbarCount());
    press(Enter);
    ASSERT_EQ(testDeskState().currentLevel, 1);
    press(AltH);
    ASSERT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
    testDeskState().enteredText = "SECRET";
    press(AltU);
    expectMessage("Undone: Add Program or Page.");
    press(Enter);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(testDeskState().currentLevel, 0);
    EXPECT_TRUE(testDeskState().enteredText.empty());
    EXPECT_EQ(buttonsShown(desk), 0);
}

// A page pasted over another page's buttons: the undo gives that page its
// own buttons back.
TEST_F(UndoTest, APastedPageComesBackAsItWas) {
    writePage("D:\\PF-AA.AAA",
              {{"Tools", "T", 1, "D:\\PF-AA.AAB", ""}, {"Games", "G", 1, "D:\\PF-AA.AAC", ""}});
    writePage("D:\\PF-AA.AAB", {{"Calc", "C"}});
    writePage("D:\\PF-AA.AAC", {{"Chess", "H"}, {"Go", "O"}});
    const std::string root = readWholeFile(root_ / "PF-AA.AAA");
    const std::string games = readWholeFile(root_ / "PF-AA.AAC");
    DeskWindow* desk = openHelper();
    press(AltV);
    press(Enter); // the editor of Tools
    press(AltC);
    press(Enter);
    press(Esc);
    press(Down);
    press(Enter); // the editor of Games
    press(AltP);
    press(AltO);
    press(Enter); // the key T is Tools's: told
    press(AltO);  // and kept
    press(Esc);   // the chooser
    press(Esc);   // the Helper menu
    ASSERT_EQ(topWindow(), desk);
    ASSERT_EQ(readWholeFile(root_ / "PF-AA.AAC"), readWholeFile(root_ / "PF-AA.AAB"));
    press(CtrlZ);
    EXPECT_EQ(readWholeFile(root_ / "PF-AA.AAC"), games);
    EXPECT_EQ(readWholeFile(root_ / "PF-AA.AAA"), root);
}

TEST_F(UndoTest, AChangeOfAnotherDeskMeanwhileIsNotOverwritten) {
    writePage("D:\\PF-AA.AAA", {{"Alpha", "A"}, {"Beta", "B"}});
    DeskWindow* desk = openHelper();
    removeFirst();
    press(Esc);
    writePage("D:\\PF-AA.AAA", {{"Beta", "B"}, {"Theirs", "T"}}); // the other desk's save
    const std::string theirs = readWholeFile(root_ / "PF-AA.AAA");
    press(CtrlZ);
    expectMessage(DeskUndo::changedElsewhere);
    EXPECT_EQ(readWholeFile(root_ / "PF-AA.AAA"), theirs);
    press(Enter);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(buttonsShown(desk), 2); // the desk shows the other desk's page
}

TEST_F(UndoTest, TheHelpersUndoTakesBackOptionsAndTheDeskShowsThemAgain) {
    DeskWindow* desk = openHelper();
    const int background = testDeskState().settings.backgroundColor;
    press(scanKey(Scan::AltL));
    ASSERT_NE(dynamic_cast<ColorOptionsDialog*>(topWindow()), nullptr);
    press(AltG); // the background colour steps on
    press(AltO);
    ASSERT_NE(testDeskState().settings.backgroundColor, background);
    ASSERT_TRUE(exists("TB.GNF"));
    press(AltU);
    expectMessage("Undone: Options.");
    EXPECT_EQ(testDeskState().settings.backgroundColor, background);
    EXPECT_FALSE(exists("TB.GNF")); // there was none before
    press(Enter);
    press(Esc);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(pixel(320, 300), background);
}

TEST_F(UndoTest, AnArrangedPageAndADraggedButtonComeBack) {
    writePage("D:\\PF-AA.AAA", {{"Alpha", "A", 0, "", "TRUE", "", 0, 300, 300}, {"Beta", "B"}});
    const std::string original = readWholeFile(root_ / "PF-AA.AAA");
    auto* desk =
        new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Tovandel");
    desk->draw();
    desk->focusControl(desk->toolbarCount());
    press(AltA);
    ASSERT_NE(readWholeFile(root_ / "PF-AA.AAA"), original);
    desk->focusControl(desk->toolbarCount());
    press(CtrlRight);
    desk->dragFinished(); // as the move's hold ends: the new place is saved
    const std::string arranged = readWholeFile(root_ / "PF-AA.AAA");
    press(CtrlZ);
    EXPECT_NE(readWholeFile(root_ / "PF-AA.AAA"), arranged);
    press(CtrlZ);
    EXPECT_EQ(readWholeFile(root_ / "PF-AA.AAA"), original);
}

TEST_F(UndoTest, TheDeskPasswordGuardsCtrlZAndALockedDeskIgnoresIt) {
    writePage("D:\\PF-AA.AAA", {{"Alpha", "A"}});
    DeskWindow* desk = openHelper();
    removeFirst();
    press(Esc);
    testDeskState().settings.deskPassword = PasswordScramble::scramble("KEY");
    press(CtrlZ);
    ASSERT_NE(dynamic_cast<UndoPasswordPrompt*>(topWindow()), nullptr);
    type("key");
    press(Enter);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(buttonsShown(desk), 1);
    EXPECT_TRUE(testDeskState().enteredText.empty());

    testDeskState().settings.deskPassword.clear();
    press(AltH);
    removeFirst();
    press(Esc);
    const std::string removed = readWholeFile(root_ / "PF-AA.AAA");
    testDeskState().lockedMode = "NM";
    press(CtrlZ);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(readWholeFile(root_ / "PF-AA.AAA"), removed);
}

// Undo is the last entry, under a line of its own: every other entry keeps
// its place and its key.
TEST_F(UndoTest, TheHelperMenuEndsWithUndoAndKeepsItsOtherEntries) {
    copyPictures();
    struct Case {
        int level, height, undoY;
        std::vector<int> entryYs;
    };
    for (const Case& c :
         {Case{0, 290, 240, {42, 72, 102, 141, 171, 201}}, Case{1, 191, 141, {42, 72, 102}}}) {
        destroyAllWindows();
        testDeskState().currentLevel = static_cast<std::int16_t>(c.level);
        testDeskState().levelPageFile[1] = "D:\\PF-AA.AAA";
        openHelper();
        Dialog* helper = topWindow();
        EXPECT_EQ(helper->height(), c.height);
        for (std::size_t i = 0; i < c.entryYs.size(); ++i)
            EXPECT_EQ(control(helper, static_cast<int>(i) + 1)->y() - helper->y(), c.entryYs[i]);
        auto* undo =
            dynamic_cast<CaptionButton*>(control(helper, static_cast<int>(c.entryYs.size()) + 1));
        ASSERT_NE(undo, nullptr);
        EXPECT_EQ(undo->y() - helper->y(), c.undoY);
        EXPECT_EQ(undo->x() - helper->x(), 25);
        EXPECT_EQ(helper->y() + helper->height(), c.level == 0 ? 405 : 356);
        if (c.level == 0) screenshot::save("helper-undo");
        click(undo);
        expectMessage(DeskUndo::nothing);
    }
}

} // namespace
