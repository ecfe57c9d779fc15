#include "ui/PickItem.h"

#include "ui/Commands.h"

PickItem::PickItem(int x, int y, const std::string& text, int maxChars)
    : ToggleItem(x, y, text, maxChars) {}

int PickItem::mouseButton(int down, int, int) {
    flipSelection();
    return down ? 0 : CmdPick;
}

int PickItem::wheel(int direction) {
    return direction < 0 ? CmdScrollUp : CmdScrollDown;
}
