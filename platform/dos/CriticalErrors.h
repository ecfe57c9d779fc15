#pragma once
// The critical-error channel of the DOS layer: the installed handler (our
// interrupt 24h) and the codes DOS passes to it. The request that met the
// error always fails afterwards; the handler's answer is not consulted.

#include "platform/dos/Dos.h"

#include <cstdint>

enum CriticalCode : std::uint16_t {
    CriticalWriteProtect = 0,
    CriticalNotReady = 2,
    CriticalWriteFault = 10,
    CriticalReadFault = 11,
};

class CriticalErrors {
  public:
    static void install(CriticalErrorHandler handler);
    // Calls the handler for a disk error on a drive (0 = A); writing marks the
    // request as a write in the device word, as DOS does.
    static void raise(int drive, CriticalCode code, bool writing);
    // Raises the error a failed host call stands for, if it is a critical one
    // (read-only medium, device failure). True when one was raised.
    static bool raiseForHostError(int drive, int errorNumber, bool writing);
    // The device word DOS would pass: bit 15 clear for a disk, bit 8 set for
    // a write, bit 11 (failing allowed) set, low byte the drive.
    static std::uint16_t deviceWord(int drive, bool writing);
};
