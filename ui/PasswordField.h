#pragma once
// A text field for passwords: shows one asterisk per character, is filled from
// the stored form and hands the stored form back.

#include "ui/TextField.h"

class PasswordField : public TextField {
  public:
    PasswordField(int x, int y, int maxChars, const std::string& storedText,
                  const std::string& label, int hotIndex, int hotKey);

    // Trailing blanks removed and the field's own text upper-cased, then the
    // stored form of it.
    std::string text() override;
    void drawText(int x, int y, const std::string& s) override;

  private:
    std::string work_;
};
