#pragma once
// A list entry that reports a pick on release and keeps no mark (the file
// chooser's names).

#include "ui/ToggleItem.h"

class PickItem : public ToggleItem {
  public:
    PickItem(int x, int y, const std::string& text, int maxChars);

    int mouseButton(int down, int px, int py) override;
    int wheel(int direction) override; // a list entry: the list scrolls
};
