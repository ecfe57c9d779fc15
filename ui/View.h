#pragma once
// Every rectangle on the screen that draws itself or answers the user. A view
// covers (x, y) to (x + width, y + height) inclusive. Views do not contain
// other views and know nothing of their dialog: they report back only through
// what their operations return (a command code, 0 for nothing, or a flag).
//
// The virtual operations are declared in their fixed slot order; derived
// classes override by slot.

#include <cstdint>
#include <string>

class View {
  public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    virtual ~View();                                        // 0
    virtual void paintBackground();                         // 1
    virtual void draw();                                    // 2
    virtual void setPosition(int x, int y);                 // 3
    virtual void setSize(int width, int height);            // 4
    virtual void setFill(int style, int colour);            // 5
    virtual void setMarked(int flag);                       // 6
    virtual int contains(int px, int py) const;             // 7
    virtual int mouseButton(int down, int px, int py);      // 8
    virtual void mouseLeft();                               // 9
    virtual int key(std::uint16_t code);                    // 10
    virtual int drag(int fromX, int fromY, int px, int py); // 11
    virtual void showFocus(int on);                         // 12
    virtual std::string text();                             // 13
    virtual void setText(const std::string& text);          // 14
    virtual int x() const { return x_; }                    // 15
    virtual int y() const { return y_; }                    // 16
    virtual int width() const { return width_; }            // 17
    virtual int height() const { return height_; }          // 18
    virtual int fillColour() const { return fillColour_; }  // 19
    virtual int isMarked() const { return marked_; }        // 20
    // A notch of the mouse wheel over the view (direction -1 away from the
    // user, +1 towards them): a command code, 0 when the view does not scroll.
    virtual int wheel(int direction); // 21
    // Whether the view moves within itself on an arrow key (a caret, a
    // canvas). On one that does not, the arrows move the dialog's focus.
    virtual bool usesArrows() const { return false; } // 22
    // Whether the view shows its own focus (a caret, a frame of its own).
    // On one that does not, a dialog walked by the arrows marks it.
    virtual bool marksFocus() const { return false; } // 23

  protected:
    int x_ = 0, y_ = 0;
    int width_ = 0, height_ = 0;
    int fillStyle_ = 1;
    int fillColour_ = 0;
    int marked_ = 0;
};
