#include "ui/Dialog.h"

#include <algorithm>

#include "core/DiskErrorNote.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/Beep.h"
#include "ui/Commands.h"
#include "ui/ImageMemory.h"
#include "ui/View.h"
#include "ui/WindowFrame.h"
#include "ui/WindowStack.h"

namespace {
constexpr int titleBarColour = 4;
constexpr int titleTextColour = 63;
constexpr int focusMarkColour = 1; // the red of the close box

void showFocusOf(View* view, int on) {
    if (view) view->showFocus(on);
}
} // namespace

Dialog::~Dialog() {
    delete frame_;
    // A window destroyed without closing must not stay on top.
    if (topWindow() == this) topWindow() = previous_;
    // Whoever destroys a closed window early must not leave it queued for a
    // second destruction.
    auto& closed = pendingDeletion();
    closed.erase(std::remove(closed.begin(), closed.end(), this), closed.end());
}

int Dialog::open(int x, int y, int width, int height, int fillColour, int fillStyle,
                 int titleHeight, const std::string& title) {
    openOnTop(x, y, width, height, fillColour, fillStyle, titleHeight, title, titleBarColour,
              titleTextColour);
    if (previous_ && !saveBackground()) {
        close();
        return 0;
    }
    return 1;
}

void Dialog::openOnTop(int x, int y, int width, int height, int fillColour, int fillStyle,
                       int titleHeight, const std::string& title, int barColour, int textColour) {
    frame_ = new WindowFrame(x, y, width, height, fillColour, fillStyle, titleHeight, title,
                             barColour, textColour);
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    fillColour_ = fillColour;
    fillStyle_ = fillStyle;
    titleHeight_ = titleHeight;
    previous_ = topWindow();
    topWindow() = this;
    if (previous_ && !diskErrors_) diskErrors_ = previous_->diskErrors_;
    if (previous_) showFocusOf(previous_->focused(), 0);
    buttonHeld_ = 0;
    dragging_ = 0;
}

void Dialog::buildControls() {}

void Dialog::draw() {
    if (frame_) frame_->draw();
    drawControls();
}

void Dialog::drawControls() {
    controls_.goFirst();
    for (std::int32_t i = 0; i < controls_.count(); ++i) {
        controls_.currentItem()->draw();
        controls_.goNext();
    }
}

void Dialog::rebuild() {
    removeControls();
    buildControls();
    Graphics::setFillStyle(SolidFill, fillColour_);
    Graphics::bar(x_ + 5, y_ + titleHeight_ + 8, x_ + width_ - 5, y_ + height_ - 5);
    drawControls();
}

void Dialog::dragFinished() {}

// The list inserts after its cursor, which walks and searches move about, so
// the cursor goes to the end first: controls keep the order they were added.
void Dialog::addControl(View* view) {
    controls_.goLast();
    controls_.add(view);
}

void Dialog::focusControl(int index) {
    if (controls_.count() == 0) return;
    controls_.goFirst();
    for (int i = 0; i < index; ++i)
        controls_.goNext();
    focused_ = controls_.currentItem();
    focused_->showFocus(1);
}

void Dialog::moveFocus(int index) {
    if (focused_) focused_->showFocus(0);
    focusControl(index);
}

void Dialog::removeControls() {
    controls_.goFirst();
    while (controls_.count() > 0)
        controls_.removeCurrent();
    focused_ = nullptr;
}

View* Dialog::controlAt(int px, int py) {
    controls_.goLast();
    for (std::int32_t i = 0; i < controls_.count(); ++i) {
        View* view = controls_.currentItem();
        if (view->contains(px, py)) return view;
        controls_.goPrevious();
    }
    return nullptr;
}

View* Dialog::focused() {
    return focused_;
}

// A wheel notch over a list that scrolls by no lines of its own moves
// through it as the arrow keys do. Up and Down in a field are Shift+Tab and Tab, as the dialog answers them;
// a dialog that answers neither walks its controls.
void Dialog::command(int code) {
    if (code == CmdScrollUp) key(Key::Up);
    if (code == CmdScrollDown) key(Key::Down);
    if (code == CmdFieldUp) command(CmdPreviousField);
    if (code == CmdFieldDown) command(CmdNextField);
    if (code == CmdPreviousField) focusPrevious(0, 1);
    if (code == CmdNextField) focusNext(0, 1);
}

void Dialog::secondaryClick(int, int) {}

void Dialog::wheel(int px, int py, int notches) {
    const int direction = notches < 0 ? -1 : 1;
    for (int i = 0; i < notches * direction; ++i) {
        View* view = controlAt(px, py);
        const int cmd = view ? view->wheel(direction) : 0;
        if (cmd == 0 || topWindow() != this) return;
        command(cmd);
    }
}

void Dialog::close() {
    removeControls();
    if (upperSaved_ && lowerSaved_) {
        Graphics::putImage(x_, y_, savedUpper_.data(), CopyPut);
        Graphics::putImage(x_, y_ + height_ / 2 + 1, savedLower_.data(), CopyPut);
    }
    ImageMemory::release(savedUpper_);
    ImageMemory::release(savedLower_);
    upperSaved_ = lowerSaved_ = false;
    leaveStack();
    if (topWindow()) showFocusOf(topWindow()->focused(), 1);
}

// A full-screen window saved nothing beneath it: the window below draws
// itself again.
void Dialog::closeFullScreen() {
    removeControls();
    leaveStack();
    if (previous_) {
        previous_->draw();
        if (previous_->focused()) previous_->focused()->showFocus(1);
    }
}

// What every closing ends with: the frame goes, and the window leaves the
// stack, to be destroyed at the next keyboard poll.
void Dialog::leaveStack() {
    delete frame_;
    frame_ = nullptr;
    deferDeletion(this);
    if (topWindow() == this) {
        topWindow() = previous_;
    } else {
        // Closed from below the top: the windows above must not lose their
        // way down the stack.
        for (Dialog* w = topWindow(); w; w = w->previous_) {
            if (w->previous_ == this) {
                w->previous_ = previous_;
                break;
            }
        }
    }
}

// A dialog or prompt on top stays: ending the program from under it would
// skip whatever it guards, such as the desk password.
void Dialog::closeRequested() {
    Beep::refuse();
}

int Dialog::saveBackground() {
    const int half = height_ / 2;
    const int upperTop = y_, upperBottom = y_ + half;
    const int lowerTop = y_ + half + 1, lowerBottom = y_ + height_;
    upperSaved_ = imageMemory().obtain(savedUpper_,
                                       Graphics::imageSize(x_, upperTop, x_ + width_, upperBottom));
    if (!upperSaved_) return 0;
    lowerSaved_ = imageMemory().obtain(savedLower_,
                                       Graphics::imageSize(x_, lowerTop, x_ + width_, lowerBottom));
    if (!lowerSaved_) return 0;
    Graphics::getImage(x_, upperTop, x_ + width_, upperBottom, savedUpper_.data());
    Graphics::getImage(x_, lowerTop, x_ + width_, lowerBottom, savedLower_.data());
    return 1;
}

// --- input routing ---------------------------------------------------------

// A press goes to the control under the pointer, which takes the focus; the
// release over that same control is its click, a release anywhere else
// cancels the press through mouseLeft.
void Dialog::mouseButton(int px, int py, int down) {
    View* c = controlAt(px, py);
    if (c == nullptr || (down == 0 && c != focused_)) {
        if (buttonHeld_ && focused_) {
            if (dragging_) {
                endDrag();
            } else {
                focused_->mouseLeft();
                focused_->showFocus(1);
            }
        }
        buttonHeld_ = 0;
        return;
    }
    if (down) {
        buttonHeld_ = 1;
        if (dragging_) return;
        pressX_ = px;
        pressY_ = py;
        if (c != focused_) {
            showFocusOf(focused_, 0);
            focused_ = c;
        }
        const int cmd = focused_->mouseButton(1, px, py);
        focused_->showFocus(1);
        if (cmd) command(cmd);
        return;
    }
    int cmd = 0;
    if (buttonHeld_) {
        if (dragging_) {
            endDrag();
        } else {
            cmd = focused_->mouseButton(0, px, py);
            // A disk error reported during the click has put a message box on
            // top; the focus mark would be drawn over it.
            if (!diskErrors_ || diskErrors_->noted == 0)
                focused_->showFocus(1);
            else
                diskErrors_->noted = 0;
        }
    }
    if (cmd) command(cmd);
    buttonHeld_ = 0;
}

// A refused step keeps the point it started from, so a drag that begins
// late still covers the whole way the pointer went.
void Dialog::mouseMove(int px, int py) {
    if (!buttonHeld_ || focused_ == nullptr) return;
    dragging_ = focused_->drag(pressX_, pressY_, px, py);
    if (!dragging_) return;
    pressX_ = px;
    pressY_ = py;
}

void Dialog::key(std::uint16_t code) {
    int cmd = 0;
    switch (charOf(code)) {
    case 0:
        cmd = extendedKey(code);
        break;
    case KeyChar::Tab:
    case KeyChar::Enter:
        if (focused_ == nullptr) break;
        cmd = focused_->key(code);
        clickFocused();
        // The click may have closed the dialog: then nothing is left to act on.
        if (focused_ == nullptr) cmd = 0;
        break;
    case KeyChar::Esc:
        cmd = CmdClose;
        break;
    default:
        if (focused_) focused_->key(code);
        break;
    }
    if (cmd) command(cmd);
}

int Dialog::extendedKey(std::uint16_t code) {
    const int scan = scanOf(code);
    if (scan == Scan::PageUp) return CmdPageUp;
    if (scan == Scan::PageDown) return CmdPageDown;
    if (focused_ == nullptr) return 0;
    if (scan == Scan::Tab || scan > Scan::LastAltLetter) {
        const int cmd = focused_->key(code);
        if (cmd == 0 && !focused_->usesArrows()) arrowMovesFocus(scan);
        return cmd;
    }
    hotKeySearch(code);
    return 0;
}

// On a control that has no use for the arrows (a button, a choice) they
// walk the dialog's controls as Tab and Shift+Tab do: Up and Left back,
// Down and Right on. So a keyboard without Tab, or a game pad's D-pad,
// reaches every control.
void Dialog::arrowMovesFocus(int scan) {
    if (controls_.count() < 2) return;
    View* before = focused_;
    if (scan == Scan::Down || scan == Scan::Right)
        focusNext(0, 1);
    else if (scan == Scan::Up || scan == Scan::Left)
        focusPrevious(0, 1);
    else
        return;
    if (before == focused_) return;
    if (before && !before->marksFocus()) before->draw(); // its mark goes
    markFocused();
}

// A button shows no focus of its own: walked to by the arrows, it gets a
// frame inside its edge, gone when it is drawn again.
void Dialog::markFocused() {
    if (focused_ == nullptr || focused_->marksFocus()) return;
    const int x = focused_->x(), y = focused_->y();
    const int r = x + focused_->width(), b = y + focused_->height();
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(focusMarkColour);
    Graphics::rectangle(x + 2, y + 2, r - 2, b - 2);
    Graphics::rectangle(x + 3, y + 3, r - 3, b - 3);
}

// Each control from the focused one on is asked whether the key is its hot
// key, the focus mark moving along; the first that answers is clicked. When
// none answers the focus is back where it started.
void Dialog::hotKeySearch(std::uint16_t code) {
    View* start = focused_;
    if (start == nullptr) return;
    for (;;) {
        if (focused_->key(code) == 1) {
            clickFocused();
            return;
        }
        if (focusNext(0, 1) == start) return;
    }
}

// A press and release at the focused control's corner, read afresh for each
// half because the press may move the control.
void Dialog::clickFocused() {
    if (focused_ == nullptr) return;
    mouseButton(focused_->x(), focused_->y(), 1);
    if (focused_ == nullptr) return;
    mouseButton(focused_->x(), focused_->y(), 0);
}

void Dialog::endDrag() {
    focused_->mouseLeft();
    focused_->showFocus(0);
    draw();
    focused_->showFocus(1);
    dragFinished();
    dragging_ = 0;
}

// --- focus -------------------------------------------------------------------

// Puts the list cursor on the focused control; false when it is not there.
bool Dialog::seekFocused() {
    controls_.goFirst();
    for (std::int32_t i = 0; i < controls_.count(); ++i) {
        if (controls_.currentItem() == focused_) return true;
        controls_.goNext();
    }
    return false;
}

View* Dialog::moveFocus(std::uint16_t code, int n, bool forward) {
    if (controls_.count() == 0) return focused_;
    if (seekFocused()) showFocusOf(focused_, 0);
    for (int i = 0; i < n; ++i) {
        if (forward)
            controls_.goNext();
        else
            controls_.goPrevious();
    }
    focused_ = controls_.currentItem();
    focused_->key(code);
    focused_->showFocus(1);
    return focused_;
}

View* Dialog::focusNext(std::uint16_t code, int n) {
    return moveFocus(code, n, true);
}

View* Dialog::focusPrevious(std::uint16_t code, int n) {
    return moveFocus(code, n, false);
}

int Dialog::focusedIndex() {
    controls_.goFirst();
    for (std::int32_t i = 0; i < controls_.count(); ++i) {
        if (controls_.currentItem() == focused_) return static_cast<int>(i);
        controls_.goNext();
    }
    return -1;
}

int Dialog::lastIndex() {
    return static_cast<int>(controls_.count()) - 1;
}
