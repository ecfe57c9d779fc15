#include "platform/host/HostMachine.h"

#include "platform/host/DesktopHabitsState.h"
#include "platform/host/GamePadState.h"
#include "platform/host/HostInputState.h"
#include "platform/host/HostSoundState.h"
#include "platform/host/HostWindowState.h"
#include "platform/host/ScriptRunnerState.h"

#include <cassert>

namespace {
// The host the calls act on; set and cleared only by the hosts' own making
// and end.
constinit HostMachine* current = nullptr;
} // namespace

HostMachine& HostMachine::installed() {
    assert(current && "the host was used with no host made by the program's top");
    return *current;
}

HostMachine::HostMachine()
    : window_(std::make_unique<HostWindowState>()), input_(std::make_unique<HostInputState>()),
      pads_(std::make_unique<GamePadState>()), sound_(std::make_unique<HostSoundState>()),
      runner_(std::make_unique<ScriptRunnerState>()),
      habits_(std::make_unique<DesktopHabitsState>()), previous_(current) {
    current = this;
}

HostMachine::~HostMachine() {
    assert(current == this && "hosts must end in the reverse order of their making");
    current = previous_;
}
