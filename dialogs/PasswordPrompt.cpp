#include "dialogs/PasswordPrompt.h"

#include "core/Capacity.h"
#include "core/DeskState.h"
#include "platform/bios/CodePageLetters.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"

PasswordPrompt::PasswordPrompt()
    : PromptDialog("Password", "Password", "", 10, PromptDialog::PasswordForm) {}

void PasswordPrompt::command(int code) {
    using D = PasswordPrompt;
    static constexpr CommandRoute<D> routes[] = {{CmdNextField, &D::ok}, {CmdClose, &D::cancel}};
    routeCommand(*this, code, routes);
}

void PasswordPrompt::ok() {
    const std::string stored = CodePageLetters::upper(text());
    deskState().enteredText = clipText(stored, Capacity::enteredText);
    close();
    accepted();
}

void PasswordPrompt::cancel() {
    deskState().enteredText.clear();
    close();
}
