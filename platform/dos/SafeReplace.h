#pragma once
// Replacing a file so that it is never lost: the new content goes to a
// scratch file of this process beside the file, is flushed to the disk, and
// then takes the file's place in one rename. An existing file keeps its host
// name (long name, case) and its permissions; a file that is a symbolic
// link is refused; a new file needs a valid DOS name.

#include <string>

class DosFile;

class SafeReplace {
  public:
    // The scratch name of this process: "TS" + six base-36 digits of the
    // process number + ".$$$", so two programs saving into one directory
    // never share a scratch file.
    static std::string scratchName(int pid);
    // The process number a scratch name carries; -1 when it is not one.
    static int scratchOwner(const std::string& name);
    // True for a name a new file may be given: 8.3, no wildcards or blanks,
    // not a device (CON, NUL, PRN, AUX, COM1-4, LPT1-3, CLOCK$).
    static bool validNewName(const std::string& name);

    static DosFile* open(const std::string& dosPath, const char* mode);
    // Commits when `complete`, else throws the new content away. 0 when the
    // file now holds the new content; -1 (old file untouched) otherwise.
    static int finish(DosFile* file, bool complete);
    // Whether finish flushes the file and its directory to the disk (the
    // default); hand-over files read back at once need not wait for it.
    static void setDurable(bool durable);
    // Removes the scratch files of saves that died half way (their process
    // is gone) from a DOS directory; the number removed.
    static int removeLeftovers(const std::string& dosDirectory);
};
