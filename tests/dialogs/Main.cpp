// The top of this test program: the machines its layers run on.
#include "support/WindowTestMachines.h"

int main(int argc, char** argv) {
    return runTestsOn<WindowTestMachines>(argc, argv);
}
