/*
 * Passes the button to PendingActivation once the prompt is accepted.
 */
#include "dialogs/ButtonPasswordPrompt.h"

#include "dialogs/PendingActivation.h"

void ButtonPasswordPrompt::accepted() {
    PendingActivation::repeat(button_);
}
