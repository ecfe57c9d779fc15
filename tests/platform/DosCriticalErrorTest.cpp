/*
 * Sends requests to the DOS layer that meet unmapped drives, a missing host directory or host
 * errors, and checks which of them reach the critical error handler and with what values. The
 * fixture empties the shared call list and installs a handler that records its calls. Each test
 * then compares the whole list or expects it empty, so a missing, extra or reordered call shows.
 */
#include <gtest/gtest.h>

#include "support/CriticalErrorCalls.h"
#include "support/ScratchDrive.h"

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/Dos.h"

#include <system_error>
#include <vector>

namespace {

using Call = CriticalErrorCall;

class DosCriticalErrorTest : public ::testing::Test, protected ScratchDrive {
  protected:
    void SetUp() override {
        criticalErrorCalls().clear();
        // "retry": the layer must fail the request all the same
        Dos::setCriticalErrorHandler(&recordCriticalError<1>);
    }
    // Bit 15 clear: a disk; bit 11: failing allowed; bit 8: a write.
    static Call notReady(int drive, bool writing) {
        // Writing to drive 5 gives 0x0800 | 0x0100 | 5 = 0x0905, reading from drive 0 gives
        // 0x0800; the code is 2 for both.
        return {static_cast<std::uint16_t>(0x0800 | (writing ? 0x0100 : 0) | drive), 2};
    }
};

TEST_F(DosCriticalErrorTest, TouchingAnUnmappedDriveIsDriveNotReady) {
    constexpr int driveA = 0, driveF = 5;
    DosFind find;
    EXPECT_EQ(Dos::open("A:\\TEST.TMP", "rt"), nullptr);
    EXPECT_EQ(Dos::open("F:\\OUT.TXT", "wt"), nullptr);
    EXPECT_FALSE(Dos::changeDirectory("A:\\ICONS"));
    EXPECT_FALSE(Dos::findFirst("F:*.*", 0x10, find));
    EXPECT_FALSE(Dos::remove("A:\\X"));
    EXPECT_FALSE(Dos::exists("F:\\X"));
    // One call for each request above, in the same order: opening for writing and removing set the
    // write bit, the others leave it clear.
    const std::vector<Call> expected = {notReady(driveA, false), notReady(driveF, true),
                                        notReady(driveA, false), notReady(driveF, false),
                                        notReady(driveA, true),  notReady(driveF, false)};
    EXPECT_EQ(criticalErrorCalls(), expected);
}

TEST_F(DosCriticalErrorTest, SelectingAnUnmappedDriveIsSilentUntilItIsUsed) {
    EXPECT_EQ(Dos::setDrive(0), 26);
    EXPECT_EQ(Dos::currentDrive(), 0);
    EXPECT_TRUE(criticalErrorCalls().empty());
    // The name carries no drive, so it is looked up on the current drive A:, and this first use
    // brings the one call.
    EXPECT_EQ(Dos::open("TEST.TMP", "rt"), nullptr); // the probe of the file chooser
    EXPECT_EQ(criticalErrorCalls(), (std::vector<Call>{notReady(0, false)}));
    EXPECT_EQ(Dos::currentDirectory(), "");
}

TEST_F(DosCriticalErrorTest, MappedDriveWithoutItsDirectoryIsNotReady) {
    Dos::configureDrives("C=/;D=" + root().string() + ";B=" + host("floppy").string());
    EXPECT_EQ(Dos::open("B:\\X", "rb"), nullptr);
    makeDir("floppy");
    put("floppy/X");
    DosFile* file = Dos::open("B:\\X", "rb"); // the diskette is in now
    EXPECT_NE(file, nullptr);
    EXPECT_TRUE(Dos::close(file));
    // The one entry comes from the first open; the second, made once the directory exists and with
    // the same drive table, adds none.
    EXPECT_EQ(criticalErrorCalls(), (std::vector<Call>{notReady(1, false)}));
}

TEST_F(DosCriticalErrorTest, PlainFailuresCallNoHandler) {
    EXPECT_EQ(Dos::open("D:\\MISSING", "rb"), nullptr);
    EXPECT_FALSE(Dos::changeDirectory("D:\\NODIR"));
    // A digit is no drive letter, so this fails by its return value alone, like the missing names
    // above.
    EXPECT_EQ(Dos::open("1:\\X", "rb"), nullptr);
    EXPECT_TRUE(criticalErrorCalls().empty());
}

TEST_F(DosCriticalErrorTest, HostErrorsMapToDosCodes) {
    const auto number = [](std::errc e) { return static_cast<int>(e); };
    const struct {
        int error;
        bool writing;
        bool raised;
        std::uint16_t code;
    } cases[] = {
        {number(std::errc::read_only_file_system), true, true, 0},
        {number(std::errc::io_error), false, true, 11},
        {number(std::errc::io_error), true, true, 10},
        {number(std::errc::no_such_file_or_directory), false, false, 0},
        {number(std::errc::permission_denied), true, false, 0},
        {number(std::errc::no_space_on_device), true, false, 0},
    };
    for (const auto& c : cases) {
        criticalErrorCalls().clear();
        // Drive 1 is B:, so a raised read records 0x0801 and a write 0x0901; an I/O error becomes
        // code 11 or 10 by direction.
        EXPECT_EQ(CriticalErrors::raiseForHostError(1, c.error, c.writing), c.raised) << c.error;
        if (c.raised)
            EXPECT_EQ(criticalErrorCalls(),
                      (std::vector<Call>{
                          {static_cast<std::uint16_t>(0x0801 | (c.writing ? 0x100 : 0)), c.code}}))
                << c.error;
        else
            EXPECT_TRUE(criticalErrorCalls().empty()) << c.error;
    }
}

TEST_F(DosCriticalErrorTest, EquipmentWordAndFileNameParserFollowTheDriveTable) {
    EXPECT_EQ(Dos::equipmentWord(), 0x0001); // one diskette drive
    EXPECT_EQ(Dos::logicalDrives(), 26);
    EXPECT_TRUE(Dos::parseFileNameDrive("A:DUMMY"));
    EXPECT_TRUE(Dos::parseFileNameDrive("B:DUMMY"));
    EXPECT_TRUE(Dos::parseFileNameDrive("d:DUMMY"));
    EXPECT_TRUE(Dos::parseFileNameDrive("DUMMY"));
    EXPECT_FALSE(Dos::parseFileNameDrive("E:DUMMY"));
    EXPECT_FALSE(Dos::parseFileNameDrive("1:DUMMY"));
    Dos::configureDrives("C=/;B=" + root().string());
    // 0x0041 is 0x0001 | 0x0040: bits 6 and 7 hold the number of diskette drives less one.
    EXPECT_EQ(Dos::equipmentWord(), 0x0041); // two diskette drives
    EXPECT_TRUE(criticalErrorCalls().empty());
}

} // namespace
