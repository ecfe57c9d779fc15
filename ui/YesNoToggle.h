#pragma once
// The YES/NO switch of the option dialogs: a captioned button whose face
// reads YES or NO; a click flips it. Its state is the view's marked flag.

#include "ui/CaptionButton.h"

class YesNoToggle : public CaptionButton {
  public:
    YesNoToggle(int x, int y, int initialState, const std::string& caption, int captionWidth,
                int hotIndex, int hotKey);

    void draw() override;
    int mouseButton(int down, int px, int py) override;

    void flip();
};
