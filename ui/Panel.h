#pragma once
// A view with a two-pixel 3-D border, raised or pressed: every button-like
// control and every window frame.

#include "ui/View.h"

class Panel : public View {
  public:
    enum BorderState { Raised = 0, Pressed = 1 };

    void draw() override;
    void mouseLeft() override;
    void showFocus(int on) override;

    virtual void drawBorder();                        // 21
    virtual void setBorder(int width, int state);     // 22
    virtual void flipBorder();                        // 23
    virtual void drawPressed();                       // 24
    virtual void drawReleased();                      // 25
    virtual int borderState() const;                  // 26
    virtual int borderWidth() const;                  // 27

  protected:
    int borderWidth_ = 0;
    int borderState_ = Raised;
};
