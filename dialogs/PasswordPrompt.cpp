/*
 * Keeps the typed password in the desk state, or clears it on cancel, and lets the derived prompt
 * repeat its request.
 */
#include "dialogs/PasswordPrompt.h"

#include "core/Capacity.h"
#include "core/DeskState.h"
#include "platform/bios/CodePageLetters.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"

PasswordPrompt::PasswordPrompt(DeskState& state)
    : PromptDialog("Password", "Password", "", 10, PromptDialog::PasswordForm), state_(state) {}

void PasswordPrompt::command(int code) {
    using D = PasswordPrompt;
    static constexpr CommandRoute<D> routes[] = {{CmdNextField, &D::ok}, {CmdClose, &D::cancel}};
    routeCommand(*this, code, routes);
}

void PasswordPrompt::ok() {
    const std::string stored = CodePageLetters::upper(text());
    state_.enteredText = clipText(stored, Capacity::enteredText);
    // Closing comes before accepted(), because the derived prompts send their request to
    // topWindow(), which must no longer be this one.
    close();
    accepted();
}

void PasswordPrompt::cancel() {
    state_.enteredText.clear();
    close();
}
