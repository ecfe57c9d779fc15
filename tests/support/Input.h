#pragma once
// Input as the input manager hands it to the window on top: a key, typed
// text, a click. After each, the windows closed meanwhile are destroyed, as
// at the next keyboard poll.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/View.h"
#include "ui/WindowStack.h"

inline void destroyClosedWindows() {
    std::vector<Dialog*> closed;
    closed.swap(pendingDeletion());
    for (Dialog* d : closed)
        delete d;
}

inline void press(std::uint16_t code) {
    topWindow()->key(code);
    destroyClosedWindows();
}

inline void type(const std::string& text) {
    for (char c : text)
        press(static_cast<std::uint8_t>(c));
}

// A press and release of the left button at a point of the screen.
inline void click(int x, int y) {
    Dialog* window = topWindow();
    window->mouseButton(x, y, 1);
    window->mouseButton(x, y, 0);
    destroyClosedWindows();
}

// A click on the middle of a control of the window on top.
inline void click(const View* view) {
    click(view->x() + view->width() / 2, view->y() + view->height() / 2);
}
