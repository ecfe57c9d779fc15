// icnconv [directory]: recolours the old icon files of a directory (default:
// the current one). Only the first argument counts.

#include <cstdio>
#include <string_view>

#include "tools/icnconv/IconConverter.h"

#ifndef TOVANDEL_VERSION
#define TOVANDEL_VERSION "unknown"
#endif

namespace {
constexpr const char* usage =
    "Usage: icnconv [DIRECTORY]\n"
    "Rewrites the old Tovandel icon files (.ICN) of DIRECTORY, or of the current\n"
    "directory, in the current colour order, and prints each file converted\n"
    "and their count.\n"
    "\n"
    "  DIRECTORY     a DOS path (C:\\ICONS) or a host path, at most 48 characters\n"
    "  -h, --help    show this help and exit\n"
    "      --version show the version and exit\n"
    "\n"
    "Drive table: TOVANDEL_DRIVES='C=/;D=/srv/icons' (default C=/). See icnconv(1).\n";
} // namespace

int main(int argc, char** argv) {
    int first = 1;
    if (argc > 1 && argv[1][0] == '-' && argv[1][1] != '\0') {
        const std::string_view option = argv[1];
        if (option == "-h" || option == "--help") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (option == "--version") {
            std::printf("icnconv (Tovandel) %s\n", TOVANDEL_VERSION);
            return 0;
        }
        if (option != "--") {
            std::fprintf(stderr, "icnconv: unknown option '%s'\nTry 'icnconv --help'.\n", argv[1]);
            return 2;
        }
        first = 2;
    }
    IconConverter converter;
    return converter.run(argc > first ? argv[first] : "", stdout);
}
