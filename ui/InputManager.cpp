#include "ui/InputManager.h"

#include "platform/bios/Bios.h"
#include "platform/bios/Clock.h"
#include "platform/graphics/Graphics.h"
#include "ui/Dialog.h"
#include "ui/View.h"
#include "ui/WindowStack.h"

#include <algorithm>

namespace {
constexpr std::int32_t ticksPerStep = 4;
constexpr int firstStep = 22;
constexpr int horizontalExtra = 4;
constexpr std::int16_t leftButton = 1, rightButton = 2;

void showFocusOfTop(int on) {
    Dialog* top = topWindow();
    if (top && top->focused()) top->focused()->showFocus(on);
}
} // namespace

InputManager::InputManager() {
    reset();
    lastActivity_ = readTicks();
    lastBlankStep_ = lastActivity_;
    blanking_ = 0;
    Bios::setCloseAnswered(true);
}

InputManager::~InputManager() {
    Bios::setCloseAnswered(false);
}

std::int32_t InputManager::readTicks() {
    return static_cast<std::int32_t>(Bios::ticksKeepingMidnight());
}

void InputManager::resetIdle() {
    lastActivity_ = readTicks();
}

// The count starts again from 0 at midnight, so a negative difference means
// one wrap of the whole day's count.
int InputManager::idleExpired() {
    std::int32_t elapsed = readTicks() - lastActivity_;
    if (elapsed < 0) elapsed += static_cast<std::int32_t>(Clock::ticksPerDay);
    return elapsed > blankDelay_ ? 1 : 0;
}

// Only the left button presses, releases and drags; the right button asks
// the window what it offers for the point (the middle one does nothing); the
// wheel scrolls what lies under the pointer.
//
// A click without movement reaches the window but is no activity; movement
// without a button is activity but reaches no window. While blanked, buttons
// are ignored and only movement (or the wheel) wakes the screen.
int InputManager::pollMouse() {
    mouse_ = read();
    Dialog* top = topWindow();
    const int right = (mouse_.buttons & rightButton) ? 1 : 0;
    if (!blanking_ && top) {
        const int down = (mouse_.buttons & leftButton) ? 1 : 0;
        const bool moved = mouse_.x != lastX_ || mouse_.y != lastY_;
        if (down != lastButton_) {
            lastButton_ = down;
            showCursor(0);
            top->mouseButton(mouse_.x, mouse_.y, down);
            showCursor(1);
            // Started a program, opened or closed a window, or changed what
            // lies under the pointer: a second click there is part of this one.
            if (topWindow() != top || top->takeActed()) clickActed();
        } else if (down && moved) {
            showCursor(0);
            top->mouseMove(mouse_.x, mouse_.y);
            showCursor(1);
        }
        if (right && !lastRight_ && !down) {
            showCursor(0);
            top->secondaryClick(mouse_.x, mouse_.y);
            showCursor(1);
        } else if (mouse_.wheel != 0 && topWindow() == top) {
            showCursor(0);
            top->wheel(mouse_.x, mouse_.y, mouse_.wheel);
            showCursor(1);
        }
    }
    lastRight_ = right;
    const bool wheeled = mouse_.wheel != 0;
    if (mouse_.x == lastX_ && mouse_.y == lastY_ && !wheeled) return 0;
    lastX_ = mouse_.x;
    lastY_ = mouse_.y;
    if (blanking_)
        wakeUp();
    else
        resetIdle();
    return 1;
}

int InputManager::pollKeyboard() {
    destroyClosedWindows();
    const bool keyWaiting = Bios::keyWaiting();
    if (Bios::takeCloseRequest()) {
        answerCloseRequest();
        return 1;
    }
    if (!keyWaiting) return 0;
    if (blanking_) {
        wakeUp();
        Bios::readKey(); // the key only wakes the screen
    } else {
        const std::uint16_t code = Bios::readKey();
        if (Dialog* top = topWindow()) {
            showCursor(0);
            top->key(code);
            showCursor(1);
        }
        resetIdle();
    }
    return 1;
}

// Closing the window is a wish the user made now: a blanked screen comes
// back first so that what happens next (a beep, a prompt) can be seen.
void InputManager::answerCloseRequest() {
    if (blanking_) wakeUp();
    if (Dialog* top = topWindow()) {
        showCursor(0);
        top->closeRequested();
        showCursor(1);
    }
    resetIdle();
}

// Closed windows wait here until their own handlers have returned.
void InputManager::destroyClosedWindows() {
    std::vector<Dialog*> closed;
    closed.swap(pendingDeletion());
    for (Dialog* dialog : closed)
        delete dialog;
}

std::int32_t InputManager::ticksUntilBlankerStep() {
    const std::int32_t now = readTicks();
    std::int32_t left = 1;
    if (blanking_) {
        left = ticksPerStep - (now - lastBlankStep_);
    } else {
        std::int32_t elapsed = now - lastActivity_;
        if (elapsed < 0) elapsed += static_cast<std::int32_t>(Clock::ticksPerDay);
        left = blankDelay_ + 1 - elapsed;
    }
    return std::max<std::int32_t>(1, left);
}

void InputManager::blankTick() {
    const std::int32_t now = readTicks();
    std::int32_t elapsed = now - lastBlankStep_;
    if (elapsed < 0) elapsed = ticksPerStep;
    if (elapsed < ticksPerStep) return;
    blankStep();
    lastBlankStep_ = now;
}

void InputManager::blankStep() {
    if (!blanking_)
        startBlanking();
    else
        drawNextRectangle();
}

void InputManager::startBlanking() {
    blanking_ = 1;
    showCursor(0);
    showFocusOfTop(0);
    Graphics::setFillStyle(SolidFill, 0);
    Graphics::bar(0, 0, Graphics::maxX(), Graphics::maxY());
    resetRectangle();
    colour_ = 1;
    phase_ = 1;
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setWriteMode(XorPut);
    windowChain_.clear();
    for (Dialog* w = topWindow(); w; w = w->previousWindow())
        windowChain_.push_back(w);
}

// One pass draws ever smaller rectangles until they meet in the middle; the
// next pass draws the same ones again, which in exclusive-or erases them, and
// then the colour moves on.
void InputManager::drawNextRectangle() {
    if (top_ < bottom_) {
        Graphics::setColor(colour_);
        Graphics::rectangle(left_, top_, right_, bottom_);
        left_ += step_ + horizontalExtra;
        top_ += step_;
        right_ -= step_ + horizontalExtra;
        bottom_ -= step_;
        if (step_ > 0) --step_;
        return;
    }
    if (phase_ == 1) {
        phase_ = 2;
    } else {
        phase_ = 1;
        colour_ = colour_ == 15 ? 1 : colour_ + 1;
    }
    resetRectangle();
}

void InputManager::resetRectangle() {
    left_ = 0;
    top_ = 0;
    right_ = Graphics::maxX();
    bottom_ = Graphics::maxY();
    step_ = firstStep;
}

// The bottom-most window is drawn first, the top window last.
void InputManager::wakeUp() {
    Graphics::setWriteMode(CopyPut);
    for (auto it = windowChain_.rbegin(); it != windowChain_.rend(); ++it)
        (*it)->draw();
    windowChain_.clear();
    showFocusOfTop(1);
    blanking_ = 0;
    resetIdle();
    showCursor(1);
}
