#include "dialogs/AddDialog.h"

#include "core/DeskState.h"
#include "desk/PageFile.h"
#include "platform/dos/Dos.h"
#include "ui/Commands.h"
#include "ui/WindowStack.h"

AddDialog::AddDialog() {
    if (!openForm("Add Program or Page")) {
        deferDeletion(this);
        return;
    }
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

// The new button takes the grid place after the last button, wherever the
// others have been dragged. When no page file can be made the dialog stays
// open with what the user typed.
void AddDialog::addButton() {
    DeskState& state = deskState();
    const std::string& pageFile = currentPageFile();
    PageFile page;
    page.read(pageFile);
    const int n = page.lastIndex() + 1;
    if (n >= PageFile::capacity) {
        close();
        return;
    }
    ButtonEntry entry = collect();
    std::string subpage;
    if (entry.isPage) {
        if (pastedPageRefused() || !createPage(subpage)) return;
        if (!pastedPageFile_.empty()) PageFile::copyPageFile(pastedPageFile_, subpage);
        entry.path = subpage;
    }
    page.last();
    page.add(PageFile::gridX(n), PageFile::gridY(n), entry.title, entry.path, entry.program,
             entry.icon, entry.password, entry.key, entry.isPage, entry.waitAfter,
             entry.askVariables, entry.isBatchFile);
    if (page.write(pageFile)) {
        state.deskChanged = 1;
    } else if (!subpage.empty()) {
        Dos::remove(subpage); // no button refers to it
    }
    close();
}
