/*
 * Passes disk errors to the one handler kept by the installed DosMachine. A failed host call
 * enters through raiseForHostError, which sorts its error number into a DOS code. raise then adds
 * the device word and calls the handler.
 */
#include "platform/dos/CriticalErrors.h"

#include "platform/dos/DosMachine.h"
#include "platform/os/HostOs.h"

#include <utility>

namespace {
// The handler of the machine the program's top installed.
CriticalErrorHandler& installed() {
    return DosMachine::installed().criticalErrorHandler();
}
} // namespace

void CriticalErrors::install(CriticalErrorHandler handler) {
    installed() = std::move(handler);
}

std::uint16_t CriticalErrors::deviceWord(int drive, bool writing) {
    // Drive 2 (C:) gives 0x0802 for a read and 0x0902 for a write.
    std::uint16_t word = 0x0800 | static_cast<std::uint16_t>(drive & 0xFF);
    if (writing) word |= 0x0100;
    return word;
}

void CriticalErrors::raise(int drive, CriticalCode code, bool writing) {
    // With no handler set nothing is called, yet raiseForHostError still returns true.
    if (const CriticalErrorHandler& handler = installed())
        handler(deviceWord(drive, writing), code);
}

bool CriticalErrors::raiseForHostError(int drive, int errorNumber, bool writing) {
    switch (HostOs::classify(errorNumber)) {
    case HostFailure::ReadOnly:
        raise(drive, CriticalWriteProtect, writing);
        return true;
    case HostFailure::NoMedium:
        raise(drive, CriticalNotReady, writing);
        return true;
    case HostFailure::Device:
        raise(drive, writing ? CriticalWriteFault : CriticalReadFault, writing);
        return true;
    default:
        return false;
    }
}
