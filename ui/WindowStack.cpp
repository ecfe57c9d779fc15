#include "ui/WindowStack.h"

#include "ui/ImageMemory.h"

Dialog*& topWindow() {
    static Dialog* window = nullptr;
    return window;
}

// Never destroyed: the program may end (a launch, STOP, the end of a script)
// between a window's closing and the next keyboard poll that destroys it, and
// the list must not vanish before the windows it still holds, as the open
// windows on the stack do not either.
std::vector<Dialog*>& pendingDeletion() {
    static auto* closed = new std::vector<Dialog*>;
    return *closed;
}

void deferDeletion(Dialog* dialog) {
    auto& closed = pendingDeletion();
    for (Dialog* d : closed)
        if (d == dialog) return;
    closed.push_back(dialog);
}

namespace {
ImageMemory*& handedMemory() {
    static ImageMemory* memory = nullptr;
    return memory;
}
} // namespace

void useImageMemory(ImageMemory* memory) {
    handedMemory() = memory;
}

ImageMemory& imageMemory() {
    if (ImageMemory* memory = handedMemory()) return *memory;
    static auto* machine = new ImageMemory(); // never destroyed, as the windows are not
    return *machine;
}
