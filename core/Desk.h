#pragma once
// The desk a program works on: the configuration directory that holds its
// options, its page files, its lock and its launch files. The program's top
// makes it (the desk from its command line, a tool from its own options) and
// hands it to the code that reads and writes the desk's files; no layer
// below looks it up.

#include <string>

struct Desk {
    std::string dir; // ends in '\', or is empty for the current directory

    // A file of the desk's own directory.
    std::string file(const std::string& name) const { return dir + name; }
};
