#pragma once
// The machines the platform layers stand in for, made by a test program's
// main for its whole run as every program's top makes them (each test runs
// in a process of its own). A test that wants a machine as it starts makes
// one of its own for its length: the services act on the one made last.

#include "platform/bios/BiosMachine.h"
#include "platform/dos/DosMachine.h"
#include "platform/graphics/GraphicsMachine.h"
#include "platform/mouse/MouseMachine.h"

#include <gtest/gtest.h>

struct TestMachines {
    BiosMachine bios;
    DosMachine dos;
    GraphicsMachine graphics;
    MouseMachine mouse;
};

// Runs the tests of a program on the machines of the layers it tests.
template <typename Machines = TestMachines> int runTestsOn(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Machines machines;
    return RUN_ALL_TESTS();
}
