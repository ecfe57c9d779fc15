#include "platform/mouse/MouseMachine.h"

#include <cassert>

namespace {
// The mouse the calls act on; set and cleared only by the mice's own
// making and end.
constinit MouseMachine* current = nullptr;
} // namespace

MouseMachine& MouseMachine::installed() {
    assert(current && "the mouse driver was used with no mouse made by the program's top");
    return *current;
}

MouseMachine::MouseMachine() : previous_(current) {
    current = this;
}

MouseMachine::~MouseMachine() {
    assert(current == this && "mice must end in the reverse order of their making");
    current = previous_;
}
