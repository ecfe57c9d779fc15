/*
 * Keeps one held source, its key and the time of the next repeat. A press replaces whatever was
 * held, due() hands out the key and moves the time on, and msUntilDue() reads the same time
 * without changing it.
 */
#include "platform/host/PadRepeat.h"

#include <algorithm>

void PadRepeat::setTiming(int delayMs, int intervalMs) {
    off_ = delayMs <= 0 || intervalMs <= 0;
    delayMs_ = std::max(1, delayMs);
    intervalMs_ = std::max(1, intervalMs);
}

void PadRepeat::press(std::uint32_t source, std::uint16_t key, std::uint64_t nowMs) {
    // With repeating off a press also drops the source held before.
    held_ = !off_;
    source_ = source;
    key_ = key;
    nextMs_ = nowMs + static_cast<std::uint64_t>(delayMs_);
}

void PadRepeat::release(std::uint32_t source) {
    if (held_ && source == source_) held_ = false;
}

void PadRepeat::releasePad(std::uint32_t pad) {
    // source() packs the pad above the low 8 bits, so the shift compares pads alone.
    if (held_ && source_ >> 8 == pad) held_ = false;
}

std::uint16_t PadRepeat::due(std::uint64_t nowMs) {
    if (!held_ || nowMs < nextMs_) return 0;
    // Counting from the planned time keeps the pace: due at 500 but asked at 510, the next is 530,
    // not 540.
    nextMs_ += static_cast<std::uint64_t>(intervalMs_);
    // Behind by more than one interval: the next one counts from now.
    if (nextMs_ <= nowMs) nextMs_ = nowMs + static_cast<std::uint64_t>(intervalMs_);
    return key_;
}

int PadRepeat::msUntilDue(std::uint64_t nowMs) const {
    if (!held_) return -1;
    return nowMs >= nextMs_ ? 0 : static_cast<int>(nextMs_ - nowMs);
}
