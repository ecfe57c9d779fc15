#include "dialogs/AltSPasswordPrompt.h"

#include "core/DeskState.h"

void AltSPasswordPrompt::accepted() {
    if (topWindow()) topWindow()->key(0x1F00);
}
