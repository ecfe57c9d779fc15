#pragma once
// The Information box: the program's name and version.

#include "ui/Dialog.h"

struct DeskState;

class InformationDialog : public Dialog {
  public:
    explicit InformationDialog(DeskState& state);
    void draw() override;
    void command(int code) override;

  private:
    DeskState& state_;
};
