#include <gtest/gtest.h>

#include "support/CriticalErrorCalls.h"
#include "support/FaultyDisk.h"
#include "support/ScratchDrive.h"

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/Dos.h"

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

// A look at the disk that fails (a sector that cannot be read, a medium
// gone) reaches the program as the critical error DOS raises, and is never
// taken for a missing file or an empty directory.

namespace {

using Call = CriticalErrorCall;

class DosLookupFaultTest : public ::testing::Test, protected ScratchDrive {
  protected:
    void SetUp() override {
        criticalErrorCalls().clear();
        Dos::setCriticalErrorHandler(&recordCriticalError<3>); // "fail": the request fails
    }
    // Bit 11: failing allowed; no bit 8: the failed look was a read.
    Call readFailure(std::uint16_t code) const {
        return {static_cast<std::uint16_t>(0x0800 | drive()), code};
    }
    FaultyDisk disk_;
};

struct LookFault {
    const char* name;
    int error;
    std::uint16_t code;
};

const LookFault lookFaults[] = {
    {"unreadable", EIO, CriticalReadFault},
    {"medium gone", ENOMEDIUM, CriticalNotReady},
};

TEST_F(DosLookupFaultTest, AListingThatFailsIsADiskErrorAndNotAnEmptyDirectory) {
    makeDir("EMPTY");
    makeDir("SUB");
    put("SUB/A.TXT", "a");
    DosFind find;
    EXPECT_FALSE(Dos::findFirst(dos("EMPTY/*.TXT"), 0, find));
    EXPECT_TRUE(criticalErrorCalls().empty()); // truly empty: no error
    // The folder itself cannot be looked at, or only its entries not read.
    const std::vector<std::function<void(int)>> faults = {
        [&](int error) { disk_.failLooks(host("SUB").string(), error); },
        [&](int error) { disk_.failListing(host("SUB").string(), error); },
    };
    for (const LookFault& fault : lookFaults)
        for (std::size_t kind = 0; kind < faults.size(); ++kind) {
            SCOPED_TRACE(std::string(fault.name) + (kind ? ", listing" : ", folder"));
            criticalErrorCalls().clear();
            faults[kind](fault.error);
            EXPECT_FALSE(Dos::findFirst(dos("SUB/*.TXT"), 0, find));
            EXPECT_FALSE(Dos::findFirstName(dos("SUB/*.*"), 0, find));
            std::string name = dos("SUB/PFXXXXXX");
            EXPECT_FALSE(Dos::uniqueName(name)); // no name is free that cannot be seen
            EXPECT_EQ(criticalErrorCalls(), std::vector<Call>(3, readFailure(fault.code)));
            faults[kind](0);
            criticalErrorCalls().clear();
            EXPECT_TRUE(Dos::findFirst(dos("SUB/*.TXT"), 0, find));
            EXPECT_EQ(find.name, "A.TXT");
            EXPECT_TRUE(criticalErrorCalls().empty());
        }
}

// Each request that would make a missing file, or take a missing one as
// done, on a file that is there but cannot be looked at.
TEST_F(DosLookupFaultTest, AFileThatCannotBeLookedAtIsNeitherOverwrittenNorTakenAsGone) {
    const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> requests = {
        {"open to write",
         [](const std::string& path) {
             DosFile* file = Dos::open(path, "wb");
             const bool opened = file != nullptr;
             if (opened) EXPECT_TRUE(Dos::close(file));
             return opened;
         }},
        {"replace",
         [](const std::string& path) {
             DosFile* file = Dos::openReplace(path, "wb");
             return file != nullptr && Dos::commitReplace(file, true);
         }},
        {"remove", [](const std::string& path) { return Dos::remove(path); }},
        {"remove unless missing", [](const std::string& path) { return Dos::removeAsNamed(path); }},
        {"exists", [](const std::string& path) { return Dos::exists(path); }},
    };
    for (const LookFault& fault : lookFaults)
        for (const auto& [what, request] : requests) {
            SCOPED_TRACE(std::string(fault.name) + ": " + what);
            put("KEEP.TXT", "kept");
            criticalErrorCalls().clear();
            disk_.failLooks(host("KEEP.TXT").string(), fault.error);
            EXPECT_FALSE(request(dos("KEEP.TXT")));
            EXPECT_EQ(criticalErrorCalls(), std::vector<Call>{readFailure(fault.code)});
            disk_.failLooks(host("KEEP.TXT").string(), 0);
            EXPECT_EQ(bytes("KEEP.TXT"), "kept");
        }
}

TEST_F(DosLookupFaultTest, AFolderOnTheWayThatCannotBeReadFailsWhatLiesBelowIt) {
    makeDir("Games/Doom");
    put("Games/Doom/SAVE.DAT", "saved");
    disk_.failLooks(host("Games").string(), EIO);
    // By another case the listing of the folder would be read: it fails too.
    for (const char* path : {"GAMES/DOOM/SAVE.DAT", "Games/Doom/SAVE.DAT"}) {
        SCOPED_TRACE(path);
        criticalErrorCalls().clear();
        EXPECT_EQ(Dos::open(dos(path), "wb"), nullptr);
        EXPECT_FALSE(Dos::changeDirectory(dos("Games/Doom")));
        EXPECT_EQ(criticalErrorCalls(), (std::vector<Call>{readFailure(CriticalReadFault),
                                                           readFailure(CriticalReadFault)}));
    }
    disk_.failLooks(host("Games").string(), 0);
    EXPECT_EQ(bytes("Games/Doom/SAVE.DAT"), "saved");
}

} // namespace
