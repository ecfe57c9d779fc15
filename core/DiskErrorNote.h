#pragma once
// Where the desk notes a DOS critical error (a drive not ready, a write
// protected disk) instead of prompting: the request that met it fails, and
// whoever made it looks here afterwards for whether it was a disk error and
// for the message to show.

#include <cstdint>
#include <string>

struct DiskErrorNote {
    std::int16_t noted = 0; // 1 from the error until someone takes it
    std::string message;
};
