#pragma once
// The icon painter: a full-screen window in which the shared 32 x 32 icon
// picture is painted cell by cell with the mouse or the keyboard, filled with
// one colour, and read from or written to icon files. It keeps no copy of the
// screen beneath: closing redraws the window below from scratch.
//
// Controls by position: 0 the leave button, 1-8 colours 0-7, 9-16 colours
// 8-15, 17 the canvas, 18 Fill All, 19 Read Icon, 20 Write Icon.

#include <cstdint>
#include <functional>
#include <string>

#include "iconfile/IconPixels.h"
#include "ui/Dialog.h"

class IconCanvas;

struct DeskState;

class IconPainterDialog : public Dialog {
  public:
    enum Position { LeaveButton = 0, FirstColour = 1, LastColour = 16, Canvas = 17 };
    enum PainterCommand { CmdFillAll = 27, CmdReadIcon = 28, CmdWriteIcon = 29, CmdColour = 1000 };

    // Opens the desk-password prompt that sends returnKey (Alt+S for the read
    // gate, Alt+H for the write gate) back to the window on top once the
    // user confirms. The desk hands it in: the prompts are the desk's own.
    // Without one, a gate that needs the password only beeps.
    using PasswordPrompter = std::function<void(std::uint16_t returnKey)>;

    // Paints `picture` in state.paintColour, behind the desk password of
    // `state`; both outlive the painter.
    IconPainterDialog(DeskState& state, IconPixels& picture, PasswordPrompter prompter,
                      const std::string& title, int fillColour, int fillStyle);
    ~IconPainterDialog() override;

    int open(int x, int y, int width, int height, int fillColour, int fillStyle, int titleHeight,
             const std::string& title) override;
    void buildControls() override;
    void draw() override;
    void mouseMove(int px, int py) override;
    void key(std::uint16_t code) override;
    void command(int code) override;
    void close() override;

    // The canvas, while the painter is open (else null).
    IconCanvas* canvas() const { return canvas_; }

  private:
    struct Gate;

    void enterKey(std::uint16_t code);
    void spaceKey();
    void extendedKey(std::uint16_t code);
    void arrowKey(int scan);
    void drawSample();
    void fillAll();
    void readButton();
    void writeButton();
    // returned: the key is the prompt's return key, not the button's.
    void passGate(const Gate& gate, bool returned);
    void openFileDialog(bool reading);
    bool onColour() { return isColour(focusedIndex()); }
    static bool isColour(int position) { return position >= FirstColour && position <= LastColour; }

    IconCanvas* canvas_ = nullptr;
    DeskState& state_;
    IconPixels& picture_;
    PasswordPrompter prompter_;
};
