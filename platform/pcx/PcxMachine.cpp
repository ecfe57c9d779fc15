#include "platform/pcx/PcxMachine.h"

#include <cassert>

namespace {
// The kit the calls act on; set and cleared only by the kits' own making
// and end.
constinit PcxMachine* current = nullptr;
} // namespace

PcxMachine& PcxMachine::installed() {
    assert(current && "the PCX kit was used with no kit made by the program's top");
    return *current;
}

PcxMachine::PcxMachine() : previous_(current) {
    current = this;
}

PcxMachine::~PcxMachine() {
    assert(current == this && "PCX kits must end in the reverse order of their making");
    current = previous_;
}
