#pragma once
// Find first / find next over one directory. A non-root directory reports
// "." and ".." first, then its entries sorted by DOS name. Normal files
// always match the attribute mask; hidden, system and directory entries only
// when their bit is in it.

#include "platform/dos/Dos.h"

#include <cstdint>
#include <string>

class DirectorySearch {
  public:
    // details off: names and the directory and hidden bits only (no stat).
    [[nodiscard]] static bool first(const std::string& pattern, int attributeMask, DosFind& find,
                                    bool details = true);
    [[nodiscard]] static bool next(DosFind& find);
    static bool maskAdmits(int attributeMask, std::uint8_t attribute);
};
