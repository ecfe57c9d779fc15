#pragma once
// Asks for the desk password before the Helper menu; on OK it sends the same key
// again, so the desk checks the typed password and acts or asks anew.

#include "dialogs/PasswordPrompt.h"

class AltHPasswordPrompt : public PasswordPrompt {
  public:
    using PasswordPrompt::PasswordPrompt;

  protected:
    void accepted() override;
};
