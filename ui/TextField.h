#pragma once
// The one-line text entry of the dialogs: a sunken box with the text and a
// caret, a label under the box and an Alt-letter hot key. Redrawing while
// editing touches only the tail from the caret, so the line never flickers.

#include <cstdint>
#include <string>

#include "ui/Panel.h"

class TextField : public Panel {
  public:
    static constexpr int maxCapacity = 59;
    static constexpr std::size_t labelCapacity = 39;

    TextField(int x, int y, int maxChars, const std::string& text, const std::string& label,
              int hotIndex, int hotKey);

    void draw() override;
    int mouseButton(int down, int px, int py) override;
    void mouseLeft() override;
    int key(std::uint16_t code) override;
    void showFocus(int on) override;
    virtual int extendedKey(std::uint16_t code);               // 28
    virtual void drawText(int x, int y, const std::string& s); // 29

    // The text without its trailing spaces; the text as it stands, trailing
    // spaces included; a new text, cut to the field's room.
    std::string text() override;
    const std::string& rawText() const { return text_; }
    void setText(const std::string& text) override;
    // Left and Right move the caret; Up and Down name the field before or
    // after, which the dialog answers.
    bool usesArrows() const override { return true; }
    bool marksFocus() const override { return true; }

    int caretIndex() const { return (caretX_ - textX_ + 1) / 8; }
    int caretX() const { return caretX_; }
    int maxChars() const { return maxChars_; }

  protected:
    void insertCharacter(char c);
    void deleteLeft();
    void deleteAtCaret();
    void placeCaret(int px);
    void moveCaret(int step);
    void writeTail(int colour, const std::string& tail);

    int textX_ = 0;
    int caretX_ = 0;
    int textY_ = 0;
    int maxChars_ = 0;
    std::string label_;
    int hotIndex_ = -1;
    int hotKey_ = -1;
    std::string text_;
};
