/*
 * Builds a centred prompt whose width follows the field's capacity, with the field type chosen by
 * form.
 */
#include "ui/PromptDialog.h"

#include <algorithm>

#include "platform/graphics/Graphics.h"
#include "ui/ColourButton.h"
#include "ui/Commands.h"
#include "ui/PasswordField.h"
#include "ui/TextField.h"

PromptDialog::PromptDialog(const std::string& title, const std::string& label,
                           const std::string& initialText, int maxChars, Form form) {
    // Clamped here as in the field itself, so that window and field agree: 59 characters give a
    // window 564 wide at x 38 and a field 480 wide.
    maxChars = std::clamp(maxChars, 0, TextField::maxCapacity);
    const int width = maxChars * 8 + 92;
    const int x = 320 - width / 2;
    if (!open(x, 175, width, 100, 56, SolidFill, 25, title)) return;
    addControl(new ColourButton(x + 7, 182, 25, 25, 1, CmdClose));
    if (form == PasswordForm)
        entry_ = new PasswordField(x + 40, 223, maxChars, initialText, label, -1, -1);
    else
        entry_ = new TextField(x + 40, 223, maxChars, initialText, label, -1, -1);
    addControl(entry_);
    draw();
    focusControl(1);
}

void PromptDialog::command(int) {}

std::string PromptDialog::text() {
    // Null when open() failed, as the constructor then returned before making the field.
    return entry_ ? entry_->text() : std::string();
}
