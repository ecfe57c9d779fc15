#pragma once
// The Helper menu: the door to every dialog that changes the desk. It stays
// open under the dialog it started and, when closed, makes the desk window
// show whatever those dialogs changed.

#include "ui/Dialog.h"

struct DeskSession;

class HelperDialog : public Dialog {
  public:
    explicit HelperDialog(DeskSession& session);
    void draw() override;
    void command(int code) override;

  private:
    void closeAndRefreshDesk();
    void openEntry(int code);
    DeskSession& session_;
};
