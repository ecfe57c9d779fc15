#include <gtest/gtest.h>

// Files that are not what they seem: a symbolic link planted in a shared
// directory in the place of a file the program writes, and a pipe, a device
// or a directory where a file should be. No write goes through the link
// (to whatever it leads to, nor creating it), and no open waits for ever.
// As root the checks run a second time as nobody, since root and a user
// meet different refusals from the host.

#include "support/ScratchDrive.h"

#include "platform/os/HostFiles.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace fs = std::filesystem;

namespace {

struct WriteWay {
    const char* name;
    std::function<bool(const std::string& dosPath)> write; // true when it wrote
    // The lock may still be had (through its holder file alone) as long as
    // nothing reaches what the link leads to.
    bool mayTakeIt = false;
};

const WriteWay writeWays[] = {
    {"open wt",
     [](const std::string& p) {
         DosFile* f = Dos::open(p, "wt");
         if (!f) return false;
         const bool written = Dos::write("planted\n", 8, f) == 8;
         return Dos::close(f) && written;
     }},
    {"open at",
     [](const std::string& p) {
         DosFile* f = Dos::open(p, "at");
         if (!f) return false;
         const bool written = Dos::write("planted\n", 8, f) == 8;
         return Dos::close(f) && written;
     }},
    {"open r+b",
     [](const std::string& p) {
         DosFile* f = Dos::open(p, "r+b");
         if (!f) return false;
         const bool written = Dos::write("planted\n", 8, f) == 8;
         return Dos::close(f) && written;
     }},
    {"append whole", [](const std::string& p) { return Dos::appendWhole(p, "planted\n"); }},
    {"lock",
     [](const std::string& p) {
         const int handle = Dos::lock(p, "D:\\DESK\\TB.HLD", "D:\\DESK\\TB.TKO");
         Dos::unlock(handle);
         return handle >= 0;
     },
     true},
    {"safe replace",
     [](const std::string& p) {
         DosFile* f = Dos::openReplace(p, "wt");
         if (!f) return false;
         const bool written = Dos::write("planted\n", 8, f) == 8;
         return Dos::commitReplace(f, written);
     }},
};

class DosStrangeFileTest : public ::testing::Test, protected ScratchDrive {
  protected:
    // Every way of writing, on a link to a file outside the desk that exists
    // and on one to a file that does not: the outside stays as it was. The
    // failures, as text (empty when there are none).
    std::string linksAreNotFollowed() const {
        std::string failures;
        const fs::path outside = host("OUTSIDE/secret.txt");
        for (const WriteWay& way : writeWays) {
            for (const bool exists : {true, false}) {
                std::error_code ec;
                fs::remove(outside, ec);
                fs::remove(host("DESK/LOG.TMP"), ec);
                if (exists) put("OUTSIDE/secret.txt", "keep me\n");
                fs::create_symlink(outside, host("DESK/LOG.TMP"));
                const bool wrote = way.write("D:\\DESK\\LOG.TMP");
                const bool changed =
                    exists ? bytes("OUTSIDE/secret.txt") != "keep me\n" : fs::exists(outside);
                if ((wrote && !way.mayTakeIt) || changed)
                    failures += std::string(way.name) + (exists ? " (target there)" : "") +
                                (wrote ? ": wrote" : "") + (changed ? ": reached the target" : "") +
                                "\n";
                if (!fs::is_symlink(host("DESK/LOG.TMP")))
                    failures += std::string(way.name) + ": the link was replaced\n";
            }
        }
        return failures;
    }

    void SetUp() override {
        makeDir("DESK");
        makeDir("OUTSIDE");
    }
};

TEST_F(DosStrangeFileTest, NoWriteFollowsALinkInTheFilesPlace) {
    EXPECT_EQ(linksAreNotFollowed(), "");
    if (getuid() != 0) return;
    // The same for a user whom the host's rights refuse more.
    ASSERT_EQ(chown(root().c_str(), 65534, 65534), 0);
    for (const char* dir : {"DESK", "OUTSIDE"})
        ASSERT_EQ(chown(host(dir).c_str(), 65534, 65534), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const std::string failures = linksAreNotFollowed();
        std::fputs(failures.c_str(), stderr);
        _exit(failures.empty() ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as nobody (see above)";
}

// A pipe with no writer, a device and a directory in a file's place: every
// open and write returns at once without the file, and the pipe is never
// opened (a writer waiting on it would see a reader).
TEST_F(DosStrangeFileTest, APipeADeviceOrADirectoryIsNeverOpenedAsAFile) {
    ASSERT_EQ(mkfifo(host("DESK/TB.GNF").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", host("DESK/PF-AA.AAB"));
    makeDir("DESK/PF-AA.AAC");
    for (const char* path : {"D:\\DESK\\TB.GNF", "D:\\DESK\\PF-AA.AAB", "D:\\DESK\\PF-AA.AAC"}) {
        SCOPED_TRACE(path);
        for (const char* mode : {"rt", "rb", "r+b", "at", "wt"})
            EXPECT_EQ(Dos::open(path, mode), nullptr) << mode;
        EXPECT_FALSE(Dos::appendWhole(path, "x\n"));
        // The lock returns (through its holder file alone, if at all).
        Dos::unlock(Dos::lock(path, "D:\\DESK\\TB.HLD", "D:\\DESK\\TB.TKO"));
    }
    std::string bytes;
    EXPECT_FALSE(HostFiles::readWhole(host("DESK/TB.GNF").string(), bytes, 1000));
    EXPECT_FALSE(HostFiles::readWhole("/dev/zero", bytes, 1000));
    EXPECT_TRUE(fs::is_fifo(host("DESK/TB.GNF")));
}

} // namespace
