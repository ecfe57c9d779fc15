#pragma once
// A push button with a coloured square inset 7 pixels into its face. Pressing
// moves the square one pixel right and down together with the border.

#include "ui/Button.h"

class ColourButton : public Button {
  public:
    ColourButton(int x, int y, int width, int height, int squareColour, int command);

    void draw() override;
    void drawPressed() override;
    void drawReleased() override;

    int squareColour() const { return squareColour_; }

  protected:
    int squareColour_ = 0;
};
