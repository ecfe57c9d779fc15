#pragma once
// The machines of a test program whose layers reach the host: those of the
// machine layers and the host's own, made after them as a program's top
// makes them.

#include "platform/host/HostMachine.h"
#include "support/TestMachines.h"

struct HostTestMachines : TestMachines {
    HostMachine host;
};
