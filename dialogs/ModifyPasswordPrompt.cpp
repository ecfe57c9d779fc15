/*
 * Replays the right click on the window uncovered by the closed prompt.
 */
#include "dialogs/ModifyPasswordPrompt.h"

#include "ui/Dialog.h"
#include "ui/WindowStack.h"

void ModifyPasswordPrompt::accepted() {
    if (topWindow()) topWindow()->secondaryClick(px_, py_);
}
