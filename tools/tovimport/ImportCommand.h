#pragma once
// The command line of tovimport:
//   tovimport [--verbose] apps [DESK]
//   tovimport [--verbose] dos FOLDER [DESK]
//   tovimport picture FILE OUT.ICN
//   tovimport remove apps [DESK] | tovimport remove dos FOLDER [DESK]
//   tovimport --help
// DESK and FOLDER are host paths or DOS paths; DESK defaults to the desk
// that `tovan` starts without arguments.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/DeskDisplay.h"
#include "tools/tovimport/ImportItem.h"

class ImportCommand {
  public:
    // Runs the command; the program's exit status (0 done, 1 failed, 2 wrong usage).
    int run(const std::vector<std::string>& arguments, std::FILE* out);

    // The desk directory as the desk names it, ending in '\'; empty with a
    // message when it cannot be used.
    static std::string deskDirectory(const std::string& argument, std::string& problem);
    // A file or folder argument as a path the DOS layer opens.
    static std::string dosPathOf(const std::string& argument);
    static const char* helpText();
    static std::string deskPlace(const std::string& dir);

  private:
    int apps(const std::string& desk);
    int dos(const std::string& folder, const std::string& desk);
    int picture(const std::string& file, const std::string& out);
    int remove(const std::vector<std::string>& words);
    int place(const std::string& dir, const std::string& groupKey, const std::string& groupTitle,
              std::vector<ImportItem> items,
              const std::vector<std::pair<std::string, std::string>>& skipped, int read,
              const char* what, const std::function<void(ImportItem&)>& settle = {});
    void summary(int read, const char* what);

    std::FILE* out_ = stdout;
    std::string start_; // the working directory the command was given in
    bool verbose_ = false;
    bool restore_ = false;
    // The display the pages are made for: as the desk last recorded it,
    // unless --ega or --vga says otherwise.
    DeskDisplay::Kind display_ = DeskDisplay::Kind::Unknown;
    struct Totals {
        int added = 0, updated = 0, unchanged = 0, leftAlone = 0, skipped = 0, moved = 0;
    } totals_;
};
