#include "dialogs/ModifyDialog.h"

#include "core/DeskState.h"
#include "desk/PageFile.h"
#include "platform/dos/Dos.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/WindowStack.h"

namespace {
enum SaveResult { Saved, KeepsSubpages, NotSaved };
} // namespace

ModifyDialog::ModifyDialog(int editedIndex) : editedIndex_(editedIndex) {
    if (!openForm("View/Modify Program or Page")) {
        deferDeletion(this);
        return;
    }
    buildControls();
    draw();
    focusControl(TitleIndex);
}

void ModifyDialog::buildControls() {
    PageFile page;
    page.read(currentPageFile());
    ButtonEntry shown;
    if (editedIndex_ >= 0 && editedIndex_ <= page.lastIndex()) shown = page.entries()[editedIndex_];
    ownPageFile_ = shown.isPage ? shown.path : "";
    addForm(shown);
}

void ModifyDialog::command(int code) {
    keepFocusOnFields();
    switch (code) {
    case CmdOk:
        ok();
        break;
    case CmdCopy:
        copy();
        break;
    default:
        ButtonEditorDialog::command(code);
        break;
    }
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
    close();
    if (Dialog* chooser = topWindow()) {
        chooser->rebuild();
        chooser->focusControl(1);
    }
}

// A page whose page holds subpages is never copied: the user is told so
// rather than that the clipboard has it.
void ModifyDialog::copy() {
    if (pageMarked() && !ownPageFile_.empty() && PageFile::fileHasSubpages(ownPageFile_)) {
        new MessageBox("Message", "Pages containing subpages can't be copied.");
        return;
    }
    copyToClipboard(ownPageFile_);
}

// The page file the edited button opens when it is saved as a page button;
// made names a file created here.
int ModifyDialog::pageFileFor(ButtonEntry& entry, std::string& made) {
    if (pastedPageRefused()) return NotSaved;
    if (ownPageFile_.empty()) {
        if (!createPage(made)) return NotSaved;
        entry.path = made;
    } else {
        entry.path = ownPageFile_;
    }
    if (!pastedPageFile_.empty()) PageFile::copyPageFile(pastedPageFile_, entry.path);
    return Saved;
}

// The page file a page button gives up is deleted only once the page on
// screen no longer refers to it, and only when it has a page file's name.
int ModifyDialog::save() {
    ButtonEntry entry = collect();
    std::string made, dropped;
    if (entry.isPage) {
        const int result = pageFileFor(entry, made);
        if (result != Saved) return result;
    } else if (!ownPageFile_.empty()) {
        if (PageFile::fileHasSubpages(ownPageFile_)) return KeepsSubpages;
        dropped = ownPageFile_;
    }
    PageFile page;
    page.read(currentPageFile());
    page.first();
    for (int i = 0; i < editedIndex_; ++i)
        page.next();
    const bool changed = editedIndex_ <= page.lastIndex() &&
                         page.setCurrent(entry.title, entry.path, entry.program, entry.icon,
                                         entry.password, entry.key, entry.isPage, entry.waitAfter,
                                         entry.askVariables, entry.isBatchFile) &&
                         page.write(currentPageFile());
    if (changed) {
        deskState().deskChanged = 1;
        if (!dropped.empty() && PageFile::isPageFileName(dropped)) Dos::remove(dropped);
    } else if (!made.empty()) {
        Dos::remove(made);
    }
    return Saved;
}
