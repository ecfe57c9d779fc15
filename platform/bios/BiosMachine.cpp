#include "platform/bios/BiosMachine.h"

#include <cassert>

namespace {
// The machine the services act on; set and cleared only by the machines'
// own making and end.
constinit BiosMachine* current = nullptr;
} // namespace

BiosMachine& BiosMachine::installed() {
    assert(current && "the BIOS was used with no machine made by the program's top");
    return *current;
}

BiosMachine::BiosMachine() : previous_(current) {
    current = this;
}

BiosMachine::~BiosMachine() {
    assert(current == this && "BIOS machines must end in the reverse order of their making");
    current = previous_;
}
