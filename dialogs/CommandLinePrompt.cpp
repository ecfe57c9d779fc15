/*
 * Either way out settles the flags in DeskState and closes the prompt; only OK then repeats the
 * press of the button.
 */
#include "dialogs/CommandLinePrompt.h"

#include "core/Capacity.h"
#include "core/DeskState.h"
#include "dialogs/PendingActivation.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/View.h"

CommandLinePrompt::CommandLinePrompt(DeskState& state, DeskButton* button)
    : PromptDialog("Program", "Command Line", state.enteredText, 50), state_(state),
      button_(button) {}

void CommandLinePrompt::placeCaretAtEnd() {
    View* field = focused();
    if (!field) return;
    field->mouseButton(1, field->x() + field->width(), field->y() + field->height());
}

void CommandLinePrompt::command(int code) {
    using D = CommandLinePrompt;
    static constexpr CommandRoute<D> routes[] = {{CmdNextField, &D::ok}, {CmdClose, &D::cancel}};
    routeCommand(*this, code, routes);
}

void CommandLinePrompt::ok() {
    DeskState& state = state_;
    // The clipped text and the flag must be in place before the button is activated again at the
    // end, since that press is to find them.
    state.enteredText = clipText(text(), Capacity::enteredText);
    state.commandLineEntered = 1;
    close();
    PendingActivation::repeat(button_);
}

void CommandLinePrompt::cancel() {
    DeskState& state = state_;
    state.enteredText.clear();
    // An earlier accepted password goes too, so it cannot serve a later press.
    state.passwordAccepted = 0;
    state.commandLineEntered = 0;
    close();
}
