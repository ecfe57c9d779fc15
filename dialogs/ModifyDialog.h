#pragma once
// "View/Modify Program or Page": the Add dialog's form filled with one button
// of the page, written back on OK. It can also turn a program button into a
// page button and back; a page that holds subpages is never deleted.

#include <string>

#include "dialogs/ButtonEditorDialog.h"

class PageChange;

class ModifyDialog : public ButtonEditorDialog {
  public:
    // Opened from the Helper's list of the page's buttons, or straight from
    // the desk (a right click on the button), which it shows afresh on OK.
    enum class Opener { Chooser, Desk };

    ModifyDialog(DeskSession& session, int editedIndex, Opener opener = Opener::Chooser);

    void buildControls() override;
    void command(int code) override;

    int editedIndex() const { return editedIndex_; }
    const std::string& ownPageFile() const { return ownPageFile_; }

  private:
    void ok();
    int save();
    void copy();
    bool pasteRefused();
    int pageFileFor(ButtonEntry& entry, std::string& made, PageChange& change);

    void showDeskAfresh();

    int editedIndex_ = 0;
    Opener opener_ = Opener::Chooser;
    std::string ownPageFile_;
    ButtonEntry shown_;               // the button as the form was filled from it
    const char* afterward_ = nullptr; // told once the dialog has gone
};
