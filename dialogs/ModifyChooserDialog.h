#pragma once
// "View/Modify": the titles of the page's buttons; choosing one opens the
// editor for that button. The list is built again after every saved edit.

#include "ui/Dialog.h"

struct DeskSession;

class ModifyChooserDialog : public Dialog {
  public:
    explicit ModifyChooserDialog(DeskSession& session);

    void buildControls() override;
    void command(int code) override;

  private:
    void nextItem();
    void previousItem();
    void chooseMarked();
    DeskSession& session_;
};
