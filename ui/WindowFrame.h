#pragma once
// The face, 3-D border and title bar of a window. A frame that covers the
// whole screen draws no border.

#include <string>

#include "ui/Panel.h"

class TitleBar;

class WindowFrame : public Panel {
  public:
    WindowFrame(int x, int y, int width, int height, int fillColour, int fillStyle, int titleHeight,
                const std::string& title, int barColour, int textColour);
    ~WindowFrame() override;

    void draw() override;

    void setTitle(const std::string& text);
    void setTitleBarColour(int colour);
    void setTitleTextColour(int colour);
    TitleBar* titleBar() const { return titleBar_; }
    int titleHeight() const { return titleHeight_; }

  private:
    int titleHeight_ = 0;
    TitleBar* titleBar_ = nullptr;
};
