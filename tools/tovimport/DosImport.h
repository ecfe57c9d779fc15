#pragma once
// `tovimport dos FOLDER`: one button for every directory under FOLDER that
// holds DOS programs (.EXE, .COM, .BAT), starting the program in its own
// directory, which the launch hands to DOSBox. Of several programs the one
// named like its directory (or like the folder) is chosen; installers and
// setup programs only when there is nothing else. A directory holding only
// an installer, with the program itself in a folder below it (QUEST with
// INSTALL.BAT, QUEST\GAME with QUEST.EXE), gives the program's button its
// name and its installer a button "QUEST Setup" after it. A title is the
// nearest folder that names the program, else the nearest one that says
// more than one letter or "GAME", else the program's own name. A folder
// reached again through a link gives no second button.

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
    // The title of a program's button: `folders` are the directories from
    // the import's folder down to the program's own (at least the folder).
    // Folders such as "G", "GAME" or "BIN" that say where a program lies,
    // not which it is.
    static bool saysNothing(const std::string& folder);
    static std::string titleFor(const std::string& program,
                                const std::vector<std::string>& folders);

    std::vector<ImportItem> items;
    std::vector<std::pair<std::string, std::string>> skipped; // directory, reason
    int read = 0;                                             // directories with programs

  private:
    struct Found {
        std::string dir;                  // host path as reached
        std::vector<std::string> folders; // names from the import's folder down to dir
        std::vector<Program> programs;
    };
    void scanDirectory(const std::string& dir, std::vector<std::string> folders, int depth);
    void makeItems();
    bool hasProgramBelow(std::size_t index) const;
    void addItem(const Found& found, const std::string& program, const std::string& title);

    std::vector<Found> found_;         // in the order of the search
    std::vector<std::string> visited_; // canonical paths of the directories searched
    std::string root_;                 // the import's folder, canonical
};
