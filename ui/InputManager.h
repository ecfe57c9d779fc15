#pragma once
// The desk's one source of input: each pass of the main loop polls the
// mouse and the keyboard once and hands what it finds straight to the window
// on top. It also measures idle time, runs the screen blanker (shrinking
// rectangles drawn and erased in exclusive-or) and destroys closed windows
// at the next keyboard poll.

#include <cstdint>
#include <vector>

#include "ui/MouseDriver.h"

class Dialog;

class InputManager : public MouseDriver {
  public:
    // Resets the mouse driver and starts the idle time now.
    InputManager();
    // Window closes end the program again without asking.
    ~InputManager();

    int pollMouse(); // 1 if the pointer moved
    // 1 if a key was read or the window's close was asked for; a close
    // request goes to the window on top, which decides what it means.
    int pollKeyboard();
    void resetIdle();
    // The idle ticks before the screen blanks, as the options set them; the
    // program's top hands in each change.
    void setBlankDelay(std::int32_t ticks) { blankDelay_ = ticks; }
    int idleExpired(); // 1 once the idle time exceeds the blank delay
    void blankTick();  // blanks on the first call, then animates
    std::int32_t readTicks();
    // Ticks until the blanker has its next step to take (blanking the screen
    // once the idle time runs out, or the next rectangle), at least 1.
    std::int32_t ticksUntilBlankerStep();
    // The left mouse button is down: a drag measures how long it is held.
    bool buttonHeld() const { return (mouse_.buttons & 1) != 0; }

    int isBlanking() const { return blanking_; }

  private:
    void destroyClosedWindows();
    void answerCloseRequest();
    void blankStep();
    void startBlanking();
    void drawNextRectangle();
    void resetRectangle();
    void wakeUp();

    MouseState mouse_;
    std::int32_t lastActivity_ = 0;
    std::int32_t blankDelay_ = 0;
    std::int32_t lastBlankStep_ = 0;
    // Every window open when blanking began, top first; all are redrawn on
    // wake-up, however many there are.
    std::vector<Dialog*> windowChain_;
    int blanking_ = 0;
    int step_ = 22;
    int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    int colour_ = 1;
    int phase_ = 1;
    // What the previous poll saw.
    int lastButton_ = 0; // the left button
    int lastRight_ = 0;
    int lastX_ = 0, lastY_ = 0;
};
