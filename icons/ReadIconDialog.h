#pragma once
// Read Icon: loads an icon file, a Windows icon or a picture of any type the
// host reads (converted to 32 x 32 in the desk's colours) into the painter's
// picture and shows it on the canvas. Reserved files (the
// desk's own toolbar pictures) are refused.

#include "icons/IconFileDialog.h"

class ReadIconDialog : public IconFileDialog {
  public:
    ReadIconDialog();

  protected:
    void confirm(const std::string& name) override;
};
