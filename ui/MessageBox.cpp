#include "ui/MessageBox.h"

#include "core/Capacity.h"
#include "platform/graphics/Graphics.h"
#include "ui/ColourButton.h"
#include "ui/Commands.h"
#include "ui/WindowStack.h"

MessageBox::MessageBox(const std::string& title, const std::string& text) {
    const std::string shown = clipText(text, textCapacity);
    const int width = static_cast<int>(shown.size()) * 8 + 30;
    const int x = 320 - width / 2;
    if (!open(x, 150, width, 75, 56, SolidFill, 25, title)) {
        deferDeletion(this);
        return;
    }
    addControl(new ColourButton(x + 7, 157, 25, 25, 1, CmdClose));
    draw();
    Graphics::setFillStyle(SolidFill, 15);
    Graphics::bar(x + 10, 190, x + width - 10, 215);
    Graphics::setColor(0);
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    Graphics::setTextJustify(CenterText, CenterText);
    Graphics::outTextXY(x + width / 2, 203, shown);
    focusControl(0);
}

void MessageBox::command(int code) {
    if (code == CmdClose) close();
}
