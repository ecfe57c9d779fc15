#pragma once
// The desk directory as a tool names it on its command line, settled the
// way tovan settles it for the desk: a host path becomes the root of a
// drive of its own (D: unless the drive table uses that letter), so that
// the names a tool writes into the desk's pages ("D:\PF-AA.AAE",
// "D:\HTOP.ICN") are the names the desk reads, and stay right when the
// desk directory is moved or copied. A DOS path is used as it is.

#include "core/Capacity.h"
#include "core/Desk.h"

#include <string>

class DeskDirectory {
  public:
    // The page files' names (the directory and "PF-XXXXXX") fit a page
    // button's path only below this length of the directory, with its
    // final backslash.
    static constexpr std::size_t longest = Capacity::path - 9;

    // The user's own desk, the one tovan starts without arguments:
    // $XDG_DATA_HOME/tovandel, else ~/.local/share/tovandel.
    static std::string usersOwn();
    // The desk an argument names (empty: the user's own), relative host
    // paths taken from the start directory. A host path's drive goes into
    // this process's drive table and into TOVANDEL_DRIVES, for the programs
    // it starts. False, with the reason, when the directory cannot serve.
    [[nodiscard]] static bool settle(const std::string& argument,
                                     const std::string& startDirectory, Desk& desk,
                                     std::string& problem);
};
