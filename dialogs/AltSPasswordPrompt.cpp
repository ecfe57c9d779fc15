/*
 * Replays Alt+S into the top window, or does nothing when there is none.
 */
#include "dialogs/AltSPasswordPrompt.h"

#include "platform/bios/KeyCodes.h"
#include "ui/WindowStack.h"

void AltSPasswordPrompt::accepted() {
    if (topWindow()) topWindow()->key(Key::AltS);
}
