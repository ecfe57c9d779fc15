#pragma once
// DOS programs among the commands of a batch file: a .COM file, or any file
// that begins with the "MZ" signature of a DOS executable. The host cannot
// run them, so they run in DOSBox, on the same drives and in the same
// current directory as our DOS layer shows, and DOSBox closes when the
// program ends.

#include <string>

class DosProgram {
  public:
    // The DOS path of the DOS program a command word names, or empty when it
    // names none. A word without extension is tried as .COM, then .EXE, as
    // DOS searches the current directory.
    static std::string find(const std::string& word);
    // Runs the program (DOS path) with its command tail in DOSBox and returns
    // DOSBox's exit status. Without DOSBox, or when the program cannot be
    // reached from DOSBox, one line on stderr says why and the status is 1.
    static int run(const std::string& dosPath, const std::string& arguments);
    // The host path of the dosbox program on PATH, empty when there is none.
    static std::string dosboxPath();
};
