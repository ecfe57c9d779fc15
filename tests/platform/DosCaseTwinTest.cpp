#include <gtest/gtest.h>

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace {

// Names that differ from the host's only in case, alone or with a twin that
// differs in case too, and entries DOS never lists.
class DosCaseTwin : public ::testing::Test, protected ScratchDrive {};

TEST_F(DosCaseTwin, ANameFindsTheOneEntryThatDosShowsUnderIt) {
    put("Readme.md", "one");
    put("NOTES.txt", "upper");
    put("notes.txt", "lower");
    std::filesystem::create_symlink(host("gone.txt"), host("link.txt"));
    const std::string r = root().string();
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
    put("work/Alpha.txt");
    for (bool settled : {true, false}) {
        SCOPED_TRACE(settled ? "unchanged for a while" : "just changed");
        // A directory last changed well in the past may be taken from memory.
        if (settled)
            fs::last_write_time(host("work"),
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\ALPHA.TXT"), host("work/Alpha.txt").string());
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\BETA.TXT"), host("work/BETA.TXT").string());
        put("work/Beta.txt");
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\BETA.TXT"), host("work/Beta.txt").string());
        fs::rename(host("work/Alpha.txt"), host("work/alpha.TXT"));
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\ALPHA.TXT"), host("work/alpha.TXT").string());
        fs::rename(host("work/alpha.TXT"), host("work/Alpha.txt"));
        fs::remove(host("work/Beta.txt"));
        EXPECT_EQ(Dos::hostPath("D:\\WORK\\BETA.TXT"), host("work/BETA.TXT").string());
    }
}

// While listings are held, a directory changed a moment ago is read once
// for many lookups; a change made through the DOS layer is still seen at
// once, and once the hold ends, any change at all.
TEST_F(DosCaseTwin, HeldListingsFollowEveryChangeMadeThroughTheDosLayer) {
    makeDir("work");
    put("work/old.txt");
    put("work/gone.txt");
    const auto named = [](const char* name) { return std::string("D:\\WORK\\") + name; };
    Dos::cacheStartLookups(true);
    const struct {
        const char* what;
        std::function<void()> change;
        const char* appears;  // looked up in upper case, made in lower case
        const char* vanishes; // the same
    } cases[] = {
        {"created", [] { EXPECT_TRUE(Dos::close(Dos::open("D:\\WORK\\new1.txt", "wb"))); }, "NEW1.TXT", nullptr},
        {"appended", [] { EXPECT_TRUE(Dos::close(Dos::open("D:\\WORK\\new2.txt", "ab"))); }, "NEW2.TXT",
         nullptr},
        {"created new", [] { EXPECT_TRUE(Dos::close(Dos::createNew("D:\\WORK\\new3.txt", "wb"))); }, "NEW3.TXT",
         nullptr},
        {"appended whole", [] { EXPECT_TRUE(Dos::appendWhole("D:\\WORK\\new4.txt", "line\n")); }, "NEW4.TXT",
         nullptr},
        {"replaced", [] { EXPECT_TRUE(Dos::commitReplace(Dos::openReplace("D:\\WORK\\new5.txt", "wb"), true)); },
         "NEW5.TXT", nullptr},
        {"locked", [] { Dos::unlock(Dos::lock("D:\\WORK\\new6.lck", "D:\\WORK\\new6.hld", "D:\\WORK\\new6.hlt")); }, "NEW6.LCK", nullptr},
        {"renamed", [] { EXPECT_TRUE(Dos::rename("D:\\WORK\\OLD.TXT", "D:\\WORK\\moved.txt")); }, "MOVED.TXT",
         "OLD.TXT"},
        {"removed", [] { EXPECT_TRUE(Dos::remove("D:\\WORK\\GONE.TXT")); }, nullptr, "GONE.TXT"},
    };
    for (const auto& c : cases) {
        if (c.appears) {
            EXPECT_FALSE(Dos::exists(named(c.appears))) << c.what;
        }
        if (c.vanishes) {
            EXPECT_TRUE(Dos::exists(named(c.vanishes))) << c.what;
        }
        c.change();
        if (c.appears) {
            EXPECT_TRUE(Dos::exists(named(c.appears))) << c.what;
        }
        if (c.vanishes) {
            EXPECT_FALSE(Dos::exists(named(c.vanishes))) << c.what;
        }
    }
    EXPECT_FALSE(Dos::exists(named("OUTSIDE.TXT")));
    Dos::cacheStartLookups(false);
    put("work/outside.txt"); // another program's, within the same tick maybe
    EXPECT_TRUE(Dos::exists(named("OUTSIDE.TXT")));
}

// A name that lies on the host exactly as looked up is settled by what the
// path is, which is kept while listings are held: a change made through the
// DOS layer is still seen at once.
TEST_F(DosCaseTwin, HeldLookupsOfExactNamesFollowEveryChangeMadeThroughTheDosLayer) {
    makeDir("WORK");
    put("WORK/OLD.TXT");
    Dos::cacheStartLookups(true);
    EXPECT_TRUE(Dos::exists("D:\\WORK\\OLD.TXT"));
    EXPECT_FALSE(Dos::exists("D:\\WORK\\NEW.TXT"));
    ASSERT_TRUE(Dos::rename("D:\\WORK\\OLD.TXT", "D:\\WORK\\NEW.TXT"));
    EXPECT_FALSE(Dos::exists("D:\\WORK\\OLD.TXT"));
    EXPECT_TRUE(Dos::exists("D:\\WORK\\NEW.TXT"));
    ASSERT_TRUE(Dos::remove("D:\\WORK\\NEW.TXT"));
    EXPECT_FALSE(Dos::exists("D:\\WORK\\NEW.TXT"));
    Dos::cacheStartLookups(false);
}

} // namespace
