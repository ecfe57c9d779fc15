// Every kind of save on a disk that is full (a tmpfs filled to the brim)
// and on one that turned read-only (the same tmpfs mounted again read-only):
// each shows its message saying what was not saved, and no file changes.
// Needs root to mount; skipped otherwise.

#include "dialogs/ManageFixture.h"

#include "core/DeskConfig.h"
#include "platform/bios/Clock.h"
#include "support/WholeFile.h"

#include <functional>
#include <map>
#include <sys/mount.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Codes with the scan code in the high byte and a zero low byte, as the BIOS reports keys that
// yield no character.
constexpr std::uint16_t CtrlRight = 0x7400, AltL = 0x2600, AltS = 0x1F00;

// One row of the table below. The message must be the exact text, since expectMessage compares the
// box width with its length before comparing pixels.
struct SaveKind {
    const char* what;
    std::function<void()> act; // from the desk, ends with the message on top
    const char* message;
};

class FullDisk : public ManageFixture {
  protected:
    // The files are written while the disk still has room; each test then makes it unwritable. The
    // mount comes first, or they would land in the plain directory and be hidden beneath it.
    void SetUp() override {
        ManageFixture::SetUp();
        disk_ = root_ / "DISK";
        fs::create_directories(disk_);
        if (getuid() != 0 || mount("tovandel", disk_.c_str(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "needs root to mount a small tmpfs";
        // A skip returns before this line, yet TearDown still runs, so the flag keeps it from
        // unmounting what was never mounted.
        mounted_ = true;
        Dos::configureDrives("C=/;D=" + disk_.string());
        Dos::setDrive(3);
        // A desk with two buttons, a subpage and an icon.
        writePage("D:\\PF-AA.AAA", {{"Calc", "C", 0, "D:\\", "CALC", "", 0, 300, 300},
                                    {"Tools", "T", 1, "D:\\PF-AA.AAB", ""}});
        writePage("D:\\PF-AA.AAB", {});
        DeskConfig config;
        ASSERT_EQ(config.write("D:\\TB.GNF"), 1);
        // An icon file that already exists, so the write icon case aims at contents that could be
        // lost.
        std::ofstream(disk_ / "OLD.ICN", std::ios::binary) << std::string(515, '\0');
        // The lock file a desk in use already has: it is made once, empty.
        std::ofstream(disk_ / "TB.LCK").close();
    }
    // Windows go while D: still maps to the tmpfs, and the unmount comes before the base class
    // tears down.
    void TearDown() override {
        destroyAllWindows();
        Dos::configureDrives("");
        if (mounted_) umount(disk_.c_str());
        ManageFixture::TearDown();
    }
    void fill() const {
        std::ofstream filler(disk_ / "FILLER", std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing each block makes a full disk show in the stream state, which ends the loop at
        // the next write. 256k holds at most 64 blocks of 4096 bytes, so the bound of 1000 is not
        // what stops it.
        for (int i = 0; i < 1000 && filler.write(block.data(), block.size()); ++i)
            filler.flush();
    }
    // Maps each file name to its contents, so a file added, removed or altered makes two snapshots
    // differ. The filler counts by size alone.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(disk_)) {
            if (e.path().filename() == "FILLER") {
                out["FILLER"] = std::to_string(e.file_size()) + " bytes";
                continue;
            }
            out[e.path().filename().string()] = readWholeFile(e.path());
        }
        return out;
    }
    DeskWindow* openDesk() {
        // The desk state outlives the windows, so the level is set back to the root page for every
        // desk opened.
        testDeskState().currentLevel = 0;
        auto* desk =
            new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Tovandel");
        desk->draw();
        desk->focusControl(desk->toolbarCount());
        return desk;
    }
    // Call this only once the disk refuses writes. Every kind gets a desk of its own, so nothing
    // left in the windows by one failed save reaches the next.
    void everySaveIsToldAndChangesNothing() {
        Clock::useVirtual(0x10000, 0);
        const SaveKind kinds[] = {
            {"arrange", [] { press(AltA); }, "The arranged page was not saved."},
            {"move",
             [] {
                 press(CtrlRight);
                 Clock::advance(6);
                 press(CtrlRight);
                 press(Enter);
             },
             "The button's new place was not saved."},
            {"add",
             [] {
                 press(AltH);
                 press(AltA);
                 type("New");
                 press(AltO);
             },
             "The new button was not saved."},
            {"modify",
             [] {
                 press(AltH);
                 press(AltV);
                 press(Enter);
                 type("x");
                 press(AltO);
             },
             "The changes to the button were not saved."},
            {"remove",
             [] {
                 press(AltH);
                 press(AltR);
                 // Chosen by control index, so this depends on the order of the controls in that
                 // dialog.
                 topWindow()->focusControl(1);
                 press(Enter);
                 press(AltO);
             },
             "The buttons were not removed."},
            {"configuration options",
             [] {
                 press(AltH);
                 press(AltC);
                 press(AltA);
                 press(AltO);
             },
             DeskConfig::notSaved},
            {"colour options",
             [] {
                 press(AltH);
                 press(AltL);
                 press(AltB);
                 press(AltO);
             },
             DeskConfig::notSaved},
            {"blanker options",
             [] {
                 press(AltH);
                 press(AltS);
                 press(AltB);
                 press(AltO);
             },
             DeskConfig::notSaved},
            {"write icon",
             [] {
                 press(AltP);
                 press(AltW);
                 type("D:\\OLD.ICN");
                 press(Enter);
             },
             "Unable to write to this file."},
        };
        // Taken after the disk was filled or remounted, so the filler is part of what must stay
        // the same.
        const auto before = files();
        for (const SaveKind& kind : kinds) {
            SCOPED_TRACE(kind.what);
            openDesk();
            kind.act();
            // A fatal failure in here leaves only expectMessage, so the windows are still
            // destroyed and the files still compared.
            expectMessage(kind.message);
            destroyAllWindows();
            EXPECT_EQ(files(), before);
        }
    }

    fs::path disk_;
    bool mounted_ = false;
};

TEST_F(FullDisk, EverySaveOnAFullDiskIsToldAndChangesNothing) {
    fill();
    everySaveIsToldAndChangesNothing();
}

TEST_F(FullDisk, EverySaveOnADiskTurnedReadOnlyIsToldAndChangesNothing) {
    // There is still free room here, so the saves fail only because of the read-only flag. A
    // remount ignores the source and type, hence the nulls.
    ASSERT_EQ(mount(nullptr, disk_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    everySaveIsToldAndChangesNothing();
}

} // namespace
