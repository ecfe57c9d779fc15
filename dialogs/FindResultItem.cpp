/*
 * Draws one list line and reports a click on it. show only stores what to display and draw paints
 * it, so a caller changes the content first and repaints after; setSelected paints its frame at
 * once. The button and the icon are kept as bare pointers and must outlive their display.
 */
#include "dialogs/FindResultItem.h"

#include "core/DeskState.h"
#include "desk/DeskIndex.h"
#include "iconfile/IconImage.h"
#include "platform/graphics/Graphics.h"
#include "ui/Commands.h"

namespace {
constexpr int white = 15, black = 0, darkRed = 1, darkGrey = 7;
}

FindResultItem::FindResultItem(int x, int y, int width, int height) {
    setPosition(x, y);
    setSize(width, height);
    setFill(SolidFill, white);
}

void FindResultItem::show(const IndexedButton* button, const std::string& chain,
                          const std::string& word, IconImage* icon) {
    button_ = button;
    chain_ = chain;
    word_ = word;
    icon_ = icon;
}

std::string FindResultItem::shownChain(const std::string& chain) {
    const auto room = static_cast<std::size_t>(chainChars);
    if (chain.size() <= room) return chain;
    // A chain of 45 characters loses its first 17: two dots and the last 28 make 30.
    return ".." + chain.substr(chain.size() - (room - 2));
}

void FindResultItem::draw() {
    paintBackground();
    if (button_) {
        if (icon_) icon_->draw(x_ + 6, y_ + 4);
        Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
        Graphics::setTextJustify(LeftText, CenterText);
        Graphics::setColor(black);
        const std::string& title = button_->entry.title;
        Graphics::outTextXY(x_ + 48, y_ + 13, title);
        Graphics::setColor(darkGrey);
        // The word it was found by, after the title, as far as the line has room.
        const std::size_t room = static_cast<std::size_t>(lineChars);
        // A title of 20 leaves 30 - 20 - 3 = 7 characters for the word; a space and two brackets
        // fill up the 30. The test also keeps the unsigned subtraction from wrapping.
        if (!word_.empty() && title.size() + 2 < room)
            Graphics::outTextXY(x_ + 48 + 8 * (static_cast<int>(title.size()) + 1), y_ + 13,
                                "(" + word_.substr(0, room - title.size() - 3) + ")");
        Graphics::outTextXY(x_ + 48, y_ + 28, shownChain(chain_));
    }
    if (selected_) drawFrame(darkRed);
}

int FindResultItem::mouseButton(int down, int, int) {
    return down ? 0 : CmdPick;
}

void FindResultItem::mouseLeft() {}

// The focus of the dialog stays with its text field; the selected line is
// the dialog's to mark.
void FindResultItem::showFocus(int) {}

void FindResultItem::setSelected(bool on) {
    if (on == selected_) return;
    selected_ = on;
    // White is the fill set in the constructor, so a frame drawn in it wipes out the red one.
    drawFrame(on ? darkRed : white);
}

void FindResultItem::drawFrame(int colour) {
    Graphics::setLineStyle(SolidLine, 0, ThickWidth);
    Graphics::setColor(colour);
    Graphics::rectangle(x_ + 1, y_ + 1, x_ + width_ - 1, y_ + height_ - 1);
    // The line style outlasts this call, so the thick one is put back to normal.
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
}

int FindResultItem::wheel(int direction) {
    return direction < 0 ? CmdScrollUp : CmdScrollDown;
}
