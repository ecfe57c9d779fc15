// icnconv [directory]: recolours the old icon files of a directory (default:
// the current one). Only the first argument counts.

#include <cstdio>

#include "tools/icnconv/IconConverter.h"

int main(int argc, char** argv) {
    IconConverter converter;
    return converter.run(argc > 1 ? argv[1] : "", stdout);
}
