#pragma once
// A text field holding an icon file name, with the icon shown in a framed box
// beside it. The icon is read anew each time the field is drawn, not while the
// name is being typed.

#include "ui/TextField.h"

class IconField : public TextField {
  public:
    IconField(int x, int y, int maxChars, const std::string& text, const std::string& label,
              int hotIndex, int hotKey, int iconX, int iconY);

    void draw() override;

  private:
    int iconX_ = 0, iconY_ = 0;
};
