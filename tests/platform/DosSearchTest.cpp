/*
 * Checks DOS file searches over one real directory filled with awkward names: long ones, a dot
 * file, a write-protected file, a dangling link and two names that differ only in case. Before
 * each test the fixture builds that directory and works out which short names the entries must
 * show under. The tests then collect the results of a search as name and attribute pairs and
 * compare them with lists built from the same short names. The last one feeds reported names back
 * through path lookup.
 */
#include <gtest/gtest.h>

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/dos/ShortNames.h"
#include "platform/os/HostOs.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

class DosSearchTest : public ::testing::Test, protected ScratchDrive {
  protected:
    void SetUp() override {
        makeDir("ICONS/Sub");
        put("ICONS/face.icn", std::string(515, 'x'));
        put("ICONS/ARROW.ICN");
        put("ICONS/README");
        put("ICONS/.hidden.icn");
        put("ICONS/Long Name.icn");
        put("ICONS/tar.gz.icn");
        put("ICONS/Face.icn"); // a case twin of face.icn
        put("ICONS/locked.icn");
        // Without the owner's write permission the file shows the read-only bit, 0x21 instead of
        // 0x20.
        std::filesystem::permissions(host("ICONS/locked.icn"), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        // The link's target does not exist, so BROKEN.ICN appears in none of the expected lists.
        std::filesystem::create_symlink(host("ICONS/gone"), host("ICONS/BROKEN.ICN"));
        // Of the two case twins, the one the host lists first shows as
        // FACE.ICN; the other gets a short name.
        for (const auto& item : std::filesystem::directory_iterator(host("ICONS"))) {
            // Host listing order is not specified, so it is read here rather than assumed; a fixed
            // order could fail on another file system.
            const std::string name = item.path().filename().string();
            if (name != "face.icn" && name != "Face.icn") continue;
            if (firstTwin.empty())
                firstTwin = name;
            else
                secondTwin = name;
        }
        // Names are numbered in the order given, so the second twin finds FACE.ICN taken and
        // becomes FACE~1.ICN.
        face = ShortNames::assign({firstTwin, secondTwin})[1];
    }

    struct Found {
        std::string name;
        int attribute;
        bool operator==(const Found&) const = default;
        // Orders by name alone, while equality also compares the attribute.
        bool operator<(const Found& other) const { return name < other.name; }
    };
    // Runs a search to its end; a pattern without a match gives an empty list.
    static std::vector<Found> search(const std::string& pattern, int mask) {
        std::vector<Found> found;
        DosFind find;
        for (bool ok = Dos::findFirst(pattern, mask, find); ok; ok = Dos::findNext(find))
            found.push_back({find.name, find.attribute});
        return found;
    }
    // The short names of the test's long names; no two share a head.
    static std::string sn(const std::string& host) { return ShortNames::assign({host})[0]; }
    std::string firstTwin, secondTwin, face;
    // Each name is assigned on its own and so gets number 1, as in LONGNA~1.ICN; that holds in the
    // full directory only while no other entry competes for it.
    const std::string hidden = sn(".hidden.icn"), longName = sn("Long Name.icn"),
                      tar = sn("tar.gz.icn");
    template <class T> static T sorted(T list) {
        std::sort(list.begin(), list.end());
        return list;
    }
};

TEST_F(DosSearchTest, ListsDotsFirstThenSortedEightThreeNames) {
    // A user who may write anything (root) sees no read-only bit.
    const int locked = HostOs::writable(host("ICONS/locked.icn").string()) ? 0x20 : 0x21;
    std::vector<Found> expected = sorted(std::vector<Found>{
        {"ARROW.ICN", 0x20},
        {"FACE.ICN", 0x20},
        {face, 0x20},
        {hidden, 0x22},
        {"LOCKED.ICN", locked},
        {longName, 0x20},
        {"README", 0x20},
        {"SUB", 0x10},
        {tar, 0x20},
    });
    expected.insert(expected.begin(), {{".", 0x10}, {"..", 0x10}});
    EXPECT_EQ(search("D:\\ICONS\\*.*", 0x16), expected);
}

// Mask 0x21 leaves out the hidden file and SUB but still returns LOCKED.ICN and plain files;
// adding 0x02 brings in exactly one more entry, the hidden one.
TEST_F(DosSearchTest, MaskAdmitsNormalFilesAlwaysAndSpecialEntriesOnRequest) {
    std::vector<std::string> names;
    for (const Found& f : search("D:\\ICONS\\*.*", 0x01 | 0x20))
        names.push_back(f.name);
    const std::vector<std::string> files = sorted(std::vector<std::string>{
        "ARROW.ICN", "FACE.ICN", face, "LOCKED.ICN", longName, "README", tar});
    EXPECT_EQ(names, files);
    EXPECT_EQ(search("D:\\ICONS\\S*.*", 0x10), (std::vector<Found>{{"SUB", 0x10}}));
    EXPECT_EQ(search("D:\\ICONS\\*.*", 0x02).size(), files.size() + 1);
    EXPECT_EQ(search("D:\\*.*", 0x10), (std::vector<Found>{{"ICONS", 0x10}})); // no dots at a root
}

TEST_F(DosSearchTest, WildcardsFollowDosFieldRules) {
    Dos::setDrive(drive());
    EXPECT_TRUE(Dos::changeDirectory("\\ICONS"));
    const struct {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.ICN", sorted(std::vector<std::string>{"ARROW.ICN", "FACE.ICN", face, "LOCKED.ICN",
                                                  longName, tar})},
        {"*", {"README"}}, // no extension in the pattern: only names without one
        {"F???.ICN", {"FACE.ICN"}},
        // The case twin's short name keeps the name's first four letters.
        {"face*.icn", sorted(std::vector<std::string>{"FACE.ICN", face})},
        {"fa*.icn", sorted(std::vector<std::string>{"FACE.ICN", face})},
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
    ASSERT_TRUE(Dos::findFirst("D:\\ICONS\\" + face, 0, find));
    // Only face.icn was written with 515 bytes, so the size shows which twin the short name
    // reached.
    EXPECT_EQ(find.size, secondTwin == "face.icn" ? 515u : 0u);
    for (const Found& f : search("D:\\ICONS\\*.*", 0x16)) {
        if (f.name == "." || f.name == "..") continue;
        EXPECT_TRUE(Dos::exists("D:\\ICONS\\" + f.name)) << f.name;
    }
    EXPECT_EQ(Dos::hostPath("D:\\ICONS\\" + face), host("ICONS/" + secondTwin).string());
    EXPECT_EQ(Dos::hostPath("D:\\ICONS\\FACE.ICN"), host("ICONS/" + firstTwin).string());
    EXPECT_FALSE(Dos::findFirst("D:\\NODIR\\*.*", 0x16, find));
    // A path ending in a backslash names no entry to search for, so it fails even though the
    // directory exists.
    EXPECT_FALSE(Dos::findFirst("D:\\ICONS\\", 0x16, find));
}

} // namespace
