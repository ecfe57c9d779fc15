#pragma once
// An entry of a list: a line of text on white that shows inverse while
// selected. A press flips the selection, so several entries of one list can be
// selected at once; a release outside flips it back.

#include <cstdint>
#include <string>

#include "ui/View.h"

class ToggleItem : public View {
  public:
    static constexpr std::size_t textCapacity = 24;

    ToggleItem(int x, int y, const std::string& text, int maxChars);

    void draw() override;
    int mouseButton(int down, int px, int py) override;
    void mouseLeft() override;
    int key(std::uint16_t code) override;
    void showFocus(int on) override;
    bool marksFocus() const override { return true; }
    std::string text() override;
    void setText(const std::string& text) override;

    void flipSelection();

  protected:
    std::string text_;
    int maxChars_ = 0;
};
