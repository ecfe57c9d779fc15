#pragma once
// The Information box: the program's name and version.

#include "ui/Dialog.h"

class InformationDialog : public Dialog {
  public:
    InformationDialog();
    void draw() override;
    void command(int code) override;
};
