#include "ui/Panel.h"

#include "platform/graphics/Graphics.h"

namespace {
constexpr int black = 0;
constexpr int darkGrey = 7;
constexpr int white = 15;

void solidLines(int colour) {
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(colour);
}
} // namespace

void Panel::draw() {
    paintBackground();
    drawBorder();
}

void Panel::mouseLeft() {
    drawReleased();
}

void Panel::showFocus(int) {}

// Two rings of light and shadow inside a black outline. The shadow goes on
// first so that the two corners where light and shadow meet show the light.
void Panel::drawBorder() {
    const int r = x_ + width_;
    const int b = y_ + height_;
    const bool pressed = borderState_ == Pressed;
    const int lower = pressed ? white : darkGrey;
    const int upper = pressed ? darkGrey : white;

    solidLines(lower);
    Graphics::line(r - 1, b - 1, x_ + 1, b - 1);
    Graphics::line(r - 1, b - 1, r - 1, y_ + 1);
    Graphics::line(r - 2, b - 2, x_ + 2, b - 2);
    Graphics::line(r - 2, b - 2, r - 2, y_ + 2);

    solidLines(upper);
    Graphics::line(x_ + 1, y_ + 1, r - 1, y_ + 1);
    Graphics::line(x_ + 1, y_ + 1, x_ + 1, b - 1);
    Graphics::line(x_ + 2, y_ + 2, r - 2, y_ + 2);
    Graphics::line(x_ + 2, y_ + 2, x_ + 2, b - 2);

    Graphics::setColor(black);
    Graphics::rectangle(x_, y_, r, b);
}

void Panel::setBorder(int width, int state) {
    borderWidth_ = width;
    borderState_ = state;
}

void Panel::flipBorder() {
    borderState_ = borderState_ == Pressed ? Raised : Pressed;
    drawBorder();
}

// Only the outer ring changes: shadow on the top and left, black on the
// bottom and right, while the inner ring keeps its colours.
void Panel::drawPressed() {
    const int r = x_ + width_;
    const int b = y_ + height_;
    solidLines(darkGrey);
    Graphics::line(x_ + 1, y_ + 1, x_ + 1, b - 1);
    Graphics::line(x_ + 1, y_ + 1, r - 1, y_ + 1);
    solidLines(black);
    Graphics::line(r - 1, b - 1, r - 1, y_ + 1);
    Graphics::line(r - 1, b - 1, x_ + 1, b - 1);
}

void Panel::drawReleased() {
    drawBorder();
}

int Panel::borderState() const {
    return borderState_;
}

int Panel::borderWidth() const {
    return borderWidth_;
}
