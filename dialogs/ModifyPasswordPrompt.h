#pragma once
// Asks for the desk password before a right click opens a button's View/Modify
// dialog; on OK it repeats the click at the same point, so the desk checks the
// typed password and opens the dialog or asks anew.

#include "dialogs/PasswordPrompt.h"

class ModifyPasswordPrompt : public PasswordPrompt {
  public:
    ModifyPasswordPrompt(DeskState& state, int px, int py)
        : PasswordPrompt(state), px_(px), py_(py) {}

  protected:
    void accepted() override;

  private:
    int px_ = 0, py_ = 0;
};
