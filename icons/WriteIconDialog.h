#pragma once
// Write Icon: saves the painter's picture as an icon file, replacing any file
// of that name without asking.

#include "icons/IconFileDialog.h"

class WriteIconDialog : public IconFileDialog {
  public:
    WriteIconDialog();

  protected:
    void confirm(const std::string& name) override;
};
