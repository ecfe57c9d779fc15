/*
 * Lists the current page's buttons by title and opens ModifyDialog for the row that is marked. The
 * constructor opens the window, then builds, draws and focuses control 1; later codes arrive
 * through command(), which passes those without a route to Dialog. All of it rests on one order:
 * control 0 is the close box and control i + 1 is page entry i, as the focus steps and
 * chooseMarked() both assume.
 */
#include "dialogs/ModifyChooserDialog.h"

#include "core/DeskState.h"
#include "desk/DeskSession.h"
#include "deskfile/PageFile.h"
#include "dialogs/ModifyDialog.h"
#include "platform/graphics/Graphics.h"
#include "ui/ChoiceItem.h"
#include "ui/ColourButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"

ModifyChooserDialog::ModifyChooserDialog(DeskSession& session) : session_(session) {
    const bool tall = Graphics::maxY() > 350;
    if (!open(Graphics::maxX() / 2 - 108, tall ? 55 : 30, 216, tall ? 370 : 290, 56, SolidFill, 25,
              "View/Modify"))
        return;
    buildControls();
    draw();
    focusControl(1);
}

void ModifyChooserDialog::buildControls() {
    addControl(new ColourButton(x_ + 7, y_ + 7, 25, 25, 1, CmdClose));
    PageFile page;
    // A page that cannot be read shows as an empty one.
    (void)page.read(session_.state.desk, session_.state.currentPageFile());
    for (int i = 0; i <= page.lastIndex(); ++i)
        addControl(new ChoiceItem(x_ + 20, y_ + 40 + 16 * i, page.entries()[i].title, 21));
}

void ModifyChooserDialog::command(int code) {
    using D = ModifyChooserDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdNextField, &D::nextItem},
                                                 {CmdPreviousField, &D::previousItem},
                                                 {CmdChoose, &D::chooseMarked},
                                                 {CmdClose, &D::close}};
    if (!routeCommand(*this, code, routes)) Dialog::command(code);
}

// Past the last title the focus skips the close box and wraps to the first.
void ModifyChooserDialog::nextItem() {
    // With three titles the controls run from 0 to 3: from 3, two steps pass 0 and land on 1.
    focusNext(0, focusedIndex() == lastIndex() ? 2 : 1);
}

void ModifyChooserDialog::previousItem() {
    focusPrevious(0, focusedIndex() <= 1 ? 2 : 1);
}

void ModifyChooserDialog::chooseMarked() {
    DisplayList& list = controls();
    list.goFirst();
    list.goNext(); // past the close box
    // index starts at the first title, so it is also the page entry that ModifyDialog edits.
    for (int index = 0; index < list.count() - 1; ++index, list.goNext()) {
        View* item = list.currentItem();
        if (item->isMarked()) {
            // Left set, this mark would be found first when a lower row is chosen later.
            item->setMarked(0);
            new ModifyDialog(session_, index);
            return;
        }
    }
}
