#include <gtest/gtest.h>

#include <vector>

#include "platform/bios/KeyCodes.h"
#include "support/ControlScreen.h"
#include "support/StandInDesk.h"
#include "ui/Button.h"
#include "ui/Commands.h"
#include "ui/PasswordScramble.h"
#include "ui/PromptDialog.h"
#include "ui/TextField.h"
#include "ui/WindowStack.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

// A concrete prompt that only records what reaches it.
class RecordingPrompt : public PromptDialog {
  public:
    using PromptDialog::PromptDialog;
    void command(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

class PromptDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        base = new StandInDesk(true);
    }
    void TearDown() override {
        // Relies on close() changing topWindow(); otherwise this loop would not end.
        while (topWindow() && topWindow() != base)
            topWindow()->close();
        for (Dialog* d : pendingDeletion())
            delete d;
        pendingDeletion().clear();
        delete base;
        // The stack top outlives the test, so it must not keep pointing at the deleted desk.
        topWindow() = nullptr;
    }
    Dialog* base = nullptr;
};

TEST_F(PromptDialogTest, TenCharacterPromptIs172WideWithFieldAtXPlus40) {
    auto* prompt = new RecordingPrompt("Password", "Password", "", 10);
    EXPECT_EQ(prompt->width(), 172);
    // Centred across 640 pixels: (640 - 172) / 2 = 234.
    EXPECT_EQ(prompt->x(), 234);
    EXPECT_EQ(prompt->y(), 175);
    EXPECT_EQ(prompt->height(), 100);
    TextField* field = prompt->entry();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->x(), 274);
    EXPECT_EQ(field->y(), 223);
    EXPECT_EQ(field->width(), 88);
    EXPECT_EQ(prompt->focused(), field);
    EXPECT_EQ(countColour(279, 226, 279, 240, 0), 15); // caret at index 0
    EXPECT_GT(countColour(274, 247, 340, 255, 1), 10); // label under the field at y = 251
    EXPECT_EQ(pixel(249, 190), 1);                     // close box square at (241, 182)
}

TEST_F(PromptDialogTest, EnterReportsNextFieldEscAndCloseBoxReportClose) {
    auto* prompt = new RecordingPrompt("Program", "Command Line", "GAME.EXE", 50);
    for (std::uint16_t k : {std::uint16_t('x'), std::uint16_t(0x1C0D), std::uint16_t(0x011B)})
        topWindow()->key(k);
    // The prompt's x varies with its width, so the press is placed relative to it: 10 pixels into
    // the square that starts at x + 7.
    const int bx = prompt->x() + 17;
    // Dialogs take x, y and then the button state, whereas the controls take the state first.
    prompt->mouseButton(bx, 192, 1);
    prompt->mouseButton(bx, 192, 0);
    EXPECT_EQ(prompt->codes, (std::vector<int>{CmdNextField, CmdClose, CmdClose}));
    EXPECT_EQ(prompt->text(), "xGAME.EXE");
    EXPECT_EQ(topWindow(), prompt); // the base prompt itself never closes
}

TEST_F(PromptDialogTest, PasswordFormStartsFromStoredFormAndHandsOutStoredForm) {
    auto* prompt = new RecordingPrompt("Password", "Password", PasswordScramble::scramble("ABC"),
                                       10, PromptDialog::PasswordForm);
    EXPECT_EQ(prompt->entry()->rawText(), "ABC");
    // The caret starts at index 0, so three Dels remove A, B and C in turn.
    for (int i = 0; i < 3; ++i)
        topWindow()->key(Key::Del);
    for (std::uint16_t k : {'d', 'o', 'o', 'r'})
        topWindow()->key(k);
    // Lower-case input comes out as the scrambled form of upper-case DOOR.
    EXPECT_EQ(prompt->text(), PasswordScramble::scramble("DOOR"));
}

} // namespace
