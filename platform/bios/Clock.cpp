/*
 * Gives ticks and calendar seconds from the system clock or from a virtual count kept in the
 * installed machine. Both kinds of reading yield a day number beside the tick count, and
 * midnightSince compares that day with the last one seen, so every call of ticks uses up the
 * midnight it reports.
 */
#include "platform/bios/Clock.h"

#include "platform/bios/BiosMachine.h"

#include <chrono>
#include <ctime>

namespace {

BiosMachine::ClockState& state() {
    return BiosMachine::installed().clock;
}

// The day number and the ticks since local midnight, counted so that a day
// holds exactly ticksPerDay ticks, as the BIOS count does.
void realNow(std::int64_t& day, std::uint32_t& ticks) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    if (const std::tm* converted = std::localtime(&seconds)) local = *converted;
    const auto sinceEpoch = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::int64_t millis =
        (local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec) * 1000 + sinceEpoch % 1000;
    // Multiplying before dividing keeps the precision, and 64 bits hold the product: noon is
    // 43200000 ms and gives 786520 ticks.
    ticks = static_cast<std::uint32_t>(millis * Clock::ticksPerDay / 86400000LL);
    // A leap second, with tm_sec at 60, would reach or pass the end of the day.
    if (ticks >= Clock::ticksPerDay) ticks = Clock::ticksPerDay - 1;
    // This is a key to compare, not a count of days: 400 is more than the days of a year, so no
    // two dates share a value.
    day = (local.tm_year + 1900LL) * 400 + local.tm_yday;
}

bool midnightSince(std::int64_t day) {
    // The first real reading has no earlier day to compare with and reports no midnight; after
    // that a change in either direction counts.
    const bool passed = state().dayKnown && day != state().lastDay;
    state().lastDay = day;
    state().dayKnown = true;
    return passed;
}

} // namespace

void Clock::useVirtual(std::uint32_t startTicks, std::int64_t calendarSeconds) {
    state().isVirtual = true;
    // A start within one day makes the first virtual day 0, which matches lastDay below.
    state().startTicks = startTicks % ticksPerDay;
    state().startSeconds = calendarSeconds;
    state().advanced = 0;
    state().lastDay = 0;
    state().dayKnown = true;
}

bool Clock::isVirtual() {
    return state().isVirtual;
}

void Clock::advance(std::uint32_t ticks) {
    if (state().isVirtual) state().advanced += ticks;
}

std::uint32_t Clock::ticks(bool* midnightPassed) {
    std::int64_t day = 0;
    std::uint32_t count = 0;
    if (state().isVirtual) {
        // Start 1573000 advanced by 100 gives 1573100, which is day 1 and count 60.
        const std::uint64_t total = state().startTicks + state().advanced;
        day = static_cast<std::int64_t>(total / ticksPerDay);
        count = static_cast<std::uint32_t>(total % ticksPerDay);
    } else {
        realNow(day, count);
    }
    const bool passed = midnightSince(day);
    if (midnightPassed) *midnightPassed = passed;
    return count;
}

std::int64_t Clock::calendarSeconds() {
    if (!state().isVirtual) {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
    // 18.2065 ticks make a second.
    return state().startSeconds + static_cast<std::int64_t>(state().advanced * 10000 / 182065);
}
