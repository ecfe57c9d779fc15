#pragma once
// The machines of a test program whose layers reach the host: those of the
// machine layers, the host's own and the PCX kit's, made after them as a
// program's top makes them.

#include "platform/host/HostMachine.h"
#include "platform/pcx/PcxMachine.h"
#include "support/TestMachines.h"

struct HostTestMachines : TestMachines {
    HostMachine host;
    PcxMachine pcx;
};
