#pragma once
// "Color Options": the six colours of the desk, each stepped to the next
// colour by its own button, shown at once on a small picture of a desk. OK
// saves them in TB.GNF and DeskSettings; the close box changes nothing.

#include <cstdint>

#include "ui/Dialog.h"

struct DeskState;

class ColorOptionsDialog : public Dialog {
  public:
    enum StepCommand : int {
        CmdBackground = 32,
        CmdText,
        CmdBar,
        CmdTitle,
        CmdTextBox,
        CmdCursor,
    };

    // The working colours, taken from DeskSettings when the dialog opens.
    struct Colours {
        std::int16_t background = 0, text = 0, bar = 0, title = 0, textBox = 0, cursor = 0;
    };

    explicit ColorOptionsDialog(DeskState& state);
    void draw() override;
    void command(int code) override;

    const Colours& colours() const { return colours_; }
    // Corner of the sample desk.
    int sampleX() const { return sampleX_; }
    int sampleY() const { return sampleY_; }
    // The next colour of a button press: one up, 15 back to 0.
    static std::int16_t nextColour(std::int16_t colour);

  private:
    void addStepButtons();
    void stepBackground();
    void stepText();
    void stepBar();
    void stepTitle();
    void stepTextBox();
    void stepCursor();
    void accept();

    // The pieces of the sample desk, each drawn on its own so that one
    // colour step redraws only what it touches.
    void drawTitleBar();
    void drawBackground();
    void drawTitleText();
    void drawTextBox();
    void drawText();
    void drawCursor();

    Colours colours_;
    int sampleX_ = 0, sampleY_ = 0;
    DeskState& state_;
};
