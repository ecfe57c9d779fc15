#pragma once
// A window that only writes down what the input manager hands it
// ("W.button(5,5,1)", "W.move(6,5)", "W.key(1c0d)", "W.draw", "W.right(5,5)",
// "W.wheel(5,5,-1)") and whether the
// mouse pointer was hidden during each call. Its focused control is a
// RecordingView logging into the same log.

#include <cstdio>
#include <string>

#include "platform/mouse/MouseDevice.h"
#include "support/RecordingView.h"
#include "ui/Dialog.h"

class RecordingWindow : public Dialog {
  public:
    RecordingWindow(std::string name, CallLog& log)
        : name_(std::move(name)), log_(log), focus_(name_ + "f", log, 0, 0, 1, 1) {}

    void draw() override { note("draw"); }
    void mouseButton(int px, int py, int down) override {
        note("button(" + std::to_string(px) + "," + std::to_string(py) + "," +
             std::to_string(down) + ")");
    }
    void mouseMove(int px, int py) override {
        note("move(" + std::to_string(px) + "," + std::to_string(py) + ")");
    }
    void key(std::uint16_t code) override {
        char buf[16];
        std::snprintf(buf, sizeof buf, "key(%x)", code);
        note(buf);
    }
    void closeRequested() override { note("closeRequested"); }
    void secondaryClick(int px, int py) override {
        note("right(" + std::to_string(px) + "," + std::to_string(py) + ")");
    }
    void wheel(int px, int py, int notches) override {
        note("wheel(" + std::to_string(px) + "," + std::to_string(py) + "," +
             std::to_string(notches) + ")");
    }
    View* focused() override { return &focus_; }

    int callsWithPointerShown = 0;

  private:
    void note(const std::string& call) {
        log_.add(name_ + "." + call);
        if (MouseDevice::pointerShown()) ++callsWithPointerShown;
    }

    std::string name_;
    CallLog& log_;
    RecordingView focus_;
};
