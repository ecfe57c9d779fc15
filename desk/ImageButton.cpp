#include "desk/ImageButton.h"

#include "core/DeskSettings.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"

ImageButton::ImageButton(int x, int y, const std::string& imageFile, int command, int hotKey)
    : Button(x, y, 50, 50, command), image_(imageFile) {
    hotKey_ = hotKey;
}

void ImageButton::draw() {
    paintBackground();
    drawBorder();
    image_.draw(x_ + 9, y_ + 9);
}

int ImageButton::key(std::uint16_t code) {
    return charOf(code) == 0 && scanOf(code) == hotKey_ ? 1 : 0;
}

// The face-coloured lines cover the column and row the picture leaves behind.
void ImageButton::drawPressed() {
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(56);
    Graphics::line(x_ + 9, y_ + 9, x_ + 9, y_ + 41);
    Graphics::line(x_ + 9, y_ + 9, x_ + 41, y_ + 9);
    image_.draw(x_ + 10, y_ + 10);
    Panel::drawPressed();
}

void ImageButton::drawReleased() {
    image_.draw(x_ + 9, y_ + 9);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(56);
    Graphics::line(x_ + 41, y_ + 41, x_ + 41, y_ + 9);
    Graphics::line(x_ + 41, y_ + 41, x_ + 9, y_ + 41);
    Panel::drawReleased();
}

// Drawn in exclusive-or, so drawing the same mark again removes it; the marked
// flag says whether it is on the screen now.
void ImageButton::showFocus(int on) {
    const int want = on ? 1 : 0;
    if (!focusSettings_ || focusSettings_->cursorMark != 1 || want == marked_) return;
    const int r = x_ + width_, b = y_ + height_;
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(focusSettings_->cursorColor);
    Graphics::setWriteMode(XorPut);
    Graphics::rectangle(x_ - 1, y_ - 1, r + 1, b + 1);
    Graphics::rectangle(x_ - 2, y_ - 2, r + 2, b + 2);
    Graphics::setWriteMode(CopyPut);
    marked_ = want;
}
