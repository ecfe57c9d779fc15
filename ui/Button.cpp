/*
 * Sets up a raised panel that turns a click into a command: the press only redraws it and returns
 * 0, the release returns command_.
 */
#include "ui/Button.h"

#include "platform/graphics/Graphics.h"

Button::Button(int x, int y, int width, int height, int command) {
    setPosition(x, y);
    setSize(width, height);
    setFill(SolidFill, 8);
    setBorder(5, Raised);
    command_ = command;
}

int Button::mouseButton(int down, int, int) {
    if (down) {
        drawPressed();
        return 0;
    }
    drawReleased();
    return command_;
}
