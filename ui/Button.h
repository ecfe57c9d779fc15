#pragma once
// A 3-D push button: pressed in while the mouse button is down over it, and
// reporting its command when the button comes up over it again.

#include "ui/Panel.h"

class Button : public Panel {
  public:
    Button(int x, int y, int width, int height, int command);

    int mouseButton(int down, int px, int py) override;

    int command() const { return command_; }

  protected:
    int command_ = 0;
};
