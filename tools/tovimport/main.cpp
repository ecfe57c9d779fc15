// tovimport: brings installed applications, folders of DOS programs and
// pictures onto a Tovandel desk (see ImportCommand.h and tovimport(1)).

#include <cstdio>
#include <string>
#include <vector>

#include "tools/tovimport/ImportCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    ImportCommand command;
    return command.run(arguments, stdout);
}
