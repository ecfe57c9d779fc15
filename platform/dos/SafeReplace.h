#pragma once
// Replacing a file so that it is never lost: the new content goes to a
// scratch file of its own beside the file, locked while it is written, is
// flushed to the disk, and then takes the file's place in one rename. An
// existing file keeps its host name (long name, case) and its permissions; a
// file that is a symbolic link is refused; a new file needs a valid DOS name.

#include <cstdint>
#include <string>

class DosFile;

class SafeReplace {
  public:
    // A scratch name: "TS" + six base-36 digits of `number` + ".$$$". Every
    // save draws its number at random and makes its file exclusively, so
    // programs saving into one directory (on one machine or on several, in
    // any process namespace) never share a scratch file.
    static std::string scratchName(std::uint32_t number);
    // True for a name scratchName makes.
    static bool isScratchName(const std::string& name);
    // True for a name a new file may be given: 8.3, no wildcards or blanks,
    // not a device (CON, NUL, PRN, AUX, COM1-4, LPT1-3, CLOCK$).
    static bool validNewName(const std::string& name);

    [[nodiscard]] static DosFile* open(const std::string& dosPath, const char* mode);
    // Commits when `complete`, else throws the new content away. True when
    // the file now holds the new content; false (old file untouched) otherwise.
    [[nodiscard]] static bool finish(DosFile* file, bool complete);
    // Whether finish flushes the file and its directory to the disk (the
    // default); hand-over files read back at once need not wait for it.
    static void setDurable(bool durable);
    // Removes the scratch files of saves that died half way from a DOS
    // directory: those no program holds locked, on a network drive only
    // those also untouched for half an hour (its locks may not reach the
    // other machines). Not by process number, which means nothing to a
    // program of another machine or another process namespace. The number
    // removed.
    static int removeLeftovers(const std::string& dosDirectory);
    static constexpr double quietSecondsOnNetwork = 1800;
};
