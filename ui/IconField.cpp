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
    // The inside is cleared first, in the face colour of the dialogs: a file
    // that cannot be read shows an empty frame, not the icon named before.
    Graphics::setFillStyle(SolidFill, fillColour_);
    Graphics::bar(iconX_ - 4, iconY_ - 4, iconX_ + 36, iconY_ + 36);
    IconImage icon(text());
    icon.draw(iconX_, iconY_);
}
