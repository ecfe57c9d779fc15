/*
 * Replays Alt+H into the top window, or does nothing when there is none.
 */
#include "dialogs/AltHPasswordPrompt.h"

#include "platform/bios/KeyCodes.h"
#include "ui/WindowStack.h"

void AltHPasswordPrompt::accepted() {
    if (topWindow()) topWindow()->key(Key::AltH);
}
