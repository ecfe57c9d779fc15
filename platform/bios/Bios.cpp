/*
 * Answers the keyboard, close-request, tick and tone calls from the state of the installed
 * BiosMachine, which must therefore exist before any call. Keys enter the ring at the tail through
 * pushKey and leave at the head through readKey, and polling pumps the host first so that it can
 * push them.
 */
#include "platform/bios/Bios.h"

#include "platform/bios/BiosMachine.h"
#include "platform/bios/Clock.h"
#include "platform/bios/PlatformHooks.h"

#include <array>

namespace {
BiosMachine& bios() {
    return BiosMachine::installed();
}

BiosMachine::KeyBuffer& keyBuffer() {
    return bios().keys;
}

int nextSlot(int slot) {
    return (slot + 1) % static_cast<int>(keyBuffer().codes.size());
}
} // namespace

bool Bios::keyWaiting() {
    PlatformHooks::pump();
    const BiosMachine::KeyBuffer& keys = keyBuffer();
    return keys.head != keys.tail;
}

std::uint16_t Bios::readKey() {
    // Each pass pumps the host again, so a key pushed during the wait ends the loop; the buffer
    // cannot be empty below it.
    while (!keyWaiting())
        PlatformHooks::wait();
    BiosMachine::KeyBuffer& keys = keyBuffer();
    std::uint16_t code = keys.codes[keys.head];
    keys.head = nextSlot(keys.head);
    return code;
}

void Bios::pushKey(std::uint16_t code) {
    BiosMachine::KeyBuffer& keys = keyBuffer();
    int next = nextSlot(keys.tail);
    if (next == keys.head) return; // buffer full: the key is lost, as on the PC
    keys.codes[keys.tail] = code;
    keys.tail = next;
}

int Bios::keysBuffered() {
    int size = static_cast<int>(bios().keys.codes.size());
    // Adding size keeps the difference from going negative once the tail has wrapped: head 14 and
    // tail 2 give (2 - 14 + 16) % 16 = 4 keys.
    return (bios().keys.tail - bios().keys.head + size) % size;
}

void Bios::clearKeys() {
    bios().keys.head = bios().keys.tail = 0;
}

void Bios::setCloseAnswered(bool answered) {
    bios().closeRequest.answered = answered;
    // A request still pending is dropped when the program stops answering, so a later taker does
    // not find a stale one.
    if (!answered) bios().closeRequest.waiting = false;
}

bool Bios::closeAnswered() {
    return bios().closeRequest.answered;
}

void Bios::requestClose() {
    bios().closeRequest.waiting = true;
}

bool Bios::takeCloseRequest() {
    const bool waiting = bios().closeRequest.waiting;
    bios().closeRequest.waiting = false;
    return waiting;
}

std::uint32_t Bios::ticks(bool* midnightPassed) {
    bool wrapped = false;
    std::uint32_t now = Clock::ticks(&wrapped);
    // The byte is only ever set here, not cleared on an ordinary reading, because it may still
    // hold a midnight put back by ticksKeepingMidnight; the caller gets the byte, not just this
    // call's wrap.
    if (wrapped) bios().midnightByte = 1;
    if (midnightPassed) *midnightPassed = bios().midnightByte != 0;
    bios().midnightByte = 0;
    return now;
}

std::uint32_t Bios::ticksKeepingMidnight() {
    bool midnight = false;
    const std::uint32_t now = ticks(&midnight);
    if (midnight) setMidnightFlag(1);
    return now;
}

std::uint8_t Bios::midnightFlag() {
    return bios().midnightByte;
}

void Bios::setMidnightFlag(std::uint8_t value) {
    bios().midnightByte = value;
}

void Bios::playTones(const std::vector<Tone>& tones) {
    if (tones.empty()) return;
    PlatformHooks::tones(tones.data(), static_cast<int>(tones.size()));
}
