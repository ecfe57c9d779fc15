/*
 * Shows the screen blanker settings as two toggles and a minutes field, and writes them back on
 * OK. The constructor fills the controls from the desk's settings; accept reads them, saves them
 * and then works out the delay in clock ticks. The minutes are clamped only after the save, so the
 * saving code is handed the text as typed.
 */
#include "dialogs/BlankerOptionsDialog.h"

#include "core/Capacity.h"
#include "core/DeskConfig.h"
#include "core/DeskState.h"
#include "core/TextFile.h"
#include "desk/ImageButton.h"
#include "platform/bios/Bios.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/ColourButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/TextField.h"
#include "ui/YesNoToggle.h"

BlankerOptionsDialog::BlankerOptionsDialog(DeskState& state) : state_(state) {
    const int top = Graphics::maxY() > 350 ? 90 : 25;
    // A window that fails to open leaves the three control pointers null.
    if (!open(222, top, 255, 170, 56, SolidFill, 25, "Screen Blanker Options")) return;
    const DeskSettings& s = state_.settings;
    addControl(new ColourButton(229, top + 7, 25, 25, 1, CmdClose));
    blanker_ = new YesNoToggle(325, top + 57, s.blankerOn, "Blanker", 7, 0, Scan::AltB);
    addControl(blanker_);
    mouse_ = new YesNoToggle(325, top + 87, s.blankerMouse, "Mouse", 7, 0, Scan::AltM);
    addControl(mouse_);
    timer_ = new TextField(325, top + 117, static_cast<int>(Capacity::blankMinutes), s.blankMinutes,
                           "Timer", 0, Scan::AltT);
    addControl(timer_);
    addControl(new ImageButton(249, top + 74, "TB-4.TBI", CmdOk, Scan::AltO));
    draw();
    // The close box is 0 and the toggles are 1 and 2, so the field is 3; a control added before it
    // would put TimerPosition out of step.
    focusControl(TimerPosition);
}

void BlankerOptionsDialog::command(int code) {
    keepFocusOnTimer();
    using D = BlankerOptionsDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::close}, {CmdOk, &D::accept}};
    if (!routeCommand(*this, code, routes)) Dialog::command(code);
}

void BlankerOptionsDialog::keepFocusOnTimer() {
    if (focusedIndex() == TimerPosition) return;
    moveFocus(TimerPosition);
}

// "75" becomes "59" and "-5" becomes "0", while "15" stays as it is and gives 15.
int BlankerOptionsDialog::clampMinutes(std::string& text) {
    const std::int32_t n = TextFile::toInt32(text);
    if (n >= 60) {
        text = "59";
        return 59;
    }
    if (n <= 0) {
        text = "0";
        return 0;
    }
    return static_cast<int>(n);
}

// TB.GNF keeps the text as typed; the running desk uses it within 0 to 59
// minutes, counted from the next pass of the main loop.
void BlankerOptionsDialog::accept() {
    // s refers into state_, so the old values must be copied before the lines below overwrite
    // them.
    const DeskSettings before = state_.settings;
    const std::string title = state_.levelTitle[0];
    DeskSettings& s = state_.settings;
    s.blankerOn = static_cast<std::int16_t>(blanker_->isMarked());
    s.blankerMouse = static_cast<std::int16_t>(mouse_->isMarked());
    s.blankMinutes = clipText(timer_->text(), Capacity::blankMinutes);
    const bool saved = DeskConfig::save(state_, before, title, [&s](DeskConfig& config) {
        config.setBlanker(s.blankerOn, s.blankerMouse, s.blankMinutes);
    });
    // Read from state_ after the save, so the delay follows the settings that stand by then.
    state_.blankDelay = clampMinutes(state_.settings.blankMinutes) *
                        static_cast<std::int32_t>(Bios::ticksPerMinute);
    close();
    if (!saved) new MessageBox("Message", DeskConfig::notSaved);
}
