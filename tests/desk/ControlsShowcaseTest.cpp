// One dialog holding every kind of control, driven through the dialog's own
// key and mouse routing, and saved as a picture for the documentation.

#include <gtest/gtest.h>

#include "support/TestSession.h"

#include <cstdio>
#include <vector>

#include "core/DeskState.h"
#include "desk/DeskButton.h"
#include "desk/ImageButton.h"
#include "platform/bios/KeyCodes.h"
#include "support/ControlScreen.h"
#include "support/TestButtons.h"
#include "support/TestDesk.h"
#include "ui/Button.h"
#include "ui/CaptionButton.h"
#include "ui/ChoiceItem.h"
#include "ui/ColourButton.h"
#include "ui/Commands.h"
#include "ui/Dialog.h"
#include "ui/IconField.h"
#include "ui/PaletteButton.h"
#include "ui/PasswordField.h"
#include "ui/PasswordScramble.h"
#include "ui/PickItem.h"
#include "ui/TextField.h"
#include "ui/ToggleItem.h"
#include "ui/WindowStack.h"
#include "ui/YesNoToggle.h"

using controlscreen::pixel;

namespace {

// The directory comes from the build as a macro, so the pictures are found wherever the tests are
// started from.
constexpr const char* binDir = TOVANDEL_BIN_DIR;

// Joins the two parts without adding a separator, so a name must begin with its own slash, as
// "/TB-4.TBI" does.
std::string binFile(const char* name) {
    return std::string(binDir) + name;
}

class ShowcaseDialog : public Dialog {
  public:
    ShowcaseDialog() {
        const int x = 20, y = 20;
        open(x, y, 600, 435, 56, SolidFill, 25, "Controls");
        addControl(new ColourButton(x + 7, y + 7, 25, 25, 1, CmdClose));
        addControl(new Button(x + 20, y + 45, 50, 25, 100));
        addControl(new ColourButton(x + 85, y + 45, 25, 25, 12, 101));
        const int swatches[] = {9, 10, 11, 13, 6};
        for (int i = 0; i < 5; ++i)
            addControl(new PaletteButton(x + 130 + i * 58, y + 45, 50, 25, swatches[i],
                                         1000 + swatches[i], true));
        addControl(new CaptionButton(x + 20, y + 88, 25, 25, 12, CmdProgramFiles, "Program Files",
                                     13, 8, 33));
        addControl(
            new CaptionButton(x + 300, y + 88, 25, 25, 12, CmdIconFiles, "Icon Files", 13, 0, 23));
        toggle = new YesNoToggle(x + 20, y + 128, 1, "Disk Access", 12, 0, 32);
        addControl(toggle);
        addControl(new YesNoToggle(x + 300, y + 128, 0, "Usage Log", 12, 0, 22));
        const char* names[] = {"README.TXT", "GAMES", "TOOLS"};
        for (int i = 0; i < 3; ++i)
            addControl(new ToggleItem(x + 20, y + 172 + i * 18, names[i], 12));
        addControl(new ChoiceItem(x + 300, y + 172, "Games", 20));
        addControl(new PickItem(x + 300, y + 190, "SOLITAIR.EXE", 20));
        title = new TextField(x + 20, y + 240, 20, "Solitaire", "Button Title", 0, 48);
        addControl(title);
        addControl(new PasswordField(x + 300, y + 240, 10, PasswordScramble::scramble("secret"),
                                     "Password", 0, 25));
        addControl(new IconField(x + 20, y + 295, 50, binFile("/icons/GLOBE.ICN"), "Icon File", 0,
                                 23, x + 480, y + 291));
        addControl(new ImageButton(x + 20, y + 350, binFile("/TB-4.TBI"), CmdOk, 24));
        addControl(new ImageButton(x + 80, y + 350, binFile("/TB-1.TBI"), CmdClose, 31));
        addControl(new DeskButton(testDeskState(), testSession().launcher,
                                  programButton(x + 200, y + 345, "Calculator", "CALC.EXE",
                                                binFile("/icons/CALC.ICN"), "C")));
        draw();
        focusControl(indexOf(title));
    }
    void command(int code) override { codes.push_back(code); }

    // Position of a control in the list, without touching the focus.
    int indexOf(View* view) {
        // The search moves the list's own cursor and leaves it on the match. A view that is not in
        // the list gives -1.
        DisplayList& list = controls();
        list.goFirst();
        for (int i = 0; i <= lastIndex(); ++i, list.goNext())
            if (list.currentItem() == view) return i;
        return -1;
    }

    std::vector<int> codes;
    YesNoToggle* toggle = nullptr;
    TextField* title = nullptr;
};

class ControlsShowcaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        testDeskState().settings.textBoxColor = 63;
        testDeskState().settings.textColor = 0;
        dialog = new ShowcaseDialog;
    }
    void TearDown() override {
        delete dialog;
        topWindow() = nullptr;
        pendingDeletion().clear();
    }
    ShowcaseDialog* dialog = nullptr;
};

TEST_F(ControlsShowcaseTest, AltWithHotLetterPressesCaptionButtonFromAnywhere) {
    // The low byte 0x66 is the letter, so the focused field takes it at its caret, in front of the
    // text, and no command is sent.
    dialog->key(0x2166); // f, typed into the focused title field
    EXPECT_TRUE(dialog->codes.empty());
    EXPECT_EQ(dialog->title->rawText(), "fSolitaire");
    dialog->key(Key::AltF);
    EXPECT_EQ(dialog->codes, std::vector<int>{CmdProgramFiles});
    dialog->key(Key::AltO); // Alt+O: the OK picture
    EXPECT_EQ(dialog->codes, (std::vector<int>{CmdProgramFiles, CmdOk}));
}

TEST_F(ControlsShowcaseTest, EnterFlipsFocusedToggleAndLeavesFieldWithCaretAtStart) {
    dialog->focusControl(dialog->indexOf(dialog->toggle));
    dialog->key(Key::Enter);
    EXPECT_EQ(dialog->toggle->isMarked(), 0);
    EXPECT_EQ(dialog->codes, std::vector<int>{CmdToggled});

    dialog->focusControl(dialog->indexOf(dialog->title));
    dialog->key(Key::Right);
    // Two steps right put the caret away from the start, so the 0 expected after Enter shows a
    // real reset.
    dialog->key(Key::Right);
    dialog->key(Key::Enter);
    EXPECT_EQ(dialog->title->caretIndex(), 0);
    EXPECT_EQ(dialog->codes, (std::vector<int>{CmdToggled, CmdNextField}));
}

TEST_F(ControlsShowcaseTest, SavesPictureOfEveryControl) {
    // A selected entry, the caret at the end of the title, as a user would leave them.
    dialog->mouseButton(45, 212, 1);
    dialog->mouseButton(45, 212, 0);
    dialog->mouseButton(200, 271, 1);
    dialog->mouseButton(200, 271, 0);
    // "Solitaire" has nine characters, so a click to the right of the text puts the caret after
    // the last one.
    EXPECT_EQ(dialog->title->caretIndex(), 9);
    EXPECT_EQ(pixel(40, 210), 0); // GAMES shows selected
    const std::string png = binFile("/../controls.png");
    // Writing the picture depends on a tool outside the program, so a failure prints a note and
    // leaves the test passed.
    if (!controlscreen::saveScreenshot(png))
        std::printf("screenshot not written (ImageMagick convert missing?)\n");
}

} // namespace
