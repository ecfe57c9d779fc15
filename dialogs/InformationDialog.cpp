#include "dialogs/InformationDialog.h"

#include <string>

#include "core/DeskState.h"
#include "desk/ImageButton.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/Commands.h"

namespace {
constexpr int Width = 324, Height = 254;
constexpr const char* ProductName = "Tovandel";
} // namespace

InformationDialog::InformationDialog(DeskState& state) : state_(state) {
    const int y = Graphics::maxY() > 350 ? 80 : 45;
    if (!open(156, y, Width, Height, 56, 1, 50, "Information")) return;
    addControl(new ImageButton(x_ + 7, y_ + 7, "TB-1.TBI", CmdClose, Scan::AltS));
    draw();
    focusControl(0);
}

void InformationDialog::draw() {
    Dialog::draw();
    Graphics::setFillStyle(SolidFill, 63);
    Graphics::bar(x_ + 10, y_ + 62, x_ + Width - 10, y_ + Height - 10);

    // The version line opens with the product name; the trade mark stands
    // right after the name, and the rest of the line follows the mark.
    std::string rest = " Version 1.0";
    if (!state_.lockedMode.empty()) rest += "." + state_.lockedMode;
    Graphics::setColor(56);
    Graphics::setTextStyle(SmallFont, HorizontalDir, 2);
    const int nameWidth = Graphics::textWidth(ProductName);
    const int markWidth = Graphics::textWidth("TM");
    const int left = x_ + Width / 2 - (nameWidth + markWidth + Graphics::textWidth(rest)) / 2;
    Graphics::setTextJustify(LeftText, TopText);
    Graphics::outTextXY(left, y_ + 69, ProductName);
    Graphics::outTextXY(left + nameWidth + markWidth, y_ + 69, rest);
    Graphics::setTextJustify(CenterText, TopText);
    Graphics::outTextXY(left + nameWidth + markWidth / 2, y_ + 69, "TM");
    Graphics::outTextXY(x_ + Width / 2, y_ + 99, "Graphical menu shell");
    // Find is the one key no button of the desk shows.
    Graphics::outTextXY(x_ + Width / 2, y_ + 139, "F3 or Ctrl+F: Find a button on any page");
}

void InformationDialog::command(int code) {
    if (code == CmdClose) close();
}
