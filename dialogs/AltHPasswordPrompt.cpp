#include "dialogs/AltHPasswordPrompt.h"

#include "core/DeskState.h"

void AltHPasswordPrompt::accepted() {
    if (topWindow()) topWindow()->key(0x2300);
}
