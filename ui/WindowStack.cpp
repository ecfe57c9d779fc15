#include "ui/WindowStack.h"

Dialog*& topWindow() {
    static Dialog* window = nullptr;
    return window;
}

std::vector<Dialog*>& pendingDeletion() {
    static std::vector<Dialog*> closed;
    return closed;
}

void deferDeletion(Dialog* dialog) {
    auto& closed = pendingDeletion();
    for (Dialog* d : closed)
        if (d == dialog) return;
    closed.push_back(dialog);
}
