// The top of this test program: the machines its layers run on.
#include "support/HostTestMachines.h"

int main(int argc, char** argv) {
    return runTestsOn<HostTestMachines>(argc, argv);
}
