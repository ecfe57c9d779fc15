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

    void command(int code) override;
};
