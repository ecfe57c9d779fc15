#include "platform/bios/Bios.h"
#include "platform/bios/BiosMachine.h"
#include "platform/bios/Clock.h"
#include "platform/bios/PlatformHooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A stand-in host: counts pumps and waits, and delivers a key on a given pump.
struct FakeHost {
    static inline int pumps = 0;
    static inline int waits = 0;
    // The pump count starts from 0 and only rises, so -1 means that no key is delivered.
    static inline int keyOnPump = -1;
    static inline std::vector<Tone> played;
    static void pump() {
        // Counted before the comparison: with keyOnPump at 4, the key arrives during the fourth
        // pump.
        if (++pumps == keyOnPump) Bios::pushKey(0x1C0D);
    }
    static void wait() { ++waits; }
    // Copied, because the caller's list may be gone by the time the test looks at it.
    static void tones(const Tone* list, int count) { played.assign(list, list + count); }
};

class BiosKeyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeHost::pumps = FakeHost::waits = 0;
        FakeHost::keyOnPump = -1;
        FakeHost::played.clear();
        PlatformHooks::setPump(FakeHost::pump);
        PlatformHooks::setWait(FakeHost::wait);
        PlatformHooks::setTones(FakeHost::tones);
    }
    // A BIOS of the test's own: no keys and no host hooks when it starts,
    // and none left behind for the next test.
    BiosMachine machine;
};

// The machine made last serves every call until its end; the one before
// it then serves again, as it was left.
TEST(BiosMachines, AMachineOfItsOwnStartsEmptyAndTheOneBeforeComesBack) {
    Bios::pushKey(0x011B);
    Bios::setMidnightFlag(1);
    {
        BiosMachine own;
        EXPECT_EQ(&BiosMachine::installed(), &own);
        EXPECT_EQ(Bios::keysBuffered(), 0);
        EXPECT_EQ(Bios::midnightFlag(), 0);
        Bios::pushKey(0x1C0D);
        Bios::pushKey(0x3920);
        Clock::useVirtual(0, 0);
    }
    EXPECT_FALSE(Clock::isVirtual());
    EXPECT_EQ(Bios::midnightFlag(), 1);
    ASSERT_EQ(Bios::keysBuffered(), 1);
    EXPECT_EQ(Bios::readKey(), 0x011B);
    Bios::setMidnightFlag(0);
}

TEST_F(BiosKeyboard, KeysComeOutInTheOrderTheyWentIn) {
    EXPECT_FALSE(Bios::keyWaiting());
    // Twice round the ring, so the wrap of the buffer is crossed.
    for (int round = 0; round < 2; ++round) {
        for (std::uint16_t k = 1; k <= 10; ++k)
            Bios::pushKey(static_cast<std::uint16_t>(0x1E00 + k));
        EXPECT_EQ(Bios::keysBuffered(), 10);
        for (std::uint16_t k = 1; k <= 10; ++k) {
            ASSERT_TRUE(Bios::keyWaiting());
            EXPECT_EQ(Bios::readKey(), 0x1E00 + k);
        }
        EXPECT_FALSE(Bios::keyWaiting());
    }
}

TEST_F(BiosKeyboard, AFullBufferDropsFurtherKeys) {
    // The three extra keys are the ones lost: the reads below still return 1 up to keyCapacity,
    // and the emptied buffer takes keys again.
    for (int k = 0; k < Bios::keyCapacity + 3; ++k)
        Bios::pushKey(static_cast<std::uint16_t>(k + 1));
    EXPECT_EQ(Bios::keysBuffered(), Bios::keyCapacity);
    for (int k = 0; k < Bios::keyCapacity; ++k)
        EXPECT_EQ(Bios::readKey(), k + 1);
    EXPECT_FALSE(Bios::keyWaiting());
    Bios::pushKey(0x3920);
    EXPECT_EQ(Bios::readKey(), 0x3920);
}

TEST_F(BiosKeyboard, PollingPumpsTheHostAndReadingWaitsForAKey) {
    EXPECT_FALSE(Bios::keyWaiting());
    EXPECT_EQ(FakeHost::pumps, 1);
    // The count goes on from the poll above, which was pump 1. Pumps 2 and 3 bring nothing, which
    // accounts for the two waits; pump 4 brings the key.
    FakeHost::keyOnPump = 4;
    EXPECT_EQ(Bios::readKey(), 0x1C0D);
    EXPECT_EQ(FakeHost::pumps, 4);
    EXPECT_EQ(FakeHost::waits, 2); // gave up the time slice while nothing came
    Bios::pushKey(0x011B);
    Bios::clearKeys();
    EXPECT_FALSE(Bios::keyWaiting());
}

TEST_F(BiosKeyboard, TonesGoToTheHostInOrder) {
    Bios::playTones({{349, 200}, {262, 200}, {0, 0}});
    ASSERT_EQ(FakeHost::played.size(), 3u);
    EXPECT_EQ(FakeHost::played[0].frequency, 349);
    EXPECT_EQ(FakeHost::played[1].frequency, 262);
    EXPECT_EQ(FakeHost::played[1].milliseconds, 200);
    EXPECT_EQ(FakeHost::played[2].frequency, 0);
}

TEST(BiosTicks, ReportMidnightOnceAndClearTheFlag) {
    Clock::useVirtual(Clock::ticksPerDay - 2, 0);
    bool midnight = true;
    EXPECT_EQ(Bios::ticks(&midnight), Clock::ticksPerDay - 2);
    EXPECT_FALSE(midnight);
    // Two ticks reach midnight and three go beyond it, so the count reads 3.
    Clock::advance(5);
    EXPECT_EQ(Bios::ticks(&midnight), 3u);
    EXPECT_TRUE(midnight);
    EXPECT_EQ(Bios::midnightFlag(), 0); // the service clears the flag it reported
    Bios::ticks(&midnight);
    EXPECT_FALSE(midnight);
    // The desk writes the flag back so that the date still advances.
    Bios::setMidnightFlag(1);
    EXPECT_EQ(Bios::midnightFlag(), 1);
    // The clock has not moved since, so this midnight comes from the flag written back and not
    // from a wrap.
    EXPECT_EQ(Bios::ticks(&midnight), 3u);
    EXPECT_TRUE(midnight);
}

} // namespace
