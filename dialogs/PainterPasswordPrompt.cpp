/*
 * Replays Alt+P on the window uncovered by the closed prompt.
 */
#include "dialogs/PainterPasswordPrompt.h"

#include "platform/bios/KeyCodes.h"
#include "ui/WindowStack.h"

void PainterPasswordPrompt::accepted() {
    if (topWindow()) topWindow()->key(Key::AltP);
}
