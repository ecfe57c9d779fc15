#pragma once
// A dialog that remembers the command codes it is given and the drags that
// ended, and otherwise behaves as the base dialog.

#include <string>
#include <vector>

#include "ui/Commands.h"
#include "ui/Dialog.h"

class RecordingDialog : public Dialog {
  public:
    // Opens at once, as a concrete dialog's constructor does; opened tells
    // whether open() succeeded.
    RecordingDialog(int x, int y, int width, int height, const std::string& title = "Test",
                    int titleHeight = 25) {
        opened = open(x, y, width, height, 56, 1, titleHeight, title);
    }

    void command(int code) override {
        commands.push_back(code);
        if (closeOn != 0 && code == closeOn) close();
    }
    void dragFinished() override { ++dragsFinished; }

    int opened = 0;
    int closeOn = 0; // a command that closes the dialog, like a real one's CmdClose
    std::vector<int> commands;
    int dragsFinished = 0;
};
