#include "DosScratchDrive.h"

#include "platform/dos/Dos.h"

#include <chrono>
#include <filesystem>

namespace {

// Names that differ from the host's only in case, alone or with a twin that
// differs in case too, and entries DOS never lists.
class DosCaseTwin : public DosScratchDrive {};

TEST_F(DosCaseTwin, ANameFindsTheOneEntryThatDosShowsUnderIt) {
    makeFile("Readme.md", "one");
    makeFile("NOTES.txt", "upper");
    makeFile("notes.txt", "lower");
    std::filesystem::create_symlink(host("gone.txt"), host("link.txt"));
    const std::string r = root_.string();
    const struct {
        const char* dos;
        std::string host;
    } cases[] = {
        {"D:\\README.MD", r + "/Readme.md"},
        {"D:\\NOTES.TXT", r + "/NOTES.txt"}, // of the twins, the first in byte order
        {"D:\\LINK.TXT", r + "/LINK.TXT"},   // a broken link is no file: the name as given
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dos::hostPath(c.dos), c.host) << c.dos;

    // The other twin shows under a short name of its own, which leads back to it.
    const std::string lower = Dos::dosPathOf(host("notes.txt").string());
    EXPECT_NE(lower, "D:\\NOTES.TXT");
    EXPECT_EQ(Dos::hostPath(lower), host("notes.txt").string());
    EXPECT_EQ(Dos::dosPathOf(host("Readme.md").string()), "D:\\README.MD");
}

} // namespace

namespace {

// Listings of names are kept while a directory is unchanged: a name added,
// removed or renamed afterwards, by this program or another, is seen at once,
// whether the directory changed long ago or a moment before.
TEST_F(DosCaseTwin, ListingsKeptForADirectoryFollowItsChanges) {
    namespace fs = std::filesystem;
    makeDir("work");
    makeFile("work/Alpha.txt");
    for (bool settled : {true, false}) {
        SCOPED_TRACE(settled ? "unchanged for a while" : "just changed");
        // A directory last changed well in the past may be taken from memory.
        if (settled)
            fs::last_write_time(host("work"),
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\ALPHA.TXT"), host("work/Alpha.txt").string());
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\BETA.TXT"), host("work/BETA.TXT").string());
        makeFile("work/Beta.txt");
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\BETA.TXT"), host("work/Beta.txt").string());
        fs::rename(host("work/Alpha.txt"), host("work/alpha.TXT"));
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\ALPHA.TXT"), host("work/alpha.TXT").string());
        fs::rename(host("work/alpha.TXT"), host("work/Alpha.txt"));
        fs::remove(host("work/Beta.txt"));
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\BETA.TXT"), host("work/BETA.TXT").string());
    }
}

} // namespace
