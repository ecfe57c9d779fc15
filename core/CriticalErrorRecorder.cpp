/*
 * Turns a DOS critical error into one line of text in the caller's DiskErrorNote and an action
 * code for DOS. The handler that install sets holds the note by reference, so the note must live
 * as long as the handler can be called.
 */
#include "core/CriticalErrorRecorder.h"

#include "core/Capacity.h"
#include "platform/dos/Dos.h"

namespace {
constexpr const char* errorTexts[16] = {
    "Write protect",        "Unknown unit",       "Drive not ready",
    "Unknown command",      "Data error (CRC)",   "Bad request",
    "Seek error",           "Unknown media type", "Sector not found",
    "Printer out of paper", "Write fault",        "Read fault",
    "General failure",      "Reserved",           "Reserved",
    "Invalid disk change"};
constexpr int actionIgnore = 0;
constexpr int actionFail = 3;
} // namespace

void CriticalErrorRecorder::install(DiskErrorNote& note) {
    Dos::setCriticalErrorHandler([&note](std::uint16_t deviceWord, std::uint16_t errorCode) {
        return handle(note, deviceWord, errorCode);
    });
}

const char* CriticalErrorRecorder::errorText(unsigned code) {
    return code < 16 ? errorTexts[code] : "Unknown error";
}

// Code 2 on drive 0 leaves "Error: Drive not ready on Drive A"; a later disk error overwrites it.
int CriticalErrorRecorder::handle(DiskErrorNote& note, std::uint16_t deviceWord,
                                  std::uint16_t errorCode) {
    // Leaves before the note is touched, so a disk error noted earlier stays.
    if (deviceWord & 0x8000u) return actionIgnore;
    const unsigned drive = deviceWord & 0xFFu;
    const char letter = drive < 26 ? static_cast<char>('A' + drive) : '?';
    // Plain memory work only: this runs while DOS is busy.
    note.message =
        clipText(std::string("Error: ") + errorText(errorCode & 0xFFu) + " on Drive " + letter,
                 Capacity::criticalErrorMessage);
    note.noted = 1;
    return actionFail;
}
