// tovimport: brings installed applications, folders of DOS programs and
// pictures onto a Tovandel desk (see ImportCommand.h and tovimport(1)).

#include <cstdio>
#include <string>
#include <vector>

#include "platform/bios/BiosMachine.h"
#include "platform/dos/DosMachine.h"
#include "platform/host/SdlImages.h"
#include "tools/options/ToolOptions.h"
#include "tools/tovimport/ImportCommand.h"

namespace {

bool isOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-';
}

bool knownOption(const std::string& word) {
    for (const char* known : {"--verbose", "-v", "--help", "-h", "--version", "--restore", "--ega",
                              "--vga"})
        if (word == known) return true;
    return false;
}

// What is wrong with the command line, in one line; empty when nothing is.
std::string problemOf(const std::vector<std::string>& arguments) {
    std::vector<std::string> words;
    for (const std::string& a : arguments) {
        if (knownOption(a)) continue;
        if (isOption(a)) return "unknown option " + a;
        words.push_back(a);
    }
    if (words.empty()) return "no command given: apps, dos, picture or remove";
    const std::string& command = words[0];
    const std::size_t given = words.size() - 1;
    if (command == "apps")
        return given <= 1 ? "" : "apps takes one argument at most, the desk directory";
    if (command == "dos") {
        if (given == 0) return "dos needs the FOLDER of DOS programs";
        return given <= 2 ? "" : "dos takes two arguments at most, FOLDER and the desk directory";
    }
    if (command == "picture") return given == 2 ? "" : "picture needs a FILE and an OUT.ICN";
    if (command == "remove") {
        const std::string what = given > 0 ? words[1] : "";
        if (what == "apps") return given <= 2 ? "" : "remove apps takes the desk directory at most";
        if (what == "dos") {
            if (given == 1) return "remove dos needs the FOLDER that was imported";
            return given <= 3 ? "" : "remove dos takes FOLDER and the desk directory at most";
        }
        return "remove takes back apps or dos FOLDER";
    }
    return "unknown command " + command;
}

bool has(const std::vector<std::string>& arguments, const char* option) {
    for (const std::string& a : arguments)
        if (a == option) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Titles are printed in the terminal's own character set (TerminalText
    // finds it without changing this program's locale).
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (has(arguments, "--help") || has(arguments, "-h")) {
        std::fputs(ImportCommand::helpText(), stdout);
        return 0;
    }
    if (has(arguments, "--version")) {
        ToolOptions::printVersion("tovimport");
        return 0;
    }
    const std::string problem = problemOf(arguments);
    if (!problem.empty()) {
        std::fprintf(stderr, "tovimport: %s\n", problem.c_str());
        std::fputs(ImportCommand::helpText(), stderr);
        return 2;
    }
    // Icons are made from pictures with the same image library as the desk's.
    SdlImages::useForIcons();
    BiosMachine bios;
    DosMachine dos; // the machine the desk's files lie on, for this run
    ImportCommand command;
    return command.run(arguments, stdout);
}
