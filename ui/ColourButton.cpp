#include "ui/ColourButton.h"

#include "platform/graphics/Graphics.h"

namespace {

void solidLine(int colour, int x1, int y1, int x2, int y2) {
    Graphics::setColor(colour);
    Graphics::line(x1, y1, x2, y2);
}

} // namespace

ColourButton::ColourButton(int x, int y, int width, int height, int squareColour, int command)
    : Button(x, y, width, height, command) {
    squareColour_ = squareColour;
}

void ColourButton::draw() {
    Panel::draw();
    Graphics::setFillStyle(SolidFill, squareColour_);
    Graphics::bar(x_ + 7, y_ + 7, x_ + width_ - 7, y_ + height_ - 7);
}

// The left column and top row of the square turn face-coloured and a new
// column and row appear on the far side: the square seems to sink with the face.
void ColourButton::drawPressed() {
    const int r = x_ + width_, b = y_ + height_;
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    solidLine(8, x_ + 7, y_ + 7, x_ + 7, b - 7);
    solidLine(8, x_ + 7, y_ + 7, r - 7, y_ + 7);
    solidLine(squareColour_, r - 6, b - 6, r - 6, y_ + 8);
    solidLine(squareColour_, r - 6, b - 6, x_ + 8, b - 6);
    Panel::drawPressed();
}

void ColourButton::drawReleased() {
    const int r = x_ + width_, b = y_ + height_;
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    solidLine(squareColour_, x_ + 7, y_ + 7, x_ + 7, b - 7);
    solidLine(squareColour_, x_ + 7, y_ + 7, r - 7, y_ + 7);
    solidLine(8, r - 6, b - 6, r - 6, y_ + 8);
    solidLine(8, r - 6, b - 6, x_ + 8, b - 6);
    drawBorder();
}
