#include "ui/WindowStack.h"

#include "ui/Dialog.h"

// A desk's run never comes here: every end of it is an exit, which leaves
// the program's top and its windows standing. A test program's windows go
// with its stack, while the machines beneath (made before it) still serve
// what their ends do.
WindowStack::~WindowStack() {
    while (!closed.empty())
        delete closed.back(); // takes itself off the list
    while (top)
        delete top; // puts the one beneath on top
}

Dialog*& topWindow() {
    return WindowStack::installed().top;
}

std::vector<Dialog*>& pendingDeletion() {
    return WindowStack::installed().closed;
}

void deferDeletion(Dialog* dialog) {
    auto& closed = pendingDeletion();
    for (Dialog* d : closed)
        if (d == dialog) return;
    closed.push_back(dialog);
}

void useImageMemory(ImageMemory* memory) {
    WindowStack::installed().handedMemory = memory;
}

ImageMemory& imageMemory() {
    WindowStack& stack = WindowStack::installed();
    return stack.handedMemory ? *stack.handedMemory : stack.ownMemory;
}
