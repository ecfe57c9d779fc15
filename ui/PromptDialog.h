#pragma once
// A small window asking for one line of text or a password. It hands its
// answer on through command(), which each concrete prompt overrides: Enter or
// Tab in the field reports CmdNextField, Esc or the close box CmdClose.

#include <string>

#include "ui/Dialog.h"

class TextField;

class PromptDialog : public Dialog {
  public:
    enum Form { PlainForm, PasswordForm };

    // In the password form initialText is the stored form of the password.
    PromptDialog(const std::string& title, const std::string& label, const std::string& initialText,
                 int maxChars, Form form = PlainForm);

    void command(int code) override;

    // What the field holds; the stored upper-case form in the password form.
    std::string text();
    TextField* entry() const { return entry_; }

  protected:
    TextField* entry_ = nullptr;
};
