/*
 * Calls the critical error handler with device and error codes, then lets real failing requests
 * reach it once installed. For a disk it answers 3, sets noted and composes a message from the
 * error text and the drive letter; for another device it answers 0 and leaves the record alone.
 * The record lives in the shared desk state.
 */
#include "core/CriticalErrorRecorder.h"

#include "support/DeskFilesFixture.h"
#include "core/TextFile.h"

namespace {

class CriticalErrorTest : public DeskFilesFixture {};

TEST_F(CriticalErrorTest, DiskErrorsAreRecordedWithDriveAndText) {
    // The drive counts from 0 for A, so 0x0019, which is 25, gives Z. Code 16 is the first past
    // the known texts, and 0x0109 counts as 9.
    struct Case {
        std::uint16_t device, code;
        const char* message;
    } cases[] = {
        {0x0000, 2, "Error: Drive not ready on Drive A"},
        {0x0001, 0, "Error: Write protect on Drive B"},
        {0x0002, 4, "Error: Data error (CRC) on Drive C"},
        {0x0019, 15, "Error: Invalid disk change on Drive Z"},
        {0x0003, 16, "Error: Unknown error on Drive D"},
        {0x0003, 0x0109, "Error: Printer out of paper on Drive D"}, // only the low byte counts
    };
    for (const Case& c : cases) {
        // Cleared at each pass, so that a 1 left by the case before cannot pass for this one's.
        testDeskState().diskError.noted = 0;
        EXPECT_EQ(CriticalErrorRecorder::handle(testDeskState().diskError, c.device, c.code), 3);
        EXPECT_EQ(testDeskState().diskError.noted, 1);
        EXPECT_EQ(testDeskState().diskError.message, c.message);
    }
}

// The high bit in 0x8000 marks a device that is not a disk. The message set beforehand shows that
// an earlier error is not lost to it.
TEST_F(CriticalErrorTest, NonDiskDevicesChangeNothing) {
    testDeskState().diskError.message = "Error: Seek error on Drive A";
    EXPECT_EQ(CriticalErrorRecorder::handle(testDeskState().diskError, 0x8000, 9), 0);
    EXPECT_EQ(testDeskState().diskError.noted, 0);
    EXPECT_EQ(testDeskState().diskError.message, "Error: Seek error on Drive A");
}

TEST_F(CriticalErrorTest, CodeTexts) {
    EXPECT_STREQ(CriticalErrorRecorder::errorText(0), "Write protect");
    EXPECT_STREQ(CriticalErrorRecorder::errorText(7), "Unknown media type");
    EXPECT_STREQ(CriticalErrorRecorder::errorText(12), "General failure");
    EXPECT_STREQ(CriticalErrorRecorder::errorText(14), "Reserved");
    EXPECT_STREQ(CriticalErrorRecorder::errorText(200), "Unknown error");
}

// Installed, a failing request on a drive that is not there fails quietly
// and leaves its message; the next error overwrites it.
TEST_F(CriticalErrorTest, InstalledHandlerSeesFailingDosRequests) {
    CriticalErrorRecorder::install(testDeskState().diskError);
    EXPECT_EQ(TextFile::openRead("Q:\\FILE.TXT"), nullptr);
    EXPECT_EQ(testDeskState().diskError.noted, 1);
    const std::string& message = testDeskState().diskError.message;
    EXPECT_EQ(message.substr(0, 7), "Error: ");
    // The ending is 11 characters long, counting its leading blank.
    EXPECT_EQ(message.substr(message.size() - 11), " on Drive Q");
    EXPECT_EQ(TextFile::openRead("R:\\FILE.TXT"), nullptr);
    EXPECT_EQ(testDeskState().diskError.message.back(), 'R');
}

} // namespace
