#include "ui/TextField.h"

#include <algorithm>

#include "core/Capacity.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/Commands.h"

namespace {

void textStyle() {
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    Graphics::setTextJustify(LeftText, CenterText);
}

} // namespace

TextField::TextField(int x, int y, int maxChars, const std::string& text, const std::string& label,
                     int hotIndex, int hotKey) {
    maxChars_ = std::clamp(maxChars, 0, maxCapacity);
    setPosition(x, y);
    setSize(maxChars_ * 8 + 8, 20);
    setFill(SolidFill, 8);
    setBorder(3, Pressed);
    text_ = clipText(text, static_cast<std::size_t>(maxChars_));
    label_ = clipText(label, labelCapacity);
    textX_ = x + 6;
    caretX_ = x + 5;
    textY_ = y + 11;
    hotIndex_ = hotIndex;
    hotKey_ = hotKey;
}

void TextField::draw() {
    const int r = x_ + width_, b = y_ + height_;
    paintBackground();
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(15);
    Graphics::line(r, b, x_, b);
    Graphics::line(r, b, r, y_);
    Graphics::setColor(0);
    Graphics::line(x_, y_, r, y_);
    Graphics::line(x_, y_, x_, b);
    textStyle();
    Graphics::setColor(0);
    drawText(textX_, textY_, text_);
    Graphics::setColor(1);
    textStyle();
    Graphics::outTextXY(x_, y_ + 28, label_);
    if (hotIndex_ != -1) Graphics::outTextXY(x_ + hotIndex_ * 8, y_ + 30, "_");
}

int TextField::mouseButton(int down, int px, int) {
    if (down) placeCaret(px);
    return 0;
}

void TextField::mouseLeft() {}

// Every character the font can show is typed: printable ASCII and the upper
// half of the PC character set (accented letters, the German sharp s and
// the like) but for its no-break space.
int TextField::key(std::uint16_t code) {
    const int character = charOf(code);
    if ((character >= 32 && character <= 126) || (character >= 128 && character <= 254)) {
        insertCharacter(static_cast<char>(character));
        return 0;
    }
    switch (character) {
    case 0:
        return extendedKey(code);
    case KeyChar::Backspace:
        deleteLeft();
        return 0;
    case KeyChar::Tab:
    case KeyChar::Enter:
        return CmdNextField;
    default:
        return 0;
    }
}

// The caret stands on the last pixel column of the character to its left,
// which some glyphs use ("*", "_", "W"): hiding the caret writes that
// character again so that it keeps its column.
void TextField::showFocus(int on) {
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(on ? 0 : fillColour_);
    Graphics::line(caretX_, textY_ + 6, caretX_, textY_ - 8);
    const int i = caretIndex();
    if (on || i <= 0 || i > static_cast<int>(text_.size())) return;
    Graphics::setColor(0);
    textStyle();
    drawText(caretX_ - 7, textY_, text_.substr(static_cast<std::size_t>(i - 1), 1));
}

std::string TextField::text() {
    const auto end = text_.find_last_not_of(' ');
    text_.erase(end == std::string::npos ? 0 : end + 1);
    return text_;
}

// The caret keeps its place; one beyond the new end is pulled back so that it
// never stands past the last character.
void TextField::setText(const std::string& text) {
    text_ = clipText(text, static_cast<std::size_t>(maxChars_));
    const int n = static_cast<int>(text_.size());
    if (caretIndex() > n) caretX_ = textX_ - 1 + 8 * n;
}

int TextField::extendedKey(std::uint16_t code) {
    const int scan = scanOf(code);
    switch (scan) {
    case Scan::Right:
        moveCaret(1);
        return 0;
    case Scan::Left:
        moveCaret(-1);
        return 0;
    case Scan::Delete:
        deleteAtCaret();
        return 0;
    case Scan::Home:
        moveCaret(-caretIndex());
        return 0;
    case Scan::End:
        moveCaret(static_cast<int>(text_.size()) - caretIndex());
        return 0;
    case Scan::Tab:
        mouseButton(1, x_, y_);
        return CmdPreviousField;
    case Scan::Up:
        mouseButton(1, x_, y_);
        return CmdFieldUp;
    case Scan::Down:
        mouseButton(1, x_, y_);
        return CmdFieldDown;
    default:
        return scan == hotKey_ ? 1 : 0;
    }
}

void TextField::drawText(int x, int y, const std::string& s) {
    Graphics::outTextXY(x, y, s);
}

void TextField::insertCharacter(char c) {
    const int i = caretIndex();
    if (static_cast<int>(text_.size()) >= maxChars_) return;
    showFocus(0);
    const std::string tail = text_.substr(static_cast<std::size_t>(i));
    writeTail(fillColour_, tail);
    const std::string newTail = c + tail;
    writeTail(0, newTail);
    text_.replace(static_cast<std::size_t>(i), std::string::npos, newTail);
    caretX_ += 8;
    showFocus(1);
}

void TextField::deleteLeft() {
    const int i = caretIndex();
    if (i <= 0) return;
    showFocus(0);
    const std::string rest = text_.substr(static_cast<std::size_t>(i));
    caretX_ -= 8;
    writeTail(fillColour_, text_.substr(static_cast<std::size_t>(i - 1)));
    writeTail(0, rest);
    text_.erase(static_cast<std::size_t>(i - 1), 1);
    showFocus(1);
}

void TextField::deleteAtCaret() {
    const int i = caretIndex();
    if (i >= static_cast<int>(text_.size())) return;
    writeTail(fillColour_, text_.substr(static_cast<std::size_t>(i)));
    writeTail(0, text_.substr(static_cast<std::size_t>(i + 1)));
    text_.erase(static_cast<std::size_t>(i), 1);
}

// A press on the right half of a character puts the caret after it.
void TextField::placeCaret(int px) {
    showFocus(0);
    const int n = static_cast<int>(text_.size());
    const int d = px - textX_;
    int index = 0;
    if (d >= 0) {
        const int k = d / 8;
        index = k >= n ? n : (d % 8 > 4 ? k + 1 : k);
    }
    caretX_ = textX_ - 1 + 8 * index;
    showFocus(1);
}

// By `step` characters, never beyond the text's ends.
void TextField::moveCaret(int step) {
    const int i = caretIndex();
    if (step == 0 || (step > 0 && i >= static_cast<int>(text_.size())) || (step < 0 && i <= 0))
        return;
    showFocus(0);
    caretX_ += 8 * step;
    showFocus(1);
}

void TextField::writeTail(int colour, const std::string& tail) {
    Graphics::setColor(colour);
    textStyle();
    drawText(caretX_ + 1, textY_, tail);
}
