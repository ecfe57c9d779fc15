/*
 * Paints a list entry whose look lies in two fields: marked_ picks the text colour and fillColour_
 * the background. flipSelection() switches both and redraws at once, and both a press and
 * mouseLeft() go through it. setText() only stores.
 */
#include "ui/ToggleItem.h"

#include <algorithm>

#include "core/Capacity.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/Commands.h"

ToggleItem::ToggleItem(int x, int y, const std::string& text, int maxChars) {
    setPosition(x, y);
    setSize(maxChars * 8 + 8, 16);
    setFill(SolidFill, 15);
    setMarked(0);
    // Set before setText(), which cuts to this many characters; while it is still 0 the text would
    // come out empty.
    maxChars_ = maxChars;
    setText(text);
}

void ToggleItem::draw() {
    paintBackground();
    Graphics::setColor(marked_ ? 15 : 0);
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    Graphics::setTextJustify(LeftText, CenterText);
    Graphics::outTextXY(x_ + 6, y_ + 9, text_);
}

int ToggleItem::mouseButton(int down, int, int) {
    if (down) flipSelection();
    return 0;
}

void ToggleItem::mouseLeft() {
    flipSelection();
}

int ToggleItem::key(std::uint16_t code) {
    if (code == Key::Up) return CmdPreviousField;
    if (code == Key::Down) return CmdNextField;
    return 0;
}

// The frame is erased in the colour the entry is painted in now; a chosen
// entry keeps its mark while it is drawn on white again.
void ToggleItem::showFocus(int on) {
    Graphics::setLineStyle(SolidLine, 0, ThickWidth);
    Graphics::setColor(on ? 1 : fillColour_);
    // The thick line keeps clear of the text, which starts at x_ + 6, so erasing the frame needs
    // no redraw of the entry.
    Graphics::rectangle(x_ + 2, y_ + 2, x_ + width_ - 2, y_ + height_ - 2);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
}

std::string ToggleItem::text() {
    return text_;
}

void ToggleItem::setText(const std::string& text) {
    // A negative count would turn into a huge size_t, so it is taken as no room; a count of 30 is
    // cut to textCapacity, 24.
    const auto room = static_cast<std::size_t>(std::max(maxChars_, 0));
    text_ = clipText(text, std::min(room, textCapacity));
}

void ToggleItem::flipSelection() {
    if (marked_) {
        setFill(SolidFill, 15);
        setMarked(0);
    } else {
        setFill(SolidFill, 0);
        setMarked(1);
    }
    // Fills the whole entry, so a focus frame on it is painted over too.
    draw();
}
