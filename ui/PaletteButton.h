#pragma once
// A colour swatch of the icon painter: a colour button that shows the
// keyboard focus as a double frame around itself when the Cursor option is on.

#include "ui/ColourButton.h"

class PaletteButton : public ColourButton {
  public:
    PaletteButton(int x, int y, int width, int height, int squareColour, int command);

    void showFocus(int on) override;
};
