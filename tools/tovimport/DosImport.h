#pragma once
// `tovimport dos FOLDER`: one button for every directory under FOLDER that
// holds DOS programs (.EXE, .COM, .BAT), starting the program in its own
// directory, which the launch hands to DOSBox. Of several programs the one
// named like its directory (or like the folder) is chosen; installers and
// setup programs only when there is nothing else.

#include <string>
#include <vector>

#include "tools/tovimport/ImportItem.h"

class DosImport {
  public:
    static constexpr int deepestFolder = 4; // levels of directories searched below FOLDER

    struct Program {
        std::string name; // as the directory lists it
        std::uintmax_t size = 0;
    };

    // Host path of the folder; fills items and the skipped directories with reasons.
    void scan(const std::string& folder);
    // The program to start among those of a directory, empty for none.
    static std::string choose(const std::vector<Program>& programs, const std::string& directory,
                              const std::string& folder);
    static bool isSetupProgram(const std::string& name);

    std::vector<ImportItem> items;
    std::vector<std::pair<std::string, std::string>> skipped; // directory, reason
    int read = 0;                                             // directories with programs

  private:
    void scanDirectory(const std::string& dir, const std::string& folderName, int depth);
};
