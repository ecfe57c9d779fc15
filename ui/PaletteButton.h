#pragma once
// A colour swatch of the icon painter: a colour button that shows the
// keyboard focus as a double frame around itself when the Cursor option is on
// (`marksFocus`, handed in by the painter that makes it).

#include "ui/ColourButton.h"

class PaletteButton : public ColourButton {
  public:
    PaletteButton(int x, int y, int width, int height, int squareColour, int command,
                  bool marksFocus);

    void showFocus(int on) override;
    bool marksFocus() const override { return marksFocus_; }

  private:
    bool marksFocus_;
};
