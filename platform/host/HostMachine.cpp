/*
 * Creates the state objects of the host's parts together with the machine and frees them with it.
 */
#include "platform/host/HostMachine.h"

#include "platform/host/DesktopHabitsState.h"
#include "platform/host/GamePadState.h"
#include "platform/host/HostInputState.h"
#include "platform/host/HostSoundState.h"
#include "platform/host/HostWindowState.h"
#include "platform/host/ScriptRunnerState.h"

HostMachine::HostMachine()
    : window_(std::make_unique<HostWindowState>()), input_(std::make_unique<HostInputState>()),
      pads_(std::make_unique<GamePadState>()), sound_(std::make_unique<HostSoundState>()),
      runner_(std::make_unique<ScriptRunnerState>()),
      habits_(std::make_unique<DesktopHabitsState>()) {
}

// Defined here because unique_ptr needs the complete state types to delete them, and the header
// only declares them.
HostMachine::~HostMachine() = default;
