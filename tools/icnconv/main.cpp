// icnconv [directory]: recolours the old icon files of a directory (default:
// the current one). Only the first argument counts.

#include <cstdio>

#include "platform/bios/BiosMachine.h"
#include "platform/dos/DosMachine.h"
#include "tools/icnconv/IconConverter.h"
#include "tools/options/ToolOptions.h"

namespace {
constexpr const char* usage =
    "Usage: icnconv [DIRECTORY]\n"
    "Rewrites the old Tovandel icon files (.ICN) of DIRECTORY, or of the current\n"
    "directory, in the current colour order, and prints each file converted\n"
    "and their count.\n"
    "\n"
    "  DIRECTORY     a DOS path (C:\\ICONS) or a host path, at most 48 characters\n"
    "                as a DOS name (a long host path goes by its short names)\n"
    "  -h, --help    show this help and exit\n"
    "      --version show the version and exit\n"
    "\n"
    "Drive table: TOVANDEL_DRIVES='C=/;D=/srv/icons' (default C=/). See icnconv(1).\n";
} // namespace

int main(int argc, char** argv) {
    const ToolOptions options = ToolOptions::read(argc, argv, "icnconv", usage);
    if (options.stop >= 0) return options.stop;
    BiosMachine bios;
    DosMachine dos; // the machine the converter's files lie on, for this run
    IconConverter converter;
    return converter.run(argc > options.first ? argv[options.first] : "", stdout);
}
