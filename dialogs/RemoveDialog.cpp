#include "dialogs/RemoveDialog.h"

#include "core/DeskState.h"
#include "desk/ImageButton.h"
#include "desk/PageFile.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/ColourButton.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/ToggleItem.h"
#include "ui/WindowStack.h"

namespace {} // namespace

RemoveDialog::RemoveDialog() {
    const bool tall = Graphics::maxY() > 350;
    const int x = Graphics::maxX() / 2 - 143;
    if (!open(x, tall ? 55 : 30, 286, tall ? 370 : 290, 56, SolidFill, 25,
              "Remove Program or Page")) {
        deferDeletion(this);
        return;
    }
    PageFile page;
    page.read(currentPageFile());
    listedLast_ = page.lastIndex();
    addControl(new ColourButton(x_ + 7, y_ + 7, 25, 25, 1, CmdClose));
    for (int i = 0; i <= listedLast_; ++i)
        addControl(new ToggleItem(x_ + 90, y_ + 40 + 16 * i, page.entries()[i].title, 21));
    addControl(new ImageButton(x_ + 20, tall ? 210 : 145, "TB-4.TBI", CmdOk, Scan::AltO));
    draw();
    focusControl(1);
}

void RemoveDialog::command(int code) {
    switch (code) {
    case CmdNextField:
        nextItem();
        break;
    case CmdPreviousField:
        previousItem();
        break;
    case CmdClose:
        close();
        break;
    case CmdOk:
        ok();
        break;
    default:
        Dialog::command(code);
        break;
    }
}

// From the last title the focus jumps over OK and the close box to the first.
void RemoveDialog::nextItem() {
    focusNext(0, focusedIndex() < listedLast_ + 1 ? 1 : 3);
}

void RemoveDialog::previousItem() {
    focusPrevious(0, focusedIndex() < 2 ? 3 : 1);
}

// The message comes after the dialog has gone, over the Helper menu.
void RemoveDialog::ok() {
    const bool pageKept = removeSelected(selection());
    close();
    if (pageKept) new MessageBox("Message", "Pages containing subpages were not removed.");
}

std::vector<bool> RemoveDialog::selection() {
    std::vector<bool> selected;
    DisplayList& list = controls();
    list.goFirst();
    list.goNext(); // past the close box
    for (int i = 0; i <= listedLast_; ++i, list.goNext())
        selected.push_back(list.currentItem()->isMarked() != 0);
    return selected;
}

// Removing an entry moves the later ones down, so the cursor then already
// stands on the entry of the next item. A page file that no longer matches the
// list is left alone: the items would name other buttons.
bool RemoveDialog::removeSelected(const std::vector<bool>& selected) {
    PageFile page;
    page.read(currentPageFile());
    if (page.lastIndex() != listedLast_) return false;
    page.first();
    bool removed = false, pageKept = false;
    for (bool chosen : selected) {
        const ButtonEntry& entry = page.entries()[page.entryCursor()];
        if (!chosen) {
            page.next();
        } else if (entry.isPage == 1 && PageFile::fileHasSubpages(entry.path)) {
            pageKept = true;
            page.next();
        } else {
            removed = page.removeCurrent() || removed;
        }
    }
    if (removed && page.write(currentPageFile())) deskState().deskChanged = 1;
    return pageKept;
}
