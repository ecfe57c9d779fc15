/*
 * Replays Ctrl+Z on the window uncovered by the closed prompt.
 */
#include "dialogs/UndoPasswordPrompt.h"

#include "platform/bios/KeyCodes.h"
#include "ui/WindowStack.h"

void UndoPasswordPrompt::accepted() {
    if (topWindow()) topWindow()->key(Key::CtrlZ);
}
