/*
 * Draws the focus frame one and two pixels outside the button, so neighbours need that much room.
 * Colour 8 hides it again, provided the surroundings have that colour.
 */
#include "ui/PaletteButton.h"

#include "core/DeskState.h"
#include "platform/graphics/Graphics.h"

PaletteButton::PaletteButton(int x, int y, int width, int height, int squareColour, int command)
    : ColourButton(x, y, width, height, squareColour, command) {}

void PaletteButton::showFocus(int on) {
    if (deskSettings().cursorMark != 1) return;
    const int r = x_ + width_, b = y_ + height_;
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(on ? 1 : 8);
    Graphics::rectangle(x_ - 1, y_ - 1, r + 1, b + 1);
    Graphics::rectangle(x_ - 2, y_ - 2, r + 2, b + 2);
}
