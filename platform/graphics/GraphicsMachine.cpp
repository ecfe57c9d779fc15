#include "platform/graphics/GraphicsMachine.h"

#include <cassert>

namespace {
// The card the calls draw on; set and cleared only by the cards' own
// making and end.
constinit GraphicsMachine* current = nullptr;
} // namespace

GraphicsMachine& GraphicsMachine::installed() {
    assert(current && "the graphics library was used with no card made by the program's top");
    return *current;
}

GraphicsMachine::GraphicsMachine() : previous_(current) {
    current = this;
}

GraphicsMachine::~GraphicsMachine() {
    assert(current == this && "graphics cards must end in the reverse order of their making");
    current = previous_;
}
