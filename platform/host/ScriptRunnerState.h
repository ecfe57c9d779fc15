#pragma once
// Where the scripted host is in its script: the commands, the next one, the
// directory the run started in, the wait still to go, the pad button held.
// Owned by the host's machine (HostMachine), one for each run.

#include "platform/host/ScriptParser.h"

#include <cstddef>
#include <string>
#include <vector>

struct ScriptRunnerState {
    std::vector<ScriptCommand> commands;
    std::size_t next = 0;
    std::string startDirectory;
    long waitLeft = 0;
    long issuedAt = -1; // pass count when the last command ran
    std::string padHeld; // the pad button to let go before the next command
    int line = 0;       // line of the last command
};
