#include "dialogs/AltSPasswordPrompt.h"

#include "ui/WindowStack.h"

void AltSPasswordPrompt::accepted() {
    if (topWindow()) topWindow()->key(0x1F00);
}
