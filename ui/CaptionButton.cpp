/*
 * Extends a colour button with a caption drawn beyond its own right edge. For its hot key it only
 * returns 1; the dialog that asked then carries out the click.
 */
#include "ui/CaptionButton.h"

#include "core/Capacity.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"

CaptionButton::CaptionButton(int x, int y, int width, int height, int squareColour, int command,
                             const std::string& caption, int captionWidth, int hotIndex, int hotKey)
    : ColourButton(x, y, width, height, squareColour, command) {
    caption_ = clipText(caption, captionCapacity);
    captionWidth_ = captionWidth;
    hotIndex_ = hotIndex;
    hotKey_ = hotKey;
}

void CaptionButton::draw() {
    ColourButton::draw();
    drawCaption();
}

void CaptionButton::drawCaption() {
    const int r = x_ + width_, b = y_ + height_;
    const int middle = y_ + height_ / 2;
    Graphics::setFillStyle(SolidFill, 15);
    // A character takes 8 pixels: a captionWidth_ of 10 gives a strip from r + 6 to r + 94, around
    // text that starts at r + 10.
    Graphics::bar(r + 6, y_, x_ + width_ + captionWidth_ * 8 + 14, b);
    Graphics::setColor(0);
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    Graphics::setTextJustify(LeftText, CenterText);
    Graphics::outTextXY(r + 10, middle + 2, caption_);
    // An index of -1 means no underline. Index 2 puts the mark at r + 26, under the third letter
    // and two pixels lower than the text.
    if (hotIndex_ != -1) Graphics::outTextXY(r + 10 + hotIndex_ * 8, middle + 4, "_");
}

// Only the Alt form answers: the plain letter (same scan code, a character
// byte) is text for whatever has the focus.
int CaptionButton::key(std::uint16_t code) {
    return charOf(code) == 0 && scanOf(code) == hotKey_ ? 1 : 0;
}
