#include "dialogs/PasswordPrompt.h"

#include <cctype>

#include "core/Capacity.h"
#include "core/DeskState.h"
#include "ui/Commands.h"

PasswordPrompt::PasswordPrompt()
    : PromptDialog("Password", "Password", "", 10, PromptDialog::PasswordForm) {}

void PasswordPrompt::command(int code) {
    DeskState& state = deskState();
    switch (code) {
    case CmdNextField: {
        std::string stored = text();
        for (char& c : stored)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        state.enteredText = clipText(stored, Capacity::enteredText);
        close();
        accepted();
        return;
    }
    case CmdClose:
        state.enteredText.clear();
        close();
        return;
    default:
        return;
    }
}
