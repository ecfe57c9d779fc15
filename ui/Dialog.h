#pragma once
// A window: a framed rectangle with a title bar and an ordered list of
// controls. Windows stack through their previous-window pointers; the one on
// top (topWindow) receives all input. Opening saves the screen under the
// window in two halves, closing puts it back and leaves the object for the
// next keyboard poll to destroy.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/DisplayList.h"

class View;
class WindowFrame;
struct DiskErrorNote;

class Dialog {
  public:
    Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // 0 when the screen beneath cannot be saved: the window is closed again
    // at once and destroyed at the next keyboard poll, so a constructor that
    // sees 0 only returns.
    virtual int open(int x, int y, int width, int height, int fillColour, int fillStyle,
                     int titleHeight, const std::string& title); // 0
    virtual void buildControls();                                // 1
    virtual void draw();                                         // 2
    virtual void drawControls();                                 // 3
    virtual void rebuild();                                      // 4
    virtual void dragFinished();                                 // 5
    virtual void addControl(View* view);                         // 6
    virtual void focusControl(int index);                        // 7
    virtual void removeControls();                               // 8
    virtual void mouseButton(int px, int py, int down);          // 9
    virtual void mouseMove(int px, int py);                      // 10
    virtual View* controlAt(int px, int py);                     // 11
    virtual void key(std::uint16_t code);                        // 12
    virtual View* focused();                                     // 13
    virtual void command(int code);                              // 14
    virtual void close();                                        // 15
    // The right mouse button was pressed at a point: nothing, unless the
    // window offers something for what lies there.
    virtual void secondaryClick(int px, int py);
    // The mouse wheel turned notches (positive towards the user) over a
    // point: the view there says what a notch means.
    virtual void wheel(int px, int py, int notches);
    // The user closed the program's window while this window is on top.
    // Only the desk window may end the program: any other refuses.
    virtual void closeRequested();
    virtual ~Dialog(); // 16

    View* focusNext(std::uint16_t code, int n);
    View* focusPrevious(std::uint16_t code, int n);
    int focusedIndex();
    int lastIndex();
    Dialog* previousWindow() const { return previous_; }
    void setPreviousWindow(Dialog* window) { previous_ = window; }
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int fillColour() const { return fillColour_; }
    int fillStyle() const { return fillStyle_; }
    int titleHeight() const { return titleHeight_; }
    int isDragging() const { return dragging_; }
    // Whether the last click changed what lies under the pointer without
    // opening or closing a window (a list that entered a directory), once.
    bool takeActed() { return std::exchange(acted_, false); }
    WindowFrame* frame() const { return frame_; }
    DisplayList& controls() { return controls_; }
    // Where the program notes disk errors: a click that met one leaves the
    // focus mark off (the error's message is on its way) and takes the
    // note. The program's first window is given it; every window opened on
    // top takes it from the one beneath unless given its own.
    void noteDiskErrorsIn(DiskErrorNote& note) { diskErrors_ = &note; }

  protected:
    // What every opening does: the frame, the rectangle, and this window on
    // top of the stack with the focus mark taken off the window below.
    // Full-screen windows, which save nothing beneath them, open with this
    // alone.
    void openOnTop(int x, int y, int width, int height, int fillColour, int fillStyle,
                   int titleHeight, const std::string& title, int barColour, int textColour);
    int saveBackground();
    // The closing of a window opened with openOnTop alone.
    void closeFullScreen();
    void hotKeySearch(std::uint16_t code);
    void clickFocused();
    void endDrag();
    // Takes the focus mark off the focused control and focuses the one at
    // index (which may be the same control: its mark is drawn again).
    void moveFocus(int index);
    // What a click did here is the click's whole effect: a second click of
    // a double click on the same spot does nothing more.
    void noteActed() { acted_ = true; }

    Dialog* previous_ = nullptr;
    View* focused_ = nullptr;
    std::vector<std::uint8_t> savedUpper_, savedLower_;
    bool upperSaved_ = false, lowerSaved_ = false;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    int fillColour_ = 56;
    int titleHeight_ = 25;
    int fillStyle_ = 1;
    int buttonHeld_ = 0;
    int pressX_ = 0, pressY_ = 0;
    int dragging_ = 0;
    DisplayList controls_;
    WindowFrame* frame_ = nullptr;
    bool acted_ = false;
    DiskErrorNote* diskErrors_ = nullptr;

  private:
    void leaveStack();
    int extendedKey(std::uint16_t code);
    void arrowMovesFocus(int scan);
    void markFocused();
    bool seekFocused();
    View* moveFocus(std::uint16_t code, int n, bool forward);
};
