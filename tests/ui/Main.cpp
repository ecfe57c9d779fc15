// The top of this test program: the machines its layers run on.
#include "support/TestMachines.h"

int main(int argc, char** argv) {
    return runTestsOn(argc, argv);
}
