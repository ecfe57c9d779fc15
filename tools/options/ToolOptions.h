#pragma once
// The options every Tovandel command answers alike at the front of its
// command line: -h or --help prints the usage, --version the version, and
// "--" ends the options. Any other word that starts with '-' (a lone "-" is
// an argument) is refused, so that a mistyped option is never taken for a
// file name.

struct ToolOptions {
    int first = 1; // the first argument after the options
    int stop = -1; // the status to exit with at once, or -1 to go on

    // program: the command's name in its messages; usage: its help text.
    static ToolOptions read(int argc, char** argv, const char* program, const char* usage);
    // The answer to --version: "program (Tovandel) VERSION".
    static void printVersion(const char* program);
};
