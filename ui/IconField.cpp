#include "ui/IconField.h"

#include "iconfile/IconImage.h"
#include "platform/graphics/Graphics.h"

IconField::IconField(int x, int y, int maxChars, const std::string& text, const std::string& label,
                     int hotIndex, int hotKey, int iconX, int iconY)
    : TextField(x, y, maxChars, text, label, hotIndex, hotKey) {
    iconX_ = iconX;
    iconY_ = iconY;
}

void IconField::draw() {
    TextField::draw();
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(7);
    Graphics::rectangle(iconX_ - 5, iconY_ - 5, iconX_ + 37, iconY_ + 37);
    // A missing file leaves the inside of the frame as it was.
    IconImage icon(text());
    icon.draw(iconX_, iconY_);
}
