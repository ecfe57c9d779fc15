/*
 * Sends a press and a release to one window, looked up once before the press can change the top.
 */
#include "dialogs/PendingActivation.h"

#include "desk/DeskButton.h"
#include "ui/Dialog.h"
#include "ui/WindowStack.h"

void PendingActivation::repeat(DeskButton* button) {
    Dialog* window = topWindow();
    if (!button || !window) return;
    window->mouseButton(button->x(), button->y(), 1);
    window->mouseButton(button->x(), button->y(), 0);
}
