#pragma once

#include <cstdio>
#include <string>

// The user's own desk, the one `tovan` opens when it is given no directory.
// An import into it may come before the desk's first start: it is then set
// up as that first start sets it up, from the demo desk installed beside
// the programs, so that the imported buttons join the desk the user will
// see and the first start finds a desk already there.
class UsersDesk {
  public:
    // True when the desk is there or was set up now (said on out); false
    // with the reason in problem when there is no demo desk to copy or the
    // copy failed.
    [[nodiscard]] static bool setUp(std::FILE* out, std::string& problem);
};
