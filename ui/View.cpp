#include "ui/View.h"

#include "platform/graphics/Graphics.h"

View::~View() = default;

void View::paintBackground() {
    Graphics::setFillStyle(fillStyle_, fillColour_);
    Graphics::bar(x_, y_, x_ + width_, y_ + height_);
}

void View::draw() {
    paintBackground();
}

void View::setPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void View::setSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void View::setFill(int style, int colour) {
    fillStyle_ = style;
    fillColour_ = colour;
}

void View::setMarked(int flag) {
    marked_ = flag;
}

int View::contains(int px, int py) const {
    // Both edges count, as in the bar painted by paintBackground(): x 5 and width 10 take in
    // columns 5 to 15, eleven in all.
    return (px >= x_ && px <= x_ + width_ && py >= y_ && py <= y_ + height_) ? 1 : 0;
}

int View::mouseButton(int, int, int) {
    return 0;
}

void View::mouseLeft() {}

int View::key(std::uint16_t) {
    return 0;
}

int View::drag(int, int, int, int) {
    return 0;
}

void View::showFocus(int) {}

std::string View::text() {
    return std::string();
}

void View::setText(const std::string&) {}

int View::wheel(int) {
    return 0;
}
