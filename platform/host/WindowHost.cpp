/*
 * Runs the host on SDL's millisecond clock: start() may switch the program to a virtual clock,
 * which beforeInput() then moves on by the real time passed.
 */
#include "platform/host/WindowHost.h"

#include "platform/bios/Clock.h"
#include "platform/host/DesktopHabits.h"
#include "platform/host/GamePad.h"

#include <SDL.h>

#include <cstdio>

namespace {
constexpr double msPerTick = 1000.0 / 18.2065;
}

void WindowHost::start(bool, bool clockGiven, bool clockValid, std::int64_t clockSeconds) {
    if (!clockValid) std::fprintf(stderr, "Tovandel: TOVANDEL_CLOCK must be a number of seconds\n");
    if (!clockGiven || !clockValid) return;
    Clock::useVirtual(Clock::ticks(), clockSeconds);
    followRealTime_ = true;
    clockStartMs_ = SDL_GetTicks64();
}

// The desktop's settings are read through GSettings, which in a session
// without its bus starts one first: some milliseconds no frame needs.
void WindowHost::afterFirstFrame() {
    DesktopHabits::takeOn();
    const KeyRepeat repeat = DesktopHabits::keyRepeat();
    GamePad::setRepeat(repeat.delayMs, repeat.intervalMs);
}

void WindowHost::beforeInput() {
    if (!followRealTime_) return;
    // Counted from the start, not from the last call, so dropped fractions never add up: 1000 ms
    // make 18 ticks, and with 17 already handed out the clock advances by 1.
    const auto due = static_cast<std::uint64_t>((SDL_GetTicks64() - clockStartMs_) / msPerTick);
    if (due > ticksAdvanced_) {
        Clock::advance(static_cast<std::uint32_t>(due - ticksAdvanced_));
        ticksAdvanced_ = due;
    }
}

std::uint64_t WindowHost::nowMs() const {
    return SDL_GetTicks64();
}
