/*
 * Paints a window's face, then its border, then the title bar on top. The bar is a separate view
 * that the frame creates and deletes; the title setters pass through to it and show at the next
 * draw().
 */
#include "ui/WindowFrame.h"

#include "platform/graphics/Graphics.h"
#include "ui/TitleBar.h"

namespace {
constexpr int frameBorder = 4;
constexpr int titleMargin = 4;
} // namespace

WindowFrame::WindowFrame(int x, int y, int width, int height, int fillColour, int fillStyle,
                         int titleHeight, const std::string& title, int barColour, int textColour)
    : titleHeight_(titleHeight) {
    setPosition(x, y);
    setSize(width, height);
    setFill(fillStyle, fillColour);
    setBorder(frameBorder, Raised);
    // The bar takes its place from these arguments once; a later setPosition() or setSize() on the
    // frame does not move it.
    titleBar_ = new TitleBar(x, y, width, titleHeight, titleMargin, title, barColour, textColour);
}

WindowFrame::~WindowFrame() {
    delete titleBar_;
}

void WindowFrame::draw() {
    paintBackground();
    // The far edge is inclusive, so a width of maxX() starting at 0 already reaches the last
    // column.
    const bool fullScreen = width_ >= Graphics::maxX() && height_ >= Graphics::maxY();
    if (!fullScreen) drawBorder();
    titleBar_->draw();
}

void WindowFrame::setTitle(const std::string& text) {
    titleBar_->setText(text);
}

void WindowFrame::setTitleBarColour(int colour) {
    titleBar_->setFill(SolidFill, colour);
}

void WindowFrame::setTitleTextColour(int colour) {
    titleBar_->setTextColour(colour);
}
