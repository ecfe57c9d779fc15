#pragma once
// What the three password prompts share: on OK the typed password's stored
// form goes into enteredText and the prompt closes, then the request that
// opened it is repeated (accepted); Cancel empties enteredText and closes.

#include "ui/PromptDialog.h"

struct DeskState;

class PasswordPrompt : public PromptDialog {
  public:
    // enteredText of `state` takes the answer.
    explicit PasswordPrompt(DeskState& state);
    void command(int code) override;

  protected:
    virtual void accepted() = 0;
    DeskState& state_;

  private:
    void ok();
    void cancel();
};
