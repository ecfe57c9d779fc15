#include "dialogs/AddDialog.h"

#include "core/DeskState.h"
#include "desk/DeskSession.h"
#include "deskfile/DeskPages.h"
#include "deskfile/PageChange.h"
#include "deskfile/PageFile.h"
#include "platform/dos/Dos.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"

AddDialog::AddDialog(DeskSession& session) : ButtonEditorDialog(session) {
    if (!openForm("Add Program or Page")) return;
    addForm(ButtonEntry());
    draw();
    focusControl(TitleIndex);
}

void AddDialog::command(int code) {
    keepFocusOnFields();
    switch (code) {
    case CmdOk:
        addButton();
        break;
    case CmdCopy:
        copyToClipboard("");
        break;
    default:
        ButtonEditorDialog::command(code);
        break;
    }
}

// The new button takes the grid place after the last button of the page as
// it is on disk now (a button another desk added meanwhile stays), under the
// desk's lock. When no page file can be made the dialog stays open with what
// the user typed.
void AddDialog::addButton() {
    if (!storeFields()) return;
    DeskState& state = session_.state;
    const std::string& pageFile = session_.state.currentPageFile();
    PageChange change(session_.state.desk, pageFile, "Add Program or Page");
    if (change.busy()) { // the dialog stays open with what was typed, to try again
        new MessageBox("Message", DeskLock::busyMessage);
        return;
    }
    PageFile& page = change.page();
    const int n = page.lastIndex() + 1;
    // Another desk may have filled the page while this dialog was open: the
    // typed button is not saved, and the user is told so.
    if (!change.own() || n >= PageFile::capacity) {
        close();
        new MessageBox("Message", change.own() ? pageFilled : DeskPages::notOwnPage);
        return;
    }
    ButtonEntry entry = collect();
    if (entry.isPage && pastedPageRefused()) return;
    if (keyClashTold(entry, page, -1)) return;
    std::string subpage;
    if (entry.isPage) {
        if (!createPage(subpage)) return;
        change.keepNew(subpage);
        if (!pastedPageFile_.empty() &&
            !PageFile::copyPageFile(session_.state.desk, pastedPageFile_, subpage)) {
            // A page that cannot go stays behind, opened by no button.
            static_cast<void>(Dos::remove(subpage));
            new MessageBox("Message", "The pasted page was not saved.");
            return;
        }
        entry.path = subpage;
    }
    page.last();
    // The page had room a moment ago, under the lock; a refusal is told as
    // a page that filled up.
    if (!page.add(PageFile::gridX(n), PageFile::gridY(n), entry.title, entry.path, entry.program,
                  entry.icon, entry.password, entry.key, entry.isPage, entry.waitAfter,
                  entry.askVariables, entry.isBatchFile)) {
        // No button refers to it; one that cannot go stays behind unopened.
        if (!subpage.empty()) static_cast<void>(Dos::remove(subpage));
        close();
        new MessageBox("Message", pageFilled);
        return;
    }
    state.deskChanged = 1;
    const bool saved = change.save() != 0;
    // No button refers to it; one that cannot go stays behind unopened.
    if (!saved && !subpage.empty()) static_cast<void>(Dos::remove(subpage));
    close();
    if (!saved) new MessageBox("Message", "The new button was not saved.");
}
