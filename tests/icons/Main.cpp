// The top of this test program: the machines its layers run on.
#include "support/DialogTestMachines.h"

int main(int argc, char** argv) {
    return runTestsOn<DialogTestMachines>(argc, argv);
}
