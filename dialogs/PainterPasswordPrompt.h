#pragma once
// Asks for the desk password before the icon painter opens (Alt+P or the
// painter's toolbar button); on OK it sends Alt+P again, so the desk checks
// the typed password and opens the painter or asks anew.

#include "dialogs/PasswordPrompt.h"

class PainterPasswordPrompt : public PasswordPrompt {
  public:
    using PasswordPrompt::PasswordPrompt;

  protected:
    void accepted() override;
};
