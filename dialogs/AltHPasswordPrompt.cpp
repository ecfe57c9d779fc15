#include "dialogs/AltHPasswordPrompt.h"

#include "ui/WindowStack.h"

void AltHPasswordPrompt::accepted() {
    if (topWindow()) topWindow()->key(0x2300);
}
