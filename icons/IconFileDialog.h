#pragma once
// What Read Icon and Write Icon share: a small window over the painter with a
// close box, an "Icon Files" button that opens the file chooser, the "Icon
// File" field and OK. Whatever command arrives, the focus goes back to the
// field first, so a name picked in the chooser lands there.

#include <string>

#include "ui/Commands.h"
#include "ui/Dialog.h"

class TextField;

class IconFileDialog : public Dialog {
  public:
    enum Position { CloseBox = 0, FilesButton = 1, NameField = 2, OkButton = 3 };
    static constexpr int CmdIconFiles = 21;
    static constexpr int nameCapacity = 50;

    void buildControls() override;
    void command(int code) override;

    TextField* nameField() const { return field_; }

  protected:
    // The chooser offers .ICN files and those of the second and third
    // extensions (":" for none).
    IconFileDialog(const std::string& title, const std::string& secondExtension,
                   const std::string& thirdExtension = ":");
    // Opens the dialog; done in the concrete constructor, once its own
    // operations are in place.
    void start();

    // Acts on the typed name (OK or Enter in the field).
    virtual void confirm(const std::string& name) = 0;

    // Disk errors have been answered with our own message.
    void forgetDiskError();

  private:
    void focusField();
    void confirmField();
    void chooseIconFile();

    std::string title_;
    std::string secondExtension_, thirdExtension_;
    TextField* field_ = nullptr;
};
