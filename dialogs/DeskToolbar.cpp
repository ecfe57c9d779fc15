#include "dialogs/DeskToolbar.h"

#include "core/DeskSettings.h"
#include "desk/ImageButton.h"
#include "platform/bios/KeyCodes.h"
#include "ui/Commands.h"
#include "ui/Dialog.h"

namespace {
// The toolbar buttons mark their focus too: on a page without buttons the
// focus lands on the first of them, and Enter there must not surprise.
void addButton(Dialog& window, const DeskSettings& settings, int x, const char* picture,
               int command, int hotKey) {
    auto* button = new ImageButton(x, 7, picture, command, hotKey);
    button->marksFocus(settings);
    window.addControl(button);
}
} // namespace

int DeskToolbar::count() const {
    if (level_ == 0) return locked_ ? 2 : 4;
    return locked_ ? 1 : 2;
}

void DeskToolbar::addTo(Dialog& window, const DeskSettings& settings) const {
    if (level_ == 0) {
        addButton(window, settings, 7, "TB-1.TBI", CmdClose, Scan::AltS);
        if (locked_) {
            addButton(window, settings, 582, "TB-2.TBI", CmdInformation, Scan::AltI);
            return;
        }
        addButton(window, settings, 58, "TB-2.TBI", CmdInformation, Scan::AltI);
        addButton(window, settings, 531, "TB-7.TBI", CmdPainter, Scan::AltP);
        addButton(window, settings, 582, "TB-3.TBI", CmdHelper, Scan::AltH);
        return;
    }
    addButton(window, settings, 7, "TB-8.TBI", CmdClose, Scan::AltS);
    if (!locked_) addButton(window, settings, 582, "TB-3.TBI", CmdHelper, Scan::AltH);
}
