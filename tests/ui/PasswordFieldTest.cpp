/*
 * Checks PasswordField by comparing its pixels with those of a plain TextField that holds
 * asterisks, and its stored text with PasswordScramble's output. rawText() gives the readable
 * password, text() the scrambled form.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/ControlScreen.h"
#include "ui/PasswordField.h"
#include "ui/PasswordScramble.h"

using controlscreen::pixel;

namespace {

std::vector<int> box() {
    std::vector<int> out;
    for (int y = 100; y <= 120; ++y)
        for (int x = 100; x <= 188; ++x)
            out.push_back(pixel(x, y));
    return out;
}

// Wipes the screen and draws at the same place, so the password field's pixels must be captured
// before this is called. The click sets the caret, 8 pixels per character: caret 3 is clicked at x
// = 130.
std::vector<int> plainFieldBox(const std::string& shown, int caret) {
    Graphics::setFillStyle(SolidFill, 0);
    Graphics::bar(0, 0, 639, 479);
    TextField plain(100, 100, 10, shown, "Password", -1, -1);
    plain.draw();
    plain.mouseButton(1, 106 + 8 * caret, 110);
    return box();
}

class PasswordFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
    }
};

TEST_F(PasswordFieldTest, ShowsOneAsteriskPerCharacterOfTheStoredPassword) {
    PasswordField field(100, 100, 10, PasswordScramble::scramble("FISH"), "Password", -1, -1);
    EXPECT_EQ(field.rawText(), "FISH");
    field.draw();
    field.showFocus(1);
    const auto shown = box();
    EXPECT_EQ(shown, plainFieldBox("****", 0));
}

TEST_F(PasswordFieldTest, TypingShowsAsterisksIncrementally) {
    PasswordField field(100, 100, 10, "", "Password", -1, -1);
    field.draw();
    field.showFocus(1);
    // Types "key", deletes the y with Backspace (0x0E08) and types it again: three asterisks,
    // caret at 3. The keys must repaint the field, as draw() is not called again.
    for (std::uint16_t k : {0x006B, 0x0065, 0x0079, 0x0E08, 0x0079})
        field.key(k);
    const auto shown = box();
    EXPECT_EQ(shown, plainFieldBox("***", 3));
}

TEST_F(PasswordFieldTest, TextIsStoredUpperCaseFormAndFieldKeepsUpperCasePlain) {
    PasswordField field(100, 100, 10, "", "Password", -1, -1);
    // The letters are raised to upper case and the two trailing blanks dropped, giving "OPEN".
    for (std::uint16_t k : {'o', 'p', 'E', 'n', ' ', ' '})
        field.key(k);
    EXPECT_EQ(field.text(), PasswordScramble::scramble("OPEN"));
    EXPECT_EQ(field.rawText(), "OPEN");
    // Asked again to show that reading rawText() leaves the stored form unchanged.
    EXPECT_EQ(field.text(), PasswordScramble::scramble("OPEN"));
}

TEST_F(PasswordFieldTest, EmptyStoredPasswordGivesEmptyField) {
    PasswordField field(100, 100, 10, "", "Password", -1, -1);
    EXPECT_EQ(field.rawText(), "");
    EXPECT_EQ(field.text(), "");
}

} // namespace
