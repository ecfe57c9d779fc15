#pragma once
// Read Icon: loads an icon file, a Windows icon or a picture of any type the
// host reads (converted to 32 x 32 in the desk's colours) into the painter's
// picture and shows it on the canvas. Reserved files (the
// desk's own toolbar pictures) are refused.

#include "iconfile/IconPixels.h"
#include "icons/IconFileDialog.h"

class IconCanvas;

class ReadIconDialog : public IconFileDialog {
  public:
    // Reads into `picture` and shows it on `canvas` (null: nowhere), which
    // both outlive the dialog.
    ReadIconDialog(IconPixels& picture, IconCanvas* canvas);

  protected:
    void confirm(const std::string& name) override;

  private:
    IconPixels& picture_;
    IconCanvas* canvas_;
};
