#pragma once
// A wrapper's hold on the directory of its launch files (see
// LaunchDirectory): the handle of its holder file, held for as long as the
// wrapper's session lasts, and the directory. The wrapper's top makes it and
// hands it to what holds and ends its session.

#include <string>

struct LaunchHold {
    int handle = -1;
    std::string dir;
};
