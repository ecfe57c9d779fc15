#pragma once
// Lets the user edit the command of a button marked Variables before it
// starts; on OK the edited command goes into enteredText and the button is
// activated again.

#include "ui/PromptDialog.h"

class DeskButton;
struct DeskState;

class CommandLinePrompt : public PromptDialog {
  public:
    // Offers state.enteredText; the answer goes back there, and the button
    // (under the prompt, on the window beneath it) is activated again.
    CommandLinePrompt(DeskState& state, DeskButton* button);
    void command(int code) override;
    // A press at the field's lower-right corner: the caret goes after the
    // last character of the offered command.
    void placeCaretAtEnd();

  private:
    void ok();
    void cancel();

    DeskState& state_;
    DeskButton* button_;
};
