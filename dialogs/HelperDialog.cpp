/*
 * Shows a menu whose entries depend on the level: the options appear on the top level alone. A
 * button's code arrives in command, which closes the menu, runs the undo or passes the code to
 * openEntry. state.deskChanged ties the menu to the desk: if it is set at closing, the window
 * beneath gets its controls built again and the flag is cleared.
 */
#include "dialogs/HelperDialog.h"

#include "core/DeskState.h"
#include "desk/DeskSession.h"
#include "deskfile/PageFile.h"
#include "dialogs/AddDialog.h"
#include "dialogs/BlankerOptionsDialog.h"
#include "dialogs/ColorOptionsDialog.h"
#include "dialogs/ConfigurationOptionsDialog.h"
#include "dialogs/ModifyChooserDialog.h"
#include "dialogs/RemoveDialog.h"
#include "dialogs/UndoCommand.h"
#include "platform/graphics/Graphics.h"
#include "ui/CaptionButton.h"
#include "ui/ColourButton.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/WindowStack.h"

namespace {
struct Entry {
    int dy;
    int command;
    const char* caption;
    int hotIndex;
    int hotKey;
};
// Entries stand 30 apart and the buttons are 25 high, so the last one here ends at 127 and the
// separator at 134 runs clear of the next entry at 141.
constexpr Entry pageEntries[] = {
    {42, CmdAdd, "Add Program or Page", 0, 30},
    {72, CmdRemove, "Remove Program or Page", 0, 19},
    {102, CmdViewModify, "View/Modify Program or Page", 0, 47},
};
// Undo comes last, below a line of its own, so every other entry keeps its
// place and its key.
constexpr Entry undoEntry = {141, CmdUndo, "Undo Last Change", 0, 22};
// Differs from undoEntry only in its place, as the options take 141 on the top level; a change to
// the one belongs in the other too.
constexpr Entry topUndoEntry = {240, CmdUndo, "Undo Last Change", 0, 22};
constexpr Entry optionEntries[] = {
    {141, CmdConfiguration, "Configuration Options", 0, 46},
    {171, CmdColors, "Color Options", 2, 38},
    {201, CmdBlanker, "Screen Blanker Options", 0, 31},
};
} // namespace

HelperDialog::HelperDialog(DeskSession& session) : session_(session) {
    const bool top = session_.state.currentLevel == 0;
    const bool vga = Graphics::maxY() > 350;
    // With maxY at 349 the top level's window runs from 50 to 50 + 290 = 340 and still fits.
    const int y = top ? (vga ? 115 : 50) : (vga ? 165 : 100);
    if (!open(162, y, 315, top ? 290 : 191, 56, 1, 25, "Helper")) return;
    addControl(new ColourButton(x_ + 7, y_ + 7, 25, 25, 1, CmdClose));
    auto add = [this](const Entry& e) {
        addControl(new CaptionButton(x_ + 25, y_ + e.dy, 25, 25, 60, e.command, e.caption, 28,
                                     e.hotIndex, e.hotKey));
    };
    for (const Entry& e : pageEntries)
        add(e);
    if (top)
        for (const Entry& e : optionEntries)
            add(e);
    add(top ? topUndoEntry : undoEntry);
    draw();
    focusControl(1);
}

void HelperDialog::draw() {
    Dialog::draw();
    // This test must agree with the constructor's, or the second line would not match the entries
    // shown.
    const bool top = session_.state.currentLevel == 0;
    Graphics::setColor(7);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::line(x_ + 6, y_ + 134, x_ + 309, y_ + 134);
    if (top) Graphics::line(x_ + 6, y_ + 233, x_ + 309, y_ + 233);
}

void HelperDialog::command(int code) {
    if (code == CmdClose) {
        closeAndRefreshDesk();
        return;
    }
    if (code == CmdUndo) {
        UndoCommand::run(session_.state, UndoCommand::From::HelperMenu);
        return;
    }
    openEntry(code);
}

void HelperDialog::closeAndRefreshDesk() {
    // Taken before close(), so that the steps after it work through this reference and no longer
    // through the dialog.
    DeskState& state = session_.state;
    state.enteredText.clear();
    close();
    if (!state.deskChanged) return;
    // Asked for only after close(), when the menu no longer lies on top of the desk window.
    Dialog* desk = topWindow();
    desk->removeControls();
    desk->buildControls();
    desk->draw();
    desk->focusControl(state.currentLevel == 0 ? 4 : 2);
    state.deskChanged = 0;
}

void HelperDialog::openEntry(int code) {
    const DeskState& state = session_.state;
    PageFile page;
    // A page that cannot be read shows as an empty one.
    (void)page.read(state.desk, state.currentPageFile());
    const int last = page.lastIndex();
    switch (code) {
    case CmdAdd:
        // last is an index, not a count: with a capacity of 10, a last of 8 means nine entries and
        // room for one more, while 9 means full.
        if (last < state.pageCapacity - 1)
            new AddDialog(session_);
        else
            new MessageBox("Message", "This page is full.");
        return;
    case CmdRemove:
        if (last < 0)
            new MessageBox("Message", "This page is empty.");
        else
            new RemoveDialog(session_.state);
        return;
    case CmdViewModify:
        if (last < 0)
            new MessageBox("Message", "This page is empty.");
        else
            new ModifyChooserDialog(session_);
        return;
    case CmdConfiguration:
        new ConfigurationOptionsDialog(session_.state);
        return;
    case CmdColors:
        new ColorOptionsDialog(session_.state);
        return;
    case CmdBlanker:
        new BlankerOptionsDialog(session_.state);
        return;
    default:
        return;
    }
}
