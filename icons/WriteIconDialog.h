#pragma once
// Write Icon: saves the painter's picture as an icon file, replacing any file
// of that name without asking.

#include "iconfile/IconPixels.h"
#include "icons/IconFileDialog.h"

class WriteIconDialog : public IconFileDialog {
  public:
    // Saves `picture`, which outlives the dialog.
    explicit WriteIconDialog(const IconPixels& picture);

  protected:
    void confirm(const std::string& name) override;

  private:
    const IconPixels& picture_;
};
