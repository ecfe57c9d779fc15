#include "dialogs/UndoCommand.h"

#include "core/DeskConfig.h"
#include "core/DeskFiles.h"
#include "core/DeskState.h"
#include "core/DeskUndo.h"
#include "deskfile/PageFile.h"
#include "dialogs/DeskWindow.h"
#include "platform/dos/Dos.h"
#include "ui/MessageBox.h"
#include "ui/WindowStack.h"

#include <string>

namespace {

std::string ownName(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A level is still there while the page beneath it holds a page button
// that opens it.
int deepestLevelLeft(const DeskState& state) {
    for (int level = 1; level <= state.currentLevel; ++level) {
        PageFile parent;
        // A page that cannot be read shows as an empty one.
        (void)parent.read(state.desk, state.levelPageFile[level - 1]);
        bool found = false;
        for (int i = 0; i <= parent.lastIndex() && !found; ++i) {
            const ButtonEntry& e = parent.entries()[i];
            found = e.isPage == 1 && e.path == state.levelPageFile[level];
        }
        if (!found) return level - 1;
    }
    return state.currentLevel;
}

// Closes every window above the desk window of that level (the Helper menu
// included) and builds that one afresh from its page.
void showLevel(DeskState& state, int level) {
    for (Dialog* top = topWindow(); top;) {
        auto* desk = dynamic_cast<DeskWindow*>(top);
        if (desk && desk->level() <= level) break;
        if (desk) state.currentLevel = static_cast<std::int16_t>(desk->level() - 1);
        // The Helper menu closed here asks for the desk password again next
        // time, as when it closes itself.
        if (!desk) state.enteredText.clear();
        top->close();
        if (topWindow() == top) break; // a window that would not close
        top = topWindow();
    }
    auto* desk = dynamic_cast<DeskWindow*>(topWindow());
    if (!desk) return;
    desk->removeControls();
    desk->buildControls();
    desk->draw();
    desk->focusControl(desk->toolbarCount());
    // The top page shows options put back when it is drawn again.
    if (desk->level() == 0) state.deskChanged = 0;
}

} // namespace

void UndoCommand::run(DeskState& state, From from) {
    const std::string shownPage = state.levelPageFile[state.currentLevel];
    const DeskUndo::Outcome outcome = DeskUndo::undoLast(state.desk);
    if (outcome.result != DeskUndo::Result::Undone) {
        // Another desk's change is what the desk shows then, as after any
        // change refused for it.
        if (outcome.result == DeskUndo::Result::ChangedElsewhere) {
            state.deskChanged = 1;
            if (from == From::Desk) showLevel(state, deepestLevelLeft(state));
        }
        new MessageBox("Message", DeskUndo::messageOf(outcome.result));
        return;
    }
    if (outcome.optionsChanged) {
        // TB.GNF as it is now; none at all is the defaults, as at a start.
        DeskConfig config;
        (void)config.read(state.desk.file(DeskFiles::options));
        state.settings = config.settings();
        state.levelTitle[0] = config.mainTitle();
    }
    state.deskChanged = 1;
    const int level = deepestLevelLeft(state);
    const bool pageGone = level < state.currentLevel;
    // Under the Helper menu the desk is built again when the menu closes,
    // as after any change made from it.
    if (from == From::Desk || pageGone) showLevel(state, level);
    const bool seen = from == From::Desk && !pageGone && !outcome.optionsChanged &&
                      outcome.names.count(DeskUndo::upperCase(ownName(shownPage))) != 0;
    if (!seen) new MessageBox("Message", "Undone: " + outcome.label + ".");
}
