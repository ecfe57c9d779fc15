/*
 * Runs a one-field file dialog whose outcome is left to the derived class. The constructor only
 * stores the title and extensions; start() then opens the window, adds the controls, draws them
 * and focuses the name. OK and the field's next-field command both end in confirm(), which
 * receives the text as typed.
 */
#include "icons/IconFileDialog.h"

#include "core/DiskErrorNote.h"
#include "desk/ImageButton.h"
#include "icons/FileChooserDialog.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/CaptionButton.h"
#include "ui/ColourButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/TextField.h"

namespace {
// Only the window and close box follow these; the other controls have fixed screen coordinates and
// must be moved with them.
constexpr int left = 68, top = 175;
} // namespace

IconFileDialog::IconFileDialog(const std::string& title, const std::string& secondExtension,
                               const std::string& thirdExtension)
    : title_(title), secondExtension_(secondExtension), thirdExtension_(thirdExtension) {}

void IconFileDialog::start() {
    // If the window does not open, field_ stays null, which confirmField and focusField allow for.
    if (!open(left, top, 505, 135, 56, SolidFill, 25, title_)) return;
    buildControls();
    draw();
    focusControl(NameField);
}

// The order of adding must match Position, since focus moves by index: the field, added third, is
// NameField = 2.
void IconFileDialog::buildControls() {
    addControl(new ColourButton(left + 7, top + 7, 25, 25, 1, CmdClose));
    addControl(
        new CaptionButton(140, 223, 25, 25, 60, CmdIconFiles, "Icon Files", 10, 0, Scan::AltI));
    field_ = new TextField(140, 258, nameCapacity, "", "Icon File", 5, Scan::AltF);
    addControl(field_);
    addControl(new ImageButton(79, 233, "TB-4.TBI", CmdOk, Scan::AltO));
}

void IconFileDialog::command(int code) {
    focusField();
    // The focus stays on the name: an arrow does not confirm it.
    if (code == CmdFieldUp || code == CmdFieldDown) return;
    using D = IconFileDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::close},
                                                 {CmdOk, &D::confirmField},
                                                 {CmdNextField, &D::confirmField},
                                                 {CmdIconFiles, &D::chooseIconFile}};
    if (!routeCommand(*this, code, routes)) Dialog::command(code);
}

void IconFileDialog::confirmField() {
    confirm(field_ ? field_->text() : std::string());
}

void IconFileDialog::chooseIconFile() {
    // FullPath puts directory and name into the one field; Split would send the name on to the
    // next control, OK.
    new FileChooserDialog("Icon Files", ".ICN", secondExtension_, thirdExtension_,
                          FileChooserDialog::FullPath);
}

void IconFileDialog::focusField() {
    if (field_ == nullptr || focused_ == field_) return;
    moveFocus(NameField);
}

void IconFileDialog::forgetDiskError() {
    if (diskErrors_) diskErrors_->noted = 0;
}
