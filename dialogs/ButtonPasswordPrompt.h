#pragma once
// Asks for a page button's own password; on OK the button is activated
// again, which checks the typed password.

#include "dialogs/PasswordPrompt.h"

class ButtonPasswordPrompt : public PasswordPrompt {
  public:
    using PasswordPrompt::PasswordPrompt;

  protected:
    void accepted() override;
};
