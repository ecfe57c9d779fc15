#include "platform/bios/Bios.h"

#include "platform/bios/Clock.h"
#include "platform/bios/PlatformHooks.h"

#include <array>

namespace {
// The keyboard buffer as the BIOS keeps it: a ring of 16 words of which one
// always stays free, so that a full buffer and an empty one look different.
struct KeyBuffer {
    std::array<std::uint16_t, Bios::keyCapacity + 1> codes{};
    int head = 0; // next key to read
    int tail = 0; // next free slot
};
constinit KeyBuffer keys{};

// The midnight flag byte of the BIOS data area. The timer sets it when the
// tick count wraps; the time-of-day service reports it and clears it.
constinit std::uint8_t midnightByte = 0;

struct CloseRequest {
    bool answered = false;
    bool waiting = false;
};
constinit CloseRequest closeRequest{};

int nextSlot(int slot) {
    return (slot + 1) % static_cast<int>(keys.codes.size());
}
} // namespace

bool Bios::keyWaiting() {
    PlatformHooks::pump();
    return keys.head != keys.tail;
}

std::uint16_t Bios::readKey() {
    while (!keyWaiting())
        PlatformHooks::wait();
    std::uint16_t code = keys.codes[keys.head];
    keys.head = nextSlot(keys.head);
    return code;
}

void Bios::pushKey(std::uint16_t code) {
    int next = nextSlot(keys.tail);
    if (next == keys.head) return; // buffer full: the key is lost, as on the PC
    keys.codes[keys.tail] = code;
    keys.tail = next;
}

int Bios::keysBuffered() {
    int size = static_cast<int>(keys.codes.size());
    return (keys.tail - keys.head + size) % size;
}

void Bios::clearKeys() {
    keys.head = keys.tail = 0;
}

void Bios::setCloseAnswered(bool answered) {
    closeRequest.answered = answered;
    if (!answered) closeRequest.waiting = false;
}

bool Bios::closeAnswered() {
    return closeRequest.answered;
}

void Bios::requestClose() {
    closeRequest.waiting = true;
}

bool Bios::takeCloseRequest() {
    const bool waiting = closeRequest.waiting;
    closeRequest.waiting = false;
    return waiting;
}

std::uint32_t Bios::ticks(bool* midnightPassed) {
    bool wrapped = false;
    std::uint32_t now = Clock::ticks(&wrapped);
    if (wrapped) midnightByte = 1;
    if (midnightPassed) *midnightPassed = midnightByte != 0;
    midnightByte = 0;
    return now;
}

std::uint32_t Bios::ticksKeepingMidnight() {
    bool midnight = false;
    const std::uint32_t now = ticks(&midnight);
    if (midnight) setMidnightFlag(1);
    return now;
}

std::uint8_t Bios::midnightFlag() {
    return midnightByte;
}

void Bios::setMidnightFlag(std::uint8_t value) {
    midnightByte = value;
}

void Bios::playTones(const std::vector<Tone>& tones) {
    if (tones.empty()) return;
    PlatformHooks::tones(tones.data(), static_cast<int>(tones.size()));
}
