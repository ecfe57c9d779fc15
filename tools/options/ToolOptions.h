#pragma once
// The options every Tovandel command answers alike at the front of its
// command line: -h or --help prints the usage, --version the version, and
// "--" ends the options. Any other word that starts with '-' (a lone "-" is
// an argument) is refused, so that a mistyped option is never taken for a
// file name. A command may name options of its own, which end the options
// and are handed back to it.

#include <initializer_list>
#include <string>
#include <string_view>

struct ToolOptions {
    int first = 1; // the first argument after the options
    int stop = -1; // the status to exit with at once, or -1 to go on
    std::string own; // the command's own option that was given, or empty

    // program: the command's name in its messages; usage: its help text.
    // own: the command's own options ("--usage").
    static ToolOptions read(int argc, char** argv, const char* program, const char* usage,
                            std::initializer_list<std::string_view> own = {});
    // The answer to --version: "program (Tovandel) VERSION".
    static void printVersion(const char* program);
};
