#pragma once
// icnconv's work: every .ICN file of one directory that still stores its
// colours in the old order is recoloured and written back as a current file.

#include <cstdio>
#include <string>

#include "iconfile/IconPixels.h"

class IconConverter {
  public:
    // With the longest 8.3 name (12 characters) a path fits in 60 characters.
    static constexpr std::size_t pathCapacity = 60;
    static constexpr std::size_t directoryCapacity = 48;

    // The old colour number's place in the current order (the map is its own inverse).
    static int recolour(int colour);
    // The argument with a backslash appended when it lacks a final separator;
    // empty for the current directory. 0 when the result would be over 48 characters.
    static int directoryPrefix(const std::string& argument, std::string& prefix);

    // Converts one file; 1 when it was rewritten, 0 when skipped or not writable.
    int convertFile(const std::string& path);
    // Converts the directory and prints a line per file and the count. The
    // program's exit status: 0, or 1 when the directory argument is refused.
    int run(const std::string& argument, std::FILE* out);
    int convertedCount() const { return converted_; }

  private:
    static bool directoryExists(const std::string& prefix);
    int rewrite(const std::string& path) const;

    IconPixels pixels_{};
    std::string path_;
    int converted_ = 0;
};
