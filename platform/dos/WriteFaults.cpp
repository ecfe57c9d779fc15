/*
 * Keeps one budget for the whole program: arm sets it, take uses it up, and refusesChange and
 * raiseForWrite turn the armed kind into a critical error.
 */
#include "platform/dos/WriteFaults.h"

#include "platform/dos/CriticalErrors.h"

namespace {
struct Budget {
    WriteFault kind = WriteFault::None;
    long left = 0;
};

constinit Budget budget;

bool raises(WriteFault kind) {
    return kind == WriteFault::WriteProtect || kind == WriteFault::DriveGone;
}
} // namespace

void WriteFaults::arm(long bytes, WriteFault kind) {
    budget.kind = kind;
    budget.left = bytes < 0 ? 0 : bytes;
}

std::size_t WriteFaults::take(std::size_t wanted) {
    if (budget.kind == WriteFault::None) return wanted;
    const auto left = static_cast<std::size_t>(budget.left);
    // With 100 bytes left, two requests for 60 get 60 and then 40.
    const std::size_t granted = wanted < left ? wanted : left;
    budget.left -= static_cast<long>(granted);
    return granted;
}

bool WriteFaults::refusesChange(int drive) {
    // Kinds without a critical error never forbid a directory change; the others do so only once
    // the budget is down to 0.
    if (!raises(budget.kind) || budget.left > 0) return false;
    raiseForWrite(drive);
    return true;
}

void WriteFaults::raiseForWrite(int drive) {
    if (budget.kind == WriteFault::WriteProtect)
        CriticalErrors::raise(drive, CriticalWriteProtect, true);
    else if (budget.kind == WriteFault::DriveGone)
        CriticalErrors::raise(drive, CriticalNotReady, true);
}
