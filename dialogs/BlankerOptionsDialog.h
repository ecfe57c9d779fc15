#pragma once
// "Screen Blanker Options": whether the screen blanks, the Mouse setting and
// the idle minutes. OK saves them in TB.GNF and DeskSettings and sets the
// idle time of the running desk; the close box changes nothing.

#include <cstdint>
#include <string>

#include "ui/Dialog.h"

class TextField;
class YesNoToggle;

struct DeskState;

class BlankerOptionsDialog : public Dialog {
  public:
    static constexpr int TimerPosition = 3;

    explicit BlankerOptionsDialog(DeskState& state);
    void command(int code) override;

    // The minutes the running desk uses for a typed text, from 0 to 59; the
    // text itself becomes "59" or "0" when it lies outside.
    static int clampMinutes(std::string& text);

  private:
    void keepFocusOnTimer();
    void accept();

    YesNoToggle* blanker_ = nullptr;
    YesNoToggle* mouse_ = nullptr;
    TextField* timer_ = nullptr;
    DeskState& state_;
};
