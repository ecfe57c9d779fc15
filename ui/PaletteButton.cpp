#include "ui/PaletteButton.h"

#include "platform/graphics/Graphics.h"

PaletteButton::PaletteButton(int x, int y, int width, int height, int squareColour, int command,
                             bool marksFocus)
    : ColourButton(x, y, width, height, squareColour, command), marksFocus_(marksFocus) {}

void PaletteButton::showFocus(int on) {
    if (!marksFocus_) return;
    const int r = x_ + width_, b = y_ + height_;
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(on ? 1 : 8);
    Graphics::rectangle(x_ - 1, y_ - 1, r + 1, b + 1);
    Graphics::rectangle(x_ - 2, y_ - 2, r + 2, b + 2);
}
