/*
 * Turns clicks and wheel notches into dialog commands.
 */
#include "ui/ChoiceItem.h"

#include "ui/Commands.h"

ChoiceItem::ChoiceItem(int x, int y, const std::string& text, int maxChars)
    : ToggleItem(x, y, text, maxChars) {}

// Press and release each flip the selection, so a full click leaves it unchanged.
int ChoiceItem::mouseButton(int down, int, int) {
    flipSelection();
    if (down) return 0;
    setMarked(1);
    return CmdChoose;
}

int ChoiceItem::wheel(int direction) {
    return direction < 0 ? CmdScrollUp : CmdScrollDown;
}
