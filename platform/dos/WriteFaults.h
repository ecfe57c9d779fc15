#pragma once
// The disk-fault seam of the DOS layer: a budget of bytes that may still be
// written, after which writes fail in the chosen way. Off unless a test arms it.

#include <cstddef>

#include "platform/dos/Dos.h"

class WriteFaults {
  public:
    static void arm(long bytes, WriteFault kind);
    // How many of `wanted` bytes may go to the disk now; the budget shrinks
    // by that many. All of them while the seam is off.
    static std::size_t take(std::size_t wanted);
    // True when the budget is used up and the fault also forbids changing the
    // directory (creating, deleting, renaming); raises its critical error.
    static bool refusesChange(int drive);
    // Raises the critical error of the armed fault for a failed write, if it has one.
    static void raiseForWrite(int drive);
};
