#include "dialogs/ModifyDialog.h"

#include "core/DeskState.h"
#include "desk/DeskSession.h"
#include "deskfile/DeskPages.h"
#include "deskfile/PageChange.h"
#include "deskfile/PageFile.h"
#include "platform/dos/Dos.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/WindowStack.h"

namespace {
enum SaveResult { Saved, KeepsSubpages, NotSaved, Refused };
} // namespace

ModifyDialog::ModifyDialog(DeskSession& session, int editedIndex, Opener opener)
    : ButtonEditorDialog(session), editedIndex_(editedIndex), opener_(opener) {
    if (!openForm("View/Modify Program or Page")) return;
    buildControls();
    draw();
    focusControl(TitleIndex);
}

void ModifyDialog::buildControls() {
    PageFile page;
    // A page that cannot be read shows as an empty one.
    (void)page.read(session_.state.desk, session_.state.currentPageFile());
    ButtonEntry shown;
    if (editedIndex_ >= 0 && editedIndex_ <= page.lastIndex()) shown = page.entries()[editedIndex_];
    ownPageFile_ = shown.isPage ? shown.path : "";
    shown_ = shown;
    addForm(shown);
}

void ModifyDialog::command(int code) {
    keepFocusOnFields();
    using D = ModifyDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdOk, &D::ok}, {CmdCopy, &D::copy}};
    if (!routeCommand(*this, code, routes)) ButtonEditorDialog::command(code);
}

// After a save the chooser beneath lists the titles as they are now.
void ModifyDialog::ok() {
    switch (save()) {
    case KeepsSubpages:
        new MessageBox("Message", "Can't delete a page that contains subpages.");
        return;
    case NotSaved:
        return;
    default:
        break;
    }
    const char* message = afterward_;
    close();
    if (opener_ == Opener::Desk) {
        showDeskAfresh();
    } else if (Dialog* chooser = topWindow()) {
        chooser->rebuild();
        chooser->focusControl(1);
    }
    if (message) new MessageBox("Message", message);
}

// As the Helper menu leaves the desk when it closes: the buttons built
// again from the page, the edited one focused, the title and colours the
// desk's own.
void ModifyDialog::showDeskAfresh() {
    DeskState& state = session_.state;
    Dialog* desk = topWindow();
    if (!desk) return;
    desk->removeControls();
    desk->buildControls();
    desk->draw();
    desk->focusControl((state.currentLevel == 0 ? 4 : 2) + editedIndex_);
    state.deskChanged = 0;
}

// A page whose page holds subpages is never copied: the user is told so
// rather than that the clipboard has it.
void ModifyDialog::copy() {
    if (pageMarked() && !ownPageFile_.empty() &&
        PageFile::fileHasSubpages(session_.state.desk, ownPageFile_)) {
        new MessageBox("Message", "Pages containing subpages can't be copied.");
        return;
    }
    copyToClipboard(ownPageFile_);
}

// The page file the edited button opens when it is saved as a page button;
// made names a file created here.
// True (with a message) when the paste cannot go where the button leads.
bool ModifyDialog::pasteRefused() {
    if (pastedPageRefused()) return true;
    // The paste would replace the file the button names: say why when that
    // file is not one of this desk's pages, rather than only that it failed.
    if (!pastedPageFile_.empty() && !ownPageFile_.empty() &&
        !DeskPages::isOwnPageFile(session_.state.desk, ownPageFile_)) {
        new MessageBox("Message", DeskPages::notOwnPage);
        return true;
    }
    return false;
}

int ModifyDialog::pageFileFor(ButtonEntry& entry, std::string& made, PageChange& change) {
    if (ownPageFile_.empty()) {
        if (!createPage(made)) return NotSaved;
        change.keepNew(made);
        entry.path = made;
    } else {
        entry.path = ownPageFile_;
        if (!pastedPageFile_.empty()) change.keep(entry.path);
    }
    if (!pastedPageFile_.empty() &&
        !PageFile::copyPageFile(session_.state.desk, pastedPageFile_, entry.path)) {
        // A page that cannot go stays behind, opened by no button.
        if (!made.empty()) static_cast<void>(Dos::remove(made));
        made.clear();
        new MessageBox("Message", "The pasted page was not saved.");
        return NotSaved;
    }
    return Saved;
}

// The button is looked for in the page as it is on disk now, under the
// desk's lock: when another desk changed or removed it, nothing is saved and
// the user is told. The page file a page button gives up is deleted only
// once the page on disk no longer refers to it, and only when it is a page
// file of this desk.
int ModifyDialog::save() {
    if (!storeFields()) return NotSaved;
    ButtonEntry entry = collect();
    PageChange change(session_.state.desk, session_.state.currentPageFile(),
                      "View/Modify Program or Page");
    afterward_ = change.refusal();
    if (afterward_) return Refused;
    const int index = change.find(shown_);
    if (index < 0) {
        session_.state.deskChanged = 1; // the desk shows the page as it is now
        afterward_ = PageChange::changedElsewhere;
        return Refused;
    }
    if (entry.isPage && pasteRefused()) return NotSaved;
    if (keyClashTold(entry, change.page(), index)) return NotSaved;
    std::string made, dropped;
    if (entry.isPage) {
        const int result = pageFileFor(entry, made, change);
        if (result != Saved) return result;
    } else if (!ownPageFile_.empty()) {
        if (PageFile::fileHasSubpages(session_.state.desk, ownPageFile_)) return KeepsSubpages;
        dropped = ownPageFile_;
    }
    change.select(index);
    const bool set = change.page().setCurrent(
        entry.title, entry.path, entry.program, entry.icon, entry.password, entry.key, entry.isPage,
        entry.waitAfter, entry.askVariables, entry.isBatchFile);
    session_.state.deskChanged = 1;
    if (set && change.save()) {
        const std::string gone = PageFile::locate(session_.state.desk, dropped);
        if (!dropped.empty() && DeskPages::isOwnPageFile(session_.state.desk, gone)) {
            change.keep(gone);
            // The button is saved without it: a page that cannot go stays
            // behind, opened by no button.
            static_cast<void>(Dos::remove(DeskPages::pagePath(session_.state.desk, gone)));
        }
        return Saved;
    }
    if (!made.empty()) static_cast<void>(Dos::remove(made)); // as above: left unopened
    afterward_ = "The changes to the button were not saved.";
    return Refused;
}
