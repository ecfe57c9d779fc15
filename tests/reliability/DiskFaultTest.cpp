// Disk faults played by a file system that fails on cue: a full disk, a medium
// that turns write-protected and a drive that goes away, each after a given
// number of bytes. A save that fails must leave the old file as it was, a
// launch that cannot write its files must leave the desk running and say
// so, and every failure the desk says it reports must be reported.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeskConfig.h"
#include "desk/Launch.h"
#include "deskfile/PageFile.h"
#include "dialogs/ManageFixture.h"
#include "iconfile/IconFile.h"
#include "platform/dos/Dos.h"
#include "support/FaultyDisk.h"
#include "support/WholeFile.h"

namespace {

struct Fault {
    FaultyDisk::Fault kind;
    int criticalCode; // what the critical-error handler is told; -1: nothing
    const char* name;
};

constexpr Fault faults[] = {
    {FaultyDisk::Fault::NoSpace, -1, "NoSpace"},
    {FaultyDisk::Fault::WriteProtect, 0, "WriteProtect"},
    {FaultyDisk::Fault::DriveGone, 2, "DriveGone"},
};

std::vector<int>& criticalCodes() {
    static std::vector<int> codes;
    return codes;
}

int recordCritical(std::uint16_t, std::uint16_t code) {
    criticalCodes().push_back(code);
    return 3;
}

class DiskFault : public ManageFixture {
  protected:
    void SetUp() override {
        ManageFixture::SetUp();
        criticalCodes().clear();
        Dos::setCriticalErrorHandler(recordCritical);
    }
    void TearDown() override { ManageFixture::TearDown(); }
    std::string bytes(const std::string& name) const { return readWholeFile(root_ / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(root_ / name); }

    FaultyDisk disk_;

    // Budgets that cut a file of `size` bytes at its start, inside and just short.
    static std::vector<long> cuts(long size) { return {0, 1, size / 2, size - 1}; }
};

TEST_F(DiskFault, WritesAreCutAfterTheBudgetInTheWayOfTheFault) {
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        criticalCodes().clear();
        disk_.arm(5, fault.kind);
        DosFile* file = Dos::open("D:\\F.TXT", "wb");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Dos::write("hello world", 11, file), 5u);
        EXPECT_FALSE(Dos::putChar('!', file));
        EXPECT_TRUE(Dos::close(file));
        EXPECT_EQ(bytes("F.TXT"), "hello");
        const bool raises = fault.criticalCode >= 0;
        EXPECT_EQ(criticalCodes(),
                  raises ? std::vector<int>{fault.criticalCode} : std::vector<int>{});
        // A full disk still lets a file be made; a protected or absent one does not.
        DosFile* other = Dos::open("D:\\G.TXT", "wt");
        EXPECT_EQ(other == nullptr, raises);
        if (other) {
            EXPECT_TRUE(Dos::close(other));
        }
        EXPECT_EQ(Dos::remove("D:\\F.TXT"), !raises);
        disk_.arm(0, FaultyDisk::Fault::None);
        file = Dos::open("D:\\F.TXT", "wb");
        EXPECT_EQ(Dos::write("again", 5, file), 5u);
        EXPECT_TRUE(Dos::close(file));
    }
}

// A page file and TB.GNF saved over a fault at any point keep their old
// content byte for byte; with room for the whole file the save goes through.
TEST_F(DiskFault, AFailedSaveOfAPageOrTheConfigurationLeavesTheOldFile) {
    writePage("D:\\PF-AA.AAB", {{"Old", "O"}, {"Older", "P"}});
    DeskConfig oldConfig;
    ASSERT_EQ(oldConfig.write("D:\\TB.GNF"), 1);
    PageFile page;
    EXPECT_TRUE(page.read(testDeskState().desk, "D:\\PF-AA.AAB"));
    page.last();
    EXPECT_TRUE(page.add(47, 265, "New", "", "TRUE", "NONE.ICN", "", "N", 0, 0, 0, 0));
    DeskConfig newConfig;
    newConfig.setColors(12, 1, 2, 3, 4, 5);
    ASSERT_EQ(page.write(testDeskState().desk, "D:\\PF-ZZ.ZZZ"), 1);
    ASSERT_EQ(newConfig.write("D:\\CONFIG.NEW"), 1);
    const std::string oldPage = bytes("PF-AA.AAB"), oldTb = bytes("TB.GNF");
    const long pageSize = static_cast<long>(bytes("PF-ZZ.ZZZ").size());
    const long tbSize = static_cast<long>(bytes("CONFIG.NEW").size());

    for (const Fault& fault : faults) {
        for (long cut : cuts(pageSize)) {
            SCOPED_TRACE(std::string(fault.name) + " page cut " + std::to_string(cut));
            disk_.arm(cut, fault.kind);
            EXPECT_EQ(page.write(testDeskState().desk, "D:\\PF-AA.AAB"), 0);
            disk_.arm(0, FaultyDisk::Fault::None);
            EXPECT_EQ(bytes("PF-AA.AAB"), oldPage);
        }
        for (long cut : cuts(tbSize)) {
            SCOPED_TRACE(std::string(fault.name) + " TB.GNF cut " + std::to_string(cut));
            disk_.arm(cut, fault.kind);
            EXPECT_EQ(newConfig.write("D:\\TB.GNF"), 0);
            disk_.arm(0, FaultyDisk::Fault::None);
            EXPECT_EQ(bytes("TB.GNF"), oldTb);
        }
    }
    disk_.arm(pageSize + tbSize, FaultyDisk::Fault::NoSpace);
    EXPECT_EQ(page.write(testDeskState().desk, "D:\\PF-AA.AAB"), 1);
    EXPECT_EQ(newConfig.write("D:\\TB.GNF"), 1);
    EXPECT_EQ(bytes("PF-AA.AAB"), bytes("PF-ZZ.ZZZ"));
    EXPECT_EQ(bytes("TB.GNF"), bytes("CONFIG.NEW"));
}

// The real launch: when its files cannot be written it returns instead of
// ending the program, the desk shows why, no launch file is left for the
// wrapper to run, and the next launch goes ahead as usual.
TEST_F(DiskFault, AFailedLaunchFileWriteKeepsTheDeskRunningAndSaysSo) {
    testDeskState().currentLevel = 1;
    testDeskState().levelPageFile[1] = "D:\\PF-AA.AAB";
    testDeskState().levelTitle[1] = "Sub";
    writePage("D:\\PF-AA.AAB", {{"Editor", "E", 0, "D:\\", "vi notes.txt"}});
    testSession().launcher = [](const LaunchTarget& target) {
        return launchButton(testDeskState(), target);
    };
    auto* desk = new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Sub");
    desk->draw();
    desk->focusControl(desk->toolbarCount());
    for (const Fault& fault : faults) {
        for (long cut : {0L, 20L, 60L, 120L}) {
            SCOPED_TRACE(std::string(fault.name) + " cut " + std::to_string(cut));
            disk_.arm(cut, fault.kind);
            press('e');
            disk_.arm(0, FaultyDisk::Fault::None);
            expectMessage("Cannot write the launch file.");
            EXPECT_FALSE(exists("APPBATCH.BAT"));
            press(Enter); // the message goes; the desk is still there
            EXPECT_EQ(topWindow(), desk);
            EXPECT_EQ(testDeskState().diskError.noted, 0);
        }
    }
}

// Saving an icon reports failure (the Write Icon dialog then says "Unable to
// write to this file.") whenever the icon did not reach the disk whole, and
// the old icon stays as it was.
TEST_F(DiskFault, AnIconThatCannotBeSavedIsReportedAndTheOldOneStays) {
    IconPixels old{};
    for (auto& column : old)
        column.fill(4);
    ASSERT_EQ(IconFile::write("D:\\PIC", old), 1);
    const std::string oldBytes = bytes("PIC.ICN");
    IconPixels picture{};
    for (const Fault& fault : faults) {
        for (long cut : cuts(IconFile::fileSize)) {
            SCOPED_TRACE(std::string(fault.name) + " cut " + std::to_string(cut));
            disk_.arm(cut, fault.kind);
            EXPECT_EQ(IconFile::write("D:\\PIC", picture), 0);
            disk_.arm(0, FaultyDisk::Fault::None);
            EXPECT_EQ(bytes("PIC.ICN"), oldBytes);
        }
    }
}

} // namespace
