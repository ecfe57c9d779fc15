#pragma once
// The desk's answer to DOS critical errors: instead of the Abort, Retry,
// Ignore prompt, which would wreck the graphics screen, the error is noted in
// the desk's DiskErrorNote and the request fails.

#include <cstdint>

#include "core/DiskErrorNote.h"

class CriticalErrorRecorder {
  public:
    // Hooks the handler into the DOS layer for the whole run, noting each
    // error in `note`, which the program's top keeps for as long.
    static void install(DiskErrorNote& note);
    // What DOS calls: deviceWord bit 15 clear for a disk error, low byte the
    // drive (0 = A); errorCode the DOS error code. Returns the action code:
    // 0 (ignore) for devices that are not disks, 3 (fail) otherwise.
    static int handle(DiskErrorNote& note, std::uint16_t deviceWord, std::uint16_t errorCode);
    // The text of a DOS critical-error code; "Unknown error" above 15.
    static const char* errorText(unsigned code);
};
