/*
 * Places a title bar inside a window frame and paints it as fill, black outline, then text. The
 * setters only store, so a change shows at the next draw().
 */
#include "ui/TitleBar.h"

#include "core/Capacity.h"
#include "platform/graphics/Graphics.h"

namespace {
constexpr int tallBar = 50;
} // namespace

TitleBar::TitleBar(int x, int y, int width, int height, int margin, const std::string& title,
                   int barColour, int textColour)
    : textColour_(textColour) {
    setPosition(x + margin + 3, y + margin + 3);
    // The inset counts on both sides: with margin 4 and width 200 the bar starts 7 pixels in and
    // is 186 wide.
    setSize(width - 2 * margin - 6, height);
    setFill(SolidFill, barColour);
    setText(title);
}

void TitleBar::setText(const std::string& text) {
    title_ = clipText(text, titleCapacity);
}

void TitleBar::draw() {
    paintBackground();
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(0);
    Graphics::rectangle(x_, y_, x_ + width_, y_ + height_);

    Graphics::setColor(textColour_);
    Graphics::setTextJustify(CenterText, CenterText);
    // Only a height of exactly 50 gets the large font; the text offsets are fixed and do not
    // follow height_.
    if (height_ == tallBar) {
        Graphics::setTextStyle(TriplexFont, HorizontalDir, 4);
        Graphics::outTextXY(x_ + width_ / 2, y_ + 21, title_);
    } else {
        Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
        Graphics::outTextXY(x_ + width_ / 2, y_ + 14, title_);
    }
}
