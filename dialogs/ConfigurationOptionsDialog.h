#pragma once
// "Configuration Options": six features of the desk switched on or off, the
// main title, the desk password and the PCX picture behind the top page. OK
// saves them in TB.GNF and DeskSettings; the close box changes nothing.

#include <array>

#include "ui/Dialog.h"

class TextField;
class YesNoToggle;

struct DeskState;

class ConfigurationOptionsDialog : public Dialog {
  public:
    // Focus positions of the three fields, the only controls that keep the
    // keyboard.
    static constexpr int MainTitlePosition = 8;
    static constexpr int PasswordPosition = 9;
    static constexpr int PcxFilePosition = 10;
    // The PCX Files button.
    static constexpr int CmdPcxFiles = 21;

    explicit ConfigurationOptionsDialog(DeskState& state);
    void command(int code) override;

  private:
    void addToggles(int top);
    void keepFocusOnFields();
    void nextField();
    void previousField();
    void cancel();
    void accept();
    void choosePcxFile();
    int toggleState(int index) const;

    // Arrange Icons, Cursor, Disk Access, STOP Button, Helper Button, Usage Log.
    std::array<YesNoToggle*, 6> toggles_{};
    TextField* mainTitle_ = nullptr;
    TextField* password_ = nullptr;
    TextField* pcxFile_ = nullptr;
    DeskState& state_;
};
