#include "dialogs/CommandLinePrompt.h"

#include "core/Capacity.h"
#include "core/DeskState.h"
#include "dialogs/PendingActivation.h"
#include "ui/Commands.h"
#include "ui/View.h"

CommandLinePrompt::CommandLinePrompt()
    : PromptDialog("Program", "Command Line", deskState().enteredText, 50) {}

void CommandLinePrompt::placeCaretAtEnd() {
    View* field = focused();
    if (!field) return;
    field->mouseButton(1, field->x() + field->width(), field->y() + field->height());
}

void CommandLinePrompt::command(int code) {
    DeskState& state = deskState();
    switch (code) {
    case CmdNextField:
        state.enteredText = clipText(text(), Capacity::enteredText);
        state.commandLineEntered = 1;
        close();
        PendingActivation::repeat();
        return;
    case CmdClose:
        state.enteredText.clear();
        state.passwordAccepted = 0;
        state.commandLineEntered = 0;
        close();
        return;
    default:
        return;
    }
}
