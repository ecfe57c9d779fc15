#include "dialogs/AddDialog.h"
#include "dialogs/AltHPasswordPrompt.h"
#include "dialogs/AltSPasswordPrompt.h"
#include "dialogs/ManageFixture.h"
#include "dialogs/PainterPasswordPrompt.h"
#include "iconfile/IconPixels.h"
#include "icons/IconCanvas.h"
#include "icons/IconPainterDialog.h"
#include "icons/ReadIconDialog.h"
#include "icons/WriteIconDialog.h"
#include "support/Input.h"
#include "ui/PasswordScramble.h"
#include "ui/TitleBar.h"
#include "ui/WindowFrame.h"

namespace {

// The painter as the desk opens it, with the desk's own password prompts.
class IconPainterDeskTest : public ManageFixture {
  protected:
    void SetUp() override {
        ManageFixture::SetUp();
        copyPictures();
        fillPixels(testSession().iconPicture, 8);
        testDeskState().paintColour = 8;
    }
    DeskWindow* openDesk() {
        auto* desk =
            new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Tovandel");
        desk->draw();
        desk->focusControl(desk->toolbarCount());
        return desk;
    }
    static IconPainterDialog* painterOnTop() {
        return dynamic_cast<IconPainterDialog*>(topWindow());
    }
    static void clickCell(int column, int row) {
        IconCanvas* canvas = painterOnTop()->canvas();
        click(canvas->cellLeft() + 7 * column + 3, canvas->cellTop() + 7 * row + 3);
    }
};

TEST_F(IconPainterDeskTest, ThePainterButtonAndAltPOpenItAndClosingRedrawsTheDesk) {
    DeskWindow* desk = openDesk();
    click(531 + 10, 7 + 10);
    IconPainterDialog* painter = painterOnTop();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->frame()->titleBar()->text(), "Painter");
    EXPECT_EQ(painter->previousWindow(), desk);
    EXPECT_EQ(painter->focusedIndex(), IconPainterDialog::FirstColour);
    press(Esc);
    EXPECT_EQ(topWindow(), desk);
    EXPECT_EQ(pixel(300, 240), testDeskState().settings.backgroundColor); // the canvas is gone
    press(AltP);
    EXPECT_NE(painterOnTop(), nullptr);
}

// The painter itself, and then Alt+R whatever Disk Access says, ask for the
// desk password; a wrong one asks again, the right one opens the painter,
// then Read Icon.
TEST_F(IconPainterDeskTest, TheKeysAskForTheDeskPasswordUntilItIsRight) {
    testDeskState().settings.deskPassword = PasswordScramble::scramble("SECRET");
    testDeskState().settings.diskAccess = 0;
    DeskWindow* desk = openDesk();
    for (const bool byButton : {false, true}) {
        if (byButton)
            click(531 + 10, 7 + 10);
        else
            press(AltP);
        ASSERT_NE(dynamic_cast<PainterPasswordPrompt*>(topWindow()), nullptr) << byButton;
        press(Esc);
        destroyClosedWindows();
        EXPECT_EQ(topWindow(), desk);
    }
    press(AltP);
    type("wrong");
    press(Enter);
    ASSERT_NE(dynamic_cast<PainterPasswordPrompt*>(topWindow()), nullptr);
    type("secret");
    press(Enter);
    IconPainterDialog* painter = painterOnTop();
    ASSERT_NE(painter, nullptr);
    press(AltR);
    ASSERT_NE(dynamic_cast<AltSPasswordPrompt*>(topWindow()), nullptr);
    type("wrong");
    press(Enter);
    ASSERT_NE(dynamic_cast<AltSPasswordPrompt*>(topWindow()), nullptr);
    type("secret");
    press(Enter);
    EXPECT_NE(dynamic_cast<ReadIconDialog*>(topWindow()), nullptr);
    EXPECT_EQ(testDeskState().enteredText, "");
    press(Esc);
    EXPECT_EQ(topWindow(), painter);

    // Write: a cancelled prompt leaves the painter as it was.
    press(AltW);
    ASSERT_NE(dynamic_cast<AltHPasswordPrompt*>(topWindow()), nullptr);
    type("secret");
    press(Esc);
    EXPECT_EQ(topWindow(), painter);
    EXPECT_EQ(testDeskState().enteredText, "");
    press(AltW);
    type("Secret");
    press(Enter);
    EXPECT_NE(dynamic_cast<WriteIconDialog*>(topWindow()), nullptr);
}

// Painted and saved in the painter, then given to a new button through the
// Helper menu's Add dialog: the desk shows the picture on the button.
TEST_F(IconPainterDeskTest, AnIconSavedInThePainterShowsOnAButtonAddedWithIt) {
    DeskWindow* desk = openDesk();
    press(AltP);
    ASSERT_NE(painterOnTop(), nullptr);
    testDeskState().paintColour = 4;
    for (int i = 0; i < 32; ++i)
        clickCell(i, i); // a blue diagonal
    press(AltW);
    type("D:\\DIAGONAL");
    press(Enter);
    ASSERT_NE(dynamic_cast<MessageBox*>(topWindow()), nullptr);
    press(Esc);
    press(Esc);
    ASSERT_EQ(topWindow(), desk);

    press(AltH);
    press(AltA);
    ASSERT_NE(dynamic_cast<AddDialog*>(topWindow()), nullptr);
    type("Diagonal");
    press(AltM);
    type("DIAG.EXE");
    press(AltN);
    type("D:\\DIAGONAL.ICN");
    press(AltO);
    press(Esc);
    ASSERT_EQ(topWindow()->previousWindow(), nullptr); // the desk, rebuilt
    // The first button stands at (47, 95); its picture 9 pixels in.
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            ASSERT_EQ(pixel(47 + 9 + x, 95 + 9 + y), x == y ? 4 : 8) << x << "," << y;
}

} // namespace
