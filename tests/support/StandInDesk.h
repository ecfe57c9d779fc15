#pragma once
// A full-screen window standing in for the desk under the dialog a test
// opens: it counts its redraws and may carry one button to hold the focus.

#include "ui/Button.h"
#include "ui/Dialog.h"

class StandInDesk : public Dialog {
  public:
    explicit StandInDesk(bool withButton = false) {
        open(0, 0, 639, 479, 6, SolidFill, 50, "Desk");
        if (!withButton) return;
        addControl(new Button(20, 400, 50, 50, 99));
        draw();
        focusControl(0);
    }
    void draw() override {
        ++draws;
        Dialog::draw();
    }
    int draws = 0;
};
