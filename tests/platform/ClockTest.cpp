#include "platform/bios/BiosMachine.h"
#include "platform/bios/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Each test's clock is that of a BIOS of its own: a switch to the virtual
// clock ends with the test.
TEST(ClockReal, TicksCountFromLocalMidnightAndSecondsFromTheEpoch) {
    BiosMachine machine;
    ASSERT_FALSE(Clock::isVirtual());
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    const long seconds = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
    const std::uint32_t ticks = Clock::ticks();
    ASSERT_LT(ticks, Clock::ticksPerDay);
    const bool awayFromMidnight = seconds > 5 && seconds < 86395;
    if (awayFromMidnight) {
        EXPECT_NEAR(static_cast<double>(ticks), seconds * 18.2065, 40.0);
    }
    EXPECT_NEAR(static_cast<double>(Clock::calendarSeconds()), static_cast<double>(now), 2.0);
    bool midnight = true;
    Clock::ticks(&midnight);
    if (awayFromMidnight) {
        EXPECT_FALSE(midnight);
    }
}

TEST(ClockVirtual, MovesOnlyWhenAdvancedAndCarriesTheCalendarAlong) {
    BiosMachine machine;
    Clock::useVirtual(100, 826034829);
    EXPECT_TRUE(Clock::isVirtual());
    EXPECT_EQ(Clock::ticks(), 100u);
    EXPECT_EQ(Clock::ticks(), 100u);
    EXPECT_EQ(Clock::calendarSeconds(), 826034829);
    Clock::advance(18);
    EXPECT_EQ(Clock::ticks(), 118u);
    EXPECT_EQ(Clock::calendarSeconds(), 826034829); // not yet a second
    Clock::advance(1);
    EXPECT_EQ(Clock::calendarSeconds(), 826034830);
    Clock::advance(182065 - 19); // ten thousand seconds in all
    EXPECT_EQ(Clock::calendarSeconds(), 826034829 + 10000);
}

TEST(ClockVirtual, ReportsMidnightOnceWhenTheCountWraps) {
    BiosMachine machine;
    Clock::useVirtual(Clock::ticksPerDay - 5, 0);
    bool midnight = true;
    EXPECT_EQ(Clock::ticks(&midnight), Clock::ticksPerDay - 5);
    EXPECT_FALSE(midnight);
    Clock::advance(10);
    EXPECT_EQ(Clock::ticks(&midnight), 5u);
    EXPECT_TRUE(midnight);
    EXPECT_EQ(Clock::ticks(&midnight), 5u);
    EXPECT_FALSE(midnight);
    Clock::advance(2 * Clock::ticksPerDay); // days later: same time, midnight passed
    EXPECT_EQ(Clock::ticks(&midnight), 5u);
    EXPECT_TRUE(midnight);
    Clock::useVirtual(Clock::ticksPerDay + 7, 0); // a start beyond a day wraps
    EXPECT_EQ(Clock::ticks(&midnight), 7u);
    EXPECT_FALSE(midnight);
}

} // namespace
