/*
 * Drives the Remove dialog from the Helper menu by keys and clicks, then checks what is left on
 * disk. Each test writes its page files first, opens the dialog over them, selects titles and
 * either confirms with Alt+O or leaves with Esc. The page file's lines are then compared with a
 * layout built from the buttons that should remain, each in its old grid place.
 */
#include "dialogs/ManageFixture.h"

#include "dialogs/RemoveDialog.h"

namespace {

class RemoveDialogTest : public ManageFixture {
  protected:
    // The page must hold a button before this is called: on an empty page the Helper answers Alt+R
    // with a message instead of the dialog.
    RemoveDialog* openRemove() {
        openHelper();
        press(AltR);
        auto* remove = dynamic_cast<RemoveDialog*>(topWindow());
        EXPECT_NE(remove, nullptr);
        return remove;
    }
    // Selects the items at the given list positions (0 = first title) by keys.
    static void select(RemoveDialog* remove, std::initializer_list<int> items) {
        for (int item : items) {
            // Starting from the first title each time makes the positions absolute: item 3 is
            // three Downs from the top, wherever the last selection left the focus.
            remove->focusControl(1);
            for (int i = 0; i < item; ++i)
                press(Down);
            press(Enter);
        }
    }
    // The entry expected on disk for a button in grid place n, counted from 0. Buttons that stay
    // are not moved up, so n is the place the button had before the removal.
    static Entry entryOf(const Button& b, int n) {
        return {PageFile::gridX(n),
                PageFile::gridY(n),
                b.title,
                b.path,
                b.program,
                "NONE.ICN",
                "",
                b.key,
                b.isPage,
                0,
                0,
                0};
    }
};

TEST_F(RemoveDialogTest, SelectedButtonsGoAndAPageWithSubpagesStaysWithOneMessage) {
    copyPictures();
    const std::vector<Button> page{{"Alpha", "A"},   {"Deep", "D", 1, "D:\\PF-AA.AAB", ""},
                                   {"Gamma", "G"},   {"Flat", "F", 1, "D:\\PF-AA.AAD", ""},
                                   {"Epsilon", "E"}, {"Zeta", "Z", 1, "D:\\PF-AA.AAE", ""}};
    writePage("D:\\PF-AA.AAA", page);
    writePage("D:\\PF-AA.AAB", {{"Inner", "I", 1, "D:\\PF-AA.AAC", ""}});
    writePage("D:\\PF-AA.AAC", {});
    writePage("D:\\PF-AA.AAD", {{"Leaf", "L"}});
    writePage("D:\\PF-AA.AAE", {{"Inner", "I", 1, "D:\\PF-AA.AAC", ""}});
    RemoveDialog* remove = openRemove();
    EXPECT_EQ(remove->x(), 176);
    EXPECT_EQ(remove->listedLast(), 5);
    // Alpha is a program and Flat's page holds only one, so both go, the latter with its file.
    // Deep and Zeta lead to pages that hold a page button, so they stay: two refusals, one
    // message.
    select(remove, {0, 1, 3, 5});
    screenshot::save("remove");
    press(AltO);
    expectMessage("Pages containing subpages were not removed.");
    // The message stands directly on the Helper menu, so the Remove dialog has already closed.
    EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()->previousWindow()), nullptr);
    EXPECT_EQ(lines("PF-AA.AAA"), layout({entryOf(page[1], 1), entryOf(page[2], 2),
                                          entryOf(page[4], 4), entryOf(page[5], 5)}));
    EXPECT_FALSE(exists("PF-AA.AAD"));
    for (const char* kept : {"PF-AA.AAB", "PF-AA.AAC", "PF-AA.AAE"})
        EXPECT_TRUE(exists(kept)) << kept;
    EXPECT_EQ(testDeskState().deskChanged, 1);
}

TEST_F(RemoveDialogTest, PageButtonNamingAnotherFileGoesButTheFileStays) {
    writePage("D:\\PF-AA.AAA", {{"Odd", "O", 1, "D:\\LETTER.TXT", ""}, {"Keep", "K"}});
    std::ofstream(root_ / "LETTER.TXT") << "Dear reader\r\n";
    RemoveDialog* remove = openRemove();
    select(remove, {0});
    press(AltO);
    EXPECT_EQ(lines("PF-AA.AAA"), layout({entryOf({"Keep", "K"}, 1)}));
    EXPECT_TRUE(exists("LETTER.TXT"));
}

TEST_F(RemoveDialogTest, EveryButtonRemovedLeavesAnEmptyPageTheHelperRefuses) {
    writePage("D:\\PF-AA.AAA", {{"A", "A"}, {"B", "B"}, {"C", "C"}});
    RemoveDialog* remove = openRemove();
    select(remove, {0, 1, 2});
    press(AltO);
    ASSERT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
    EXPECT_EQ(lines("PF-AA.AAA"), layout({}));
    for (std::uint16_t entry : {AltR, AltV}) {
        press(entry);
        expectMessage("This page is empty.");
        // Closes the message, so that the next key reaches the Helper again.
        press(Enter);
    }
}

TEST_F(RemoveDialogTest, ClosingWithItemsSelectedRemovesNothing) {
    writePage("D:\\PF-AA.AAA", {{"A", "A"}, {"B", "B"}});
    const std::vector<std::string> before = lines("PF-AA.AAA");
    RemoveDialog* remove = openRemove();
    select(remove, {0, 1});
    EXPECT_EQ(control(remove, 1)->isMarked(), 1);
    press(Esc);
    EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
    EXPECT_EQ(lines("PF-AA.AAA"), before);
    EXPECT_EQ(testDeskState().deskChanged, 0);
}

TEST_F(RemoveDialogTest, FocusWrapsBetweenFirstAndLastTitleAndClickSelects) {
    writePage("D:\\PF-AA.AAA", {{"A", "A"}, {"B", "B"}, {"C", "C"}});
    RemoveDialog* remove = openRemove();
    EXPECT_EQ(remove->focusedIndex(), 1);
    // Titles are controls 1 to 3, so Up from the first goes straight to the last, past the
    // dialog's other controls.
    press(Up);
    EXPECT_EQ(remove->focusedIndex(), 3);
    press(Down);
    EXPECT_EQ(remove->focusedIndex(), 1);
    click(control(remove, 2));
    click(control(remove, 2));
    EXPECT_EQ(control(remove, 2)->isMarked(), 0); // pressed twice: unselected again
    click(control(remove, 3));
    press(AltO);
    EXPECT_EQ(lines("PF-AA.AAA"), layout({entryOf({"A", "A"}, 0), entryOf({"B", "B"}, 1)}));
}

} // namespace
