#pragma once
// The Usage window: what USAGE.LOG says at a glance, each program's time as
// a bar in the desk's colours, for all time and for the last seven days,
// with the totals. It only reads the log.

#include "core/UsageSummary.h"
#include "ui/Dialog.h"

struct DeskState;

class UsageDialog : public Dialog {
  public:
    explicit UsageDialog(DeskState& state, UsageSummary summary);
    void draw() override;
    void command(int code) override;

  private:
    // One period's heading and bars from `top`; the y below it.
    int drawPeriod(int top, const char* name, const UsageSummary::Period& period);

    UsageSummary summary_;
    int rows_ = 0; // programs shown for each period
    DeskState& state_;
};
