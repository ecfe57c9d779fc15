#include "tools/options/ToolOptions.h"

#include <cstdio>

#ifndef TOVANDEL_VERSION
#define TOVANDEL_VERSION "unknown"
#endif

// Only the first word can be an option: each one either stops the command
// or, as "--", ends the options.
ToolOptions ToolOptions::read(int argc, char** argv, const char* program, const char* usage,
                              std::initializer_list<std::string_view> own) {
    ToolOptions options;
    if (argc < 2) {
        options.first = argc; // nothing follows; argc is 0 when even the name is missing
        return options;
    }
    const std::string_view option = argv[1];
    if (option.size() < 2 || option[0] != '-') return options;
    for (const std::string_view word : own) {
        if (option != word) continue;
        options.own = word;
        options.first = 2;
        return options;
    }
    if (option == "--") {
        options.first = 2;
    } else if (option == "-h" || option == "--help") {
        std::fputs(usage, stdout);
        options.stop = 0;
    } else if (option == "--version") {
        printVersion(program);
        options.stop = 0;
    } else {
        std::fprintf(stderr, "%s: unknown option '%s'\nTry '%s --help'.\n", program, argv[1],
                     program);
        options.stop = 2;
    }
    return options;
}

void ToolOptions::printVersion(const char* program) {
    std::printf("%s (Tovandel) %s\n", program, TOVANDEL_VERSION);
}
