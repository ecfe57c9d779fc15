#pragma once
// A one-line notice under a title, with only a close box. It opens, draws and
// focuses itself in its constructor and closes on Esc, Enter or the close box.

#include <string>

#include "ui/Dialog.h"

class MessageBox : public Dialog {
  public:
    // The longest text that still fits the 640-pixel screen.
    static constexpr std::size_t textCapacity = 76;

    MessageBox(const std::string& title, const std::string& text);

    // The frame, the close box, and the message on its white strip: all of
    // it, so that a redraw (the blanker's wake-up) brings the whole box back.
    void draw() override;
    void command(int code) override;

  private:
    std::string text_;
};
