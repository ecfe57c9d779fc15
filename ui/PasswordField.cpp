#include "ui/PasswordField.h"

#include "platform/bios/CodePageLetters.h"
#include "platform/graphics/Graphics.h"
#include "ui/PasswordScramble.h"

PasswordField::PasswordField(int x, int y, int maxChars, const std::string& storedText,
                             const std::string& label, int hotIndex, int hotKey)
    : TextField(x, y, maxChars, PasswordScramble::unscramble(storedText), label, hotIndex, hotKey) {
}

std::string PasswordField::text() {
    TextField::text();
    text_ = CodePageLetters::upper(text_);
    work_ = PasswordScramble::scramble(text_);
    return work_;
}

void PasswordField::drawText(int x, int y, const std::string& s) {
    Graphics::outTextXY(x, y, std::string(s.size(), '*'));
}
