#pragma once
// A list entry that is chosen by a click: inverse while pressed, then drawn
// normally again but marked until its dialog reads and clears the mark.

#include "ui/ToggleItem.h"

class ChoiceItem : public ToggleItem {
  public:
    ChoiceItem(int x, int y, const std::string& text, int maxChars);

    int mouseButton(int down, int px, int py) override;
    int wheel(int direction) override; // a list entry: the list scrolls
};
