#include "dialogs/DeskOpener.h"

#include <utility>

#include "core/DeskFiles.h"
#include "core/DeskState.h"
#include "core/LaunchDirectory.h"
#include "core/UsageSummary.h"
#include "desk/DeskSession.h"
#include "dialogs/AltHPasswordPrompt.h"
#include "dialogs/AltSPasswordPrompt.h"
#include "dialogs/HelperDialog.h"
#include "dialogs/InformationDialog.h"
#include "dialogs/PainterPasswordPrompt.h"
#include "dialogs/UndoCommand.h"
#include "dialogs/UndoPasswordPrompt.h"
#include "dialogs/UsageDialog.h"
#include "icons/IconPainterDialog.h"
#include "platform/bios/KeyCodes.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "ui/Beep.h"
#include "ui/PasswordScramble.h"

DeskOpener::DeskOpener(DeskSession& session) : session_(session), state_(session.state) {}

// The button is one more way to the Helper menu: the desk password guards it
// as it guards Alt+H.
void DeskOpener::helperButton() {
    if (state_.settings.helperButton == 1)
        askMainPasswordThen(Key::AltH);
    else
        Beep::refuse();
}

void DeskOpener::askMainPasswordThen(std::uint16_t keyCode) {
    DeskState& state = state_;
    const std::string& stored = state_.settings.deskPassword;
    const bool isStop = scanOf(keyCode) == Scan::AltS;
    const bool isUndo = keyCode == Key::CtrlZ;
    if (stored.empty() || PasswordScramble::sameStored(stored, state.enteredText)) {
        if (isStop) leaveProgram();
        if (isUndo) {
            // The password typed for this undo opens nothing else.
            state.enteredText.clear();
            UndoCommand::run(state, UndoCommand::From::Desk);
            return;
        }
        openHelper();
        return;
    }
    state.enteredText.clear();
    if (isStop)
        new AltSPasswordPrompt(state);
    else if (isUndo)
        new UndoPasswordPrompt(state);
    else
        new AltHPasswordPrompt(state);
}

void DeskOpener::openHelper() {
    new HelperDialog(session_);
}
void DeskOpener::openInformation() {
    new InformationDialog(state_);
}
// Only reads USAGE.LOG, where this desk's launches write it.
void DeskOpener::openUsage() {
    UsageSummary summary(UsageSummary::localNow());
    // Without a log yet the window shows that nothing ran.
    static_cast<void>(summary.readLog(state_.desk));
    new UsageDialog(state_, std::move(summary));
}

// The desk password keeps users out of the painter as out of the Helper
// menu: with one set, the painter opens only once it is typed.
void DeskOpener::requestPainter() {
    const std::string& stored = state_.settings.deskPassword;
    const bool given = stored.empty() || PasswordScramble::sameStored(stored, state_.enteredText);
    // The password typed for the painter opens nothing else (its Read Icon
    // and Write Icon ask on their own).
    state_.enteredText.clear();
    if (given)
        openPainter();
    else
        new PainterPasswordPrompt(state_);
}

void DeskOpener::openPainter() {
    // The painter guards its Read Icon and Write Icon keys with the desk's own
    // password prompts, which send their key back to the painter on OK.
    DeskState& state = state_;
    auto prompter = [&state](std::uint16_t returnKey) {
        if (scanOf(returnKey) == Scan::AltS)
            new AltSPasswordPrompt(state);
        else
            new AltHPasswordPrompt(state);
    };
    new IconPainterDialog(state, session_.iconPicture, prompter, "Painter", 56, SolidFill);
}

// The wrapper runs a launch file it finds where the desk leaves it; after a
// stop there must be none.
void DeskOpener::leaveProgram() {
    LaunchDirectory::release(state_.desk);
    // Nothing more can be done on the way out: a launch file that cannot be
    // removed cannot be written over either.
    static_cast<void>(Dos::remove(DeskFiles::launchBatch));
    Dos::exit(0);
}
