/*
 * Starts the showcase through the shell and gathers its results by way of files left in the given
 * directory.
 */
#include "ShowcaseRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/WholeFile.h"

ShowcaseRun ShowcaseRun::start(const std::string& dir, const std::string& script,
                               const std::string& environment) {
    std::ofstream(dir + "/script.txt") << script;
    // The output redirections are relative, so they land in dir only because cd comes first.
    std::string command = "cd '" + dir + "' && env TOVANDEL_SCRIPT=script.txt " + environment +
                          " timeout 120 '" TOVANDEL_BIN_DIR "/showcase' >out.txt 2>err.txt";
    int raw = std::system(command.c_str());
    ShowcaseRun run;
    // -1 stands for a shell that did not exit normally; a run cut off after 120 seconds gives
    // timeout's 124.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream out(readWholeFile(dir + "/out.txt"));
    for (std::string line; std::getline(out, line);)
        run.out.push_back(line);
    run.err = readWholeFile(dir + "/err.txt");
    return run;
}

std::vector<std::string> ShowcaseRun::linesStarting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : out)
        if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
    return found;
}
