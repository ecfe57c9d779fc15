#include "dialogs/RemoveDialog.h"

#include "core/DeskState.h"
#include "desk/ImageButton.h"
#include "deskfile/DeskPages.h"
#include "deskfile/PageChange.h"
#include "deskfile/PageFile.h"
#include "platform/bios/KeyCodes.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "ui/ColourButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/ToggleItem.h"
#include <algorithm>
#include <functional>

RemoveDialog::RemoveDialog(DeskState& state) : state_(state) {
    const bool tall = Graphics::maxY() > 350;
    const int x = Graphics::maxX() / 2 - 143;
    if (!open(x, tall ? 55 : 30, 286, tall ? 370 : 290, 56, SolidFill, 25,
              "Remove Program or Page"))
        return;
    // A page that cannot be read shows as an empty one.
    (void)listed_.read(state_.desk, state_.currentPageFile());
    listedLast_ = listed_.lastIndex();
    addControl(new ColourButton(x_ + 7, y_ + 7, 25, 25, 1, CmdClose));
    for (int i = 0; i <= listedLast_; ++i)
        addControl(new ToggleItem(x_ + 90, y_ + 40 + 16 * i, listed_.entries()[i].title, 21));
    addControl(new ImageButton(x_ + 20, tall ? 210 : 145, "TB-4.TBI", CmdOk, Scan::AltO));
    draw();
    focusControl(1);
}

void RemoveDialog::command(int code) {
    using D = RemoveDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdNextField, &D::nextItem},
                                                 {CmdPreviousField, &D::previousItem},
                                                 {CmdClose, &D::close},
                                                 {CmdOk, &D::ok}};
    if (!routeCommand(*this, code, routes)) Dialog::command(code);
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
    const char* message = removeSelected(selection());
    close();
    if (message) new MessageBox("Message", message);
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

// The listed buttons are looked for in the page as it is on disk now, under
// the desk's lock; when one of them is gone or changed (another desk), none
// is removed. The page file of a removed page goes only once the page
// without its button is saved.
const char* RemoveDialog::removeSelected(const std::vector<bool>& selected) {
    PageChange change(state_.desk, state_.currentPageFile(), "Remove Program or Page");
    if (const char* refused = change.refusal()) return refused;
    std::vector<int> doomed;
    bool pageKept = false;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        if (!selected[i]) continue;
        const int index = change.find(listed_.entries()[i], doomed);
        if (index < 0) {
            state_.deskChanged = 1;
            return PageChange::changedElsewhere;
        }
        const ButtonEntry& entry = change.page().entries()[index];
        if (entry.isPage == 1 && PageFile::fileHasSubpages(state_.desk, entry.path))
            pageKept = true;
        else
            doomed.push_back(index);
    }
    const char* kept = pageKept ? "Pages containing subpages were not removed." : nullptr;
    if (doomed.empty()) return kept;
    std::sort(doomed.begin(), doomed.end(), std::greater<>());
    std::vector<std::string> pageFiles;
    bool dropped = true;
    for (int index : doomed) {
        const ButtonEntry& entry = change.page().entries()[index];
        if (entry.isPage == 1) pageFiles.push_back(entry.path);
        change.select(index);
        dropped = change.page().dropCurrent() && dropped;
    }
    state_.deskChanged = 1;
    if (!dropped || !change.save()) return "The buttons were not removed.";
    for (const std::string& file : pageFiles) {
        if (!DeskPages::isOwnPageFile(state_.desk, file)) continue;
        change.keep(file);
        // The buttons are gone: a page that cannot go stays behind, opened
        // by no button.
        static_cast<void>(Dos::remove(DeskPages::pagePath(state_.desk, file)));
    }
    return kept;
}
