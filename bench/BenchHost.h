#pragma once
// What the benchmark's measurements ask of the machine they run on: the
// text of the files a run left, a copy of the desk's programs, the disk
// settled between runs, and whether there is an X display.

#include <filesystem>
#include <string>

class BenchHost {
  public:
    static std::string slurp(const std::filesystem::path& file);
    static int countLines(const std::filesystem::path& file);
    // The last line that is not empty.
    static std::string lastLine(const std::filesystem::path& file);
    // The programs and pictures of the desk's own directory, without the icons:
    // a launch changes back to that directory before it restarts the wrapper.
    static void copyProgramDirectory(const std::filesystem::path& from,
                                     const std::filesystem::path& to);
    // Written data of the last run must not be flushed during the next one.
    static void settleDisk();
    // The format version an icon file's header gives; -1 when it has none.
    static int versionByte(const std::filesystem::path& icon);
    static bool hasDisplay();
};
