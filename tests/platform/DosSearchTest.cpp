#include "DosScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/host/os/HostOs.h"

#include <filesystem>
#include <vector>

namespace {

class DosSearchTest : public DosScratchDrive {
  protected:
    void SetUp() override {
        DosScratchDrive::SetUp();
        makeDir("ICONS/Sub");
        makeFile("ICONS/face.icn", std::string(515, 'x'));
        makeFile("ICONS/ARROW.ICN");
        makeFile("ICONS/README");
        makeFile("ICONS/.hidden.icn");
        makeFile("ICONS/Long Name.icn");
        makeFile("ICONS/tar.gz.icn");
        makeFile("ICONS/Face.icn"); // a case twin of face.icn
        makeFile("ICONS/locked.icn");
        std::filesystem::permissions(host("ICONS/locked.icn"), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        std::filesystem::create_symlink(host("ICONS/gone"), host("ICONS/BROKEN.ICN"));
    }

    struct Found {
        std::string name;
        int attribute;
        bool operator==(const Found&) const = default;
    };
    static std::vector<Found> search(const std::string& pattern, int mask) {
        std::vector<Found> found;
        DosFind find;
        for (bool ok = Dos::findFirst(pattern, mask, find); ok; ok = Dos::findNext(find))
            found.push_back({find.name, find.attribute});
        return found;
    }
};

TEST_F(DosSearchTest, ListsDotsFirstThenSortedEightThreeNames) {
    // A user who may write anything (root) sees no read-only bit.
    const int locked = HostOs::writable(host("ICONS/locked.icn").string()) ? 0x20 : 0x21;
    const std::vector<Found> expected = {
        {".", 0x10},
        {"..", 0x10},
        {"ARROW.ICN", 0x20},
        {"FACE.ICN", 0x20},
        {"FACE~1.ICN", 0x20},
        {"HIDDEN~1.ICN", 0x22},
        {"LOCKED.ICN", locked},
        {"LONGNA~1.ICN", 0x20},
        {"README", 0x20},
        {"SUB", 0x10},
        {"TARGZ~1.ICN", 0x20},
    };
    EXPECT_EQ(search("D:\\ICONS\\*.*", 0x16), expected);
}

TEST_F(DosSearchTest, MaskAdmitsNormalFilesAlwaysAndSpecialEntriesOnRequest) {
    std::vector<std::string> names;
    for (const Found& f : search("D:\\ICONS\\*.*", 0x01 | 0x20))
        names.push_back(f.name);
    const std::vector<std::string> files = {"ARROW.ICN",    "FACE.ICN", "FACE~1.ICN", "LOCKED.ICN",
                                            "LONGNA~1.ICN", "README",   "TARGZ~1.ICN"};
    EXPECT_EQ(names, files);
    EXPECT_EQ(search("D:\\ICONS\\S*.*", 0x10), (std::vector<Found>{{"SUB", 0x10}}));
    EXPECT_EQ(search("D:\\ICONS\\*.*", 0x02).size(), files.size() + 1);
    EXPECT_EQ(search("D:\\*.*", 0x10), (std::vector<Found>{{"ICONS", 0x10}})); // no dots at a root
}

TEST_F(DosSearchTest, WildcardsFollowDosFieldRules) {
    Dos::setDrive(driveD);
    Dos::changeDirectory("\\ICONS");
    const struct {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.ICN",
         {"ARROW.ICN", "FACE.ICN", "FACE~1.ICN", "LOCKED.ICN", "LONGNA~1.ICN", "TARGZ~1.ICN"}},
        {"*", {"README"}}, // no extension in the pattern: only names without one
        {"F???.ICN", {"FACE.ICN"}},
        {"face*.icn", {"FACE.ICN", "FACE~1.ICN"}},
        {"README.???", {"README"}},
        {"AR*W.*", {"ARROW.ICN"}}, // after '*' the rest of the field is ignored
        {"*.IC", {}},
        {"NONE.*", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const Found& f : search(c.pattern, 0))
            names.push_back(f.name);
        EXPECT_EQ(names, c.names) << c.pattern;
    }
}

TEST_F(DosSearchTest, ReportedNamesResolveBackAndSizesAreGiven) {
    DosFind find;
    ASSERT_TRUE(Dos::findFirst("D:\\ICONS\\FACE~1.ICN", 0, find)); // face.icn
    EXPECT_EQ(find.size, 515u);
    for (const Found& f : search("D:\\ICONS\\*.*", 0x16)) {
        if (f.name == "." || f.name == "..") continue;
        EXPECT_TRUE(Dos::exists("D:\\ICONS\\" + f.name)) << f.name;
    }
    EXPECT_EQ(Dos::hostPath("D:\\ICONS\\FACE~1.ICN"), host("ICONS/face.icn").string());
    EXPECT_EQ(Dos::hostPath("D:\\ICONS\\FACE.ICN"), host("ICONS/Face.icn").string());
    EXPECT_FALSE(Dos::findFirst("D:\\NODIR\\*.*", 0x16, find));
    EXPECT_FALSE(Dos::findFirst("D:\\ICONS\\", 0x16, find));
}

} // namespace
