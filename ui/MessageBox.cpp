/*
 * Shows a notice box sized to its text, with every step run in the constructor: clip, open, store
 * the text, add the close box, draw, focus.
 */
#include "ui/MessageBox.h"

#include "core/Capacity.h"
#include "platform/graphics/Graphics.h"
#include "ui/ColourButton.h"
#include "ui/Commands.h"

MessageBox::MessageBox(const std::string& title, const std::string& text) {
    const std::string shown = clipText(text, textCapacity);
    // At eight pixels a character plus 30, a full 76 characters give 638, so x is 1 and the box
    // ends at column 639.
    const int width = static_cast<int>(shown.size()) * 8 + 30;
    const int x = 320 - width / 2;
    if (!open(x, 150, width, 75, 56, SolidFill, 25, title)) return;
    text_ = shown;
    addControl(new ColourButton(x + 7, 157, 25, 25, 1, CmdClose));
    draw();
    focusControl(0);
}

void MessageBox::draw() {
    Dialog::draw();
    Graphics::setFillStyle(SolidFill, 15);
    Graphics::bar(x_ + 10, 190, x_ + width_ - 10, 215);
    Graphics::setColor(0);
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    Graphics::setTextJustify(CenterText, CenterText);
    Graphics::outTextXY(x_ + width_ / 2, 203, text_);
}

void MessageBox::command(int code) {
    if (code == CmdClose) close();
}
