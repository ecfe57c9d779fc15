#pragma once
// Runs the showcase program under the scripted host and collects what it
// said: exit status, standard output and standard error.

#include <string>
#include <vector>

struct ShowcaseRun {
    int status = -1;
    std::vector<std::string> out; // lines of standard output
    std::string err;

    // Runs the showcase in directory `dir` with the script text and extra
    // environment settings ("NAME=value ...").
    static ShowcaseRun start(const std::string& dir, const std::string& script,
                             const std::string& environment = "");
    // The output lines that begin with a prefix, such as "key ".
    std::vector<std::string> linesStarting(const std::string& prefix) const;
};
