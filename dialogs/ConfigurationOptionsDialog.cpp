/*
 * Builds the dialog from the current settings and, on OK, carries the screen's values back into
 * DeskState and then to the configuration file. The constructor adds the controls in a fixed
 * order, because the focus positions in the header count on it. Each command first passes through
 * keepFocusOnFields, so the field commands start from one of the three text fields. Until accept
 * runs, edits live only in the controls, which is why cancel has no settings to restore.
 */
#include "dialogs/ConfigurationOptionsDialog.h"

#include "core/Capacity.h"
#include "core/DeskConfig.h"
#include "core/DeskState.h"
#include "desk/ImageButton.h"
#include "icons/FileChooserDialog.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/CaptionButton.h"
#include "ui/ColourButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/PasswordField.h"
#include "ui/TextField.h"
#include "ui/YesNoToggle.h"

namespace {
constexpr int ToggleCaptionWidth = 13;

// The values index toggleSpecs, toggles_ and initialState alike, so a new or moved toggle has to
// change in all of them together.
enum Toggle { ArrangeIcons, Cursor, DiskAccess, StopButton, HelperButton, UsageLog };

struct ToggleSpec {
    // x is a screen column, while dy counts from the top of the dialog: with top at 90, the Cursor
    // toggle is placed at row 167.
    int x, dy;
    const char* caption;
    int hotKey;
};
constexpr ToggleSpec toggleSpecs[6] = {
    {178, 47, "Arrange Icons", Scan::AltA}, {178, 77, "Cursor", Scan::AltC},
    {178, 107, "Disk Access", Scan::AltD},  {357, 47, "STOP Button", Scan::AltS},
    {357, 77, "Helper Button", Scan::AltH}, {357, 107, "Usage Log", Scan::AltU},
};

int initialState(const DeskSettings& s, int toggle) {
    switch (toggle) {
    case ArrangeIcons:
        return s.arrangeIconsOption;
    case Cursor:
        return s.cursorMark;
    case DiskAccess:
        return s.diskAccess;
    case StopButton:
        return s.stopButton;
    case HelperButton:
        return s.helperButton;
    // UsageLog is the one toggle left for the default.
    default:
        return s.usageLog;
    }
}
} // namespace

ConfigurationOptionsDialog::ConfigurationOptionsDialog(DeskState& state) : state_(state) {
    // The dialog is 302 high, so on a screen of 350 rows it must start near the top: 25 + 302 =
    // 327 still fits, while 90 + 302 = 392 would not.
    const int top = Graphics::maxY() > 350 ? 90 : 25;
    if (!open(87, top, 465, 302, 56, SolidFill, 25, "Configuration Options")) return;
    const DeskSettings& s = state_.settings;
    // Counting from 0, the close button is control 0, the toggles are 1 to 6 and the PCX Files
    // button is 7, which puts the main title at MainTitlePosition, 8. A control inserted before
    // the fields shifts those positions.
    addControl(new ColourButton(94, top + 7, 25, 25, 1, CmdClose));
    addToggles(top);
    addControl(
        new CaptionButton(113, top + 162, 25, 25, 60, CmdPcxFiles, "PCX Files", 9, 0, Scan::AltP));
    mainTitle_ = new TextField(113, top + 197, static_cast<int>(Capacity::mainTitle),
                               state_.levelTitle[0], "Main Title", 0, Scan::AltM);
    addControl(mainTitle_);
    password_ = new PasswordField(337, top + 197, static_cast<int>(Capacity::password),
                                  s.deskPassword, "Password", 4, Scan::AltW);
    addControl(password_);
    pcxFile_ = new TextField(113, top + 242, static_cast<int>(Capacity::pcxFile), s.pcxFile,
                             "PCX File", 2, Scan::AltX);
    addControl(pcxFile_);
    // Added after the fields, so it leaves their positions as they are.
    addControl(new ImageButton(109, top + 64, "TB-4.TBI", CmdOk, Scan::AltO));
    draw();
    focusControl(MainTitlePosition);
}

void ConfigurationOptionsDialog::addToggles(int top) {
    for (int i = 0; i < 6; ++i) {
        const ToggleSpec& t = toggleSpecs[i];
        toggles_[i] = new YesNoToggle(t.x, top + t.dy, initialState(state_.settings, i), t.caption,
                                      ToggleCaptionWidth, 0, t.hotKey);
        addControl(toggles_[i]);
    }
}

void ConfigurationOptionsDialog::command(int code) {
    keepFocusOnFields();
    using D = ConfigurationOptionsDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::cancel},
                                                 {CmdOk, &D::accept},
                                                 {CmdNextField, &D::nextField},
                                                 {CmdPreviousField, &D::previousField},
                                                 {CmdPcxFiles, &D::choosePcxFile}};
    if (!routeCommand(*this, code, routes)) Dialog::command(code);
}

// The toggles are worked with the mouse or their hot keys; the keyboard
// always stays in one of the three fields.
void ConfigurationOptionsDialog::keepFocusOnFields() {
    const int focus = focusedIndex();
    if (focus >= MainTitlePosition && focus <= PcxFilePosition) return;
    moveFocus(MainTitlePosition);
}

void ConfigurationOptionsDialog::nextField() {
    // The last field is an end stop: without this test the focus would leave the fields for the
    // button added after them.
    if (focusedIndex() != PcxFilePosition) focusNext(0, 1);
}

void ConfigurationOptionsDialog::previousField() {
    if (focusedIndex() != MainTitlePosition) focusPrevious(0, 1);
}

void ConfigurationOptionsDialog::cancel() {
    state_.enteredText.clear();
    close();
}

int ConfigurationOptionsDialog::toggleState(int index) const {
    return toggles_[index]->isMarked();
}

// Only this dialog's group is taken from the screen; every other entry of
// TB.GNF is written back as it was read from the file.
void ConfigurationOptionsDialog::accept() {
    DeskState& state = state_;
    DeskSettings& s = state_.settings;
    // A true copy, since s refers to the same settings that are overwritten below; save needs the
    // old values beside the new ones.
    const DeskSettings before = state_.settings;
    const std::string title = state_.levelTitle[0];
    s.arrangeIconsOption = static_cast<std::int16_t>(toggleState(ArrangeIcons));
    s.cursorMark = static_cast<std::int16_t>(toggleState(Cursor));
    s.diskAccess = static_cast<std::int16_t>(toggleState(DiskAccess));
    s.stopButton = static_cast<std::int16_t>(toggleState(StopButton));
    s.helperButton = static_cast<std::int16_t>(toggleState(HelperButton));
    s.usageLog = static_cast<std::int16_t>(toggleState(UsageLog));
    // The texts are clipped before saving, so the desk in memory and the entry handed to the file
    // hold the same strings.
    state.levelTitle[0] = clipText(mainTitle_->text(), Capacity::mainTitle);
    s.deskPassword = clipText(password_->text(), Capacity::password);
    s.pcxFile = clipText(pcxFile_->text(), Capacity::pcxFile);
    const bool saved = DeskConfig::save(state_, before, title, [&s, &state](DeskConfig& config) {
        config.setConfigurationOptions(s.stopButton, s.helperButton, s.diskAccess, s.usageLog,
                                       s.cursorMark, s.arrangeIconsOption, state.levelTitle[0],
                                       s.deskPassword, s.pcxFile);
    });
    state.enteredText.clear();
    // The top desk window takes over the new main title the next time it draws, because of this
    // flag.
    state.deskChanged = 1;
    close();
    // Opened after close, so the message does not appear on top of a dialog that is about to go.
    if (!saved) new MessageBox("Message", DeskConfig::notSaved);
}

// The chooser hands the chosen file's full path to the focused field of
// the dialog underneath: the PCX File field.
void ConfigurationOptionsDialog::choosePcxFile() {
    moveFocus(PcxFilePosition);
    // Besides PCX files, any picture the host reads (PNG, JPEG, ...).
    new FileChooserDialog("PCX Files", ".PCX", ChooserList::pictures, ":",
                          FileChooserDialog::FullPath);
}
