#pragma once
// Read Icon: loads an icon file, or a 32 x 32 16-colour Windows icon, into
// the painter's picture and shows it on the canvas. Reserved files (the
// desk's own toolbar pictures) are refused.

#include "icons/IconFileDialog.h"

class ReadIconDialog : public IconFileDialog {
  public:
    ReadIconDialog();

  protected:
    void confirm(const std::string& name) override;
    std::string secondExtension() const override { return ".ICO"; }
};
