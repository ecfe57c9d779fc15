#pragma once
// Asks for the desk password before an undo (Ctrl+Z on the desk); on OK it
// sends Ctrl+Z again, so the desk checks the typed password and undoes or
// asks anew.

#include "dialogs/PasswordPrompt.h"

class UndoPasswordPrompt : public PasswordPrompt {
  public:
    using PasswordPrompt::PasswordPrompt;

  protected:
    void accepted() override;
};
