#pragma once
// The machine's clock: BIOS ticks and calendar seconds, either real or
// virtual. The scripted host switches to the virtual clock, which moves only
// when the host advances it.

#include <cstdint>

class Clock {
  public:
    static constexpr std::uint32_t ticksPerDay = 1573040; // the BIOS count wraps here
    // Switches to a virtual clock starting at the given tick count and
    // calendar time (seconds since the epoch).
    static void useVirtual(std::uint32_t startTicks, std::int64_t calendarSeconds);
    static bool isVirtual();
    // Moves the virtual clock on; the calendar time advances with it.
    static void advance(std::uint32_t ticks);
    // Ticks since midnight; sets midnightPassed when the count wrapped since
    // the last call.
    static std::uint32_t ticks(bool* midnightPassed = nullptr);
    static std::int64_t calendarSeconds();
};
