#pragma once
// "Add Program or Page": adds one button to the page on screen, after its last
// button. A page button gets a new page file of its own, filled with a copy of
// the pasted page when a page button was pasted.

#include "dialogs/ButtonEditorDialog.h"

class AddDialog : public ButtonEditorDialog {
  public:
    // Said when the page filled up (another desk added to it) while the
    // dialog was open.
    static constexpr const char* pageFilled = "This page is full: the new button was not saved.";
    explicit AddDialog(DeskSession& session);

    void command(int code) override;

  private:
    void addButton();
};
