#pragma once
// Asks for a page button's own password; on OK the button is activated
// again, which checks the typed password.

#include "dialogs/PasswordPrompt.h"

class DeskButton;

class ButtonPasswordPrompt : public PasswordPrompt {
  public:
    // The button lies under the prompt, on the window beneath it.
    ButtonPasswordPrompt(DeskState& state, DeskButton* button)
        : PasswordPrompt(state), button_(button) {}

  protected:
    void accepted() override;

  private:
    DeskButton* button_;
};
