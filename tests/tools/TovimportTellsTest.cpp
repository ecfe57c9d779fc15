// tovimport tells what went wrong and shows titles as the terminal does: a
// failed write names its reason, and the desk's own character set (code
// page 437) comes out in the locale's.

#include "ImportSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(ImportTells, AFailedWriteNamesItsReason) {
    ImportSandbox box;
    box.picture("in/sun.png", "-size 32x32 xc:'#FFFF55'");
    const struct {
        const char* out;
        const char* reason;
    } cases[] = {
        {"nowhere/SUN.ICN", "no such directory"},
        {"x.y.icn", "not a DOS file name (at most eight characters, a point and three)"},
        {"much-too-long-name.icn", "not a DOS file name"},
    };
    for (const auto& c : cases) {
        const ImportSandbox::Result r = box.run(std::string("picture in/sun.png ") + c.out);
        EXPECT_EQ(r.status, 1) << c.out;
        EXPECT_EQ(r.out.rfind(std::string("tovimport: cannot write ") + c.out + ": " + c.reason, 0),
                  0u)
            << r.out;
    }
}

TEST(ImportTells, TitlesComeOutInTheTerminalsCharacterSet) {
    const struct {
        const char* locale;
        const char* shown;
    } cases[] = {
        {"LC_ALL=C.UTF-8", "  added: Caf\xC3\xA9 Cr\xC3\xA8me\n"},
        {"LC_ALL=C", "  added: Caf? Cr?me\n"},
    };
    for (const auto& c : cases) {
        ImportSandbox box;
        box.write("data/applications/cafe.desktop",
                  "[Desktop Entry]\nType=Application\nName=Caf\xC3\xA9 Cr\xC3\xA8me\n"
                  "Exec=true\nCategories=Utility;\n");
        const ImportSandbox::Result r = box.run("--verbose apps 'D:\\DESK'", c.locale);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(c.shown), std::string::npos) << c.locale << "\n" << r.out;
        // The desk itself keeps its own character set.
        EXPECT_NE(
            (box.read("DESK/PF-AA.AAB") + box.read("DESK/PF-AA.AAC")).find("Caf\x82 Cr\x8Ame"),
            std::string::npos);
    }
}

} // namespace

namespace {

// A read-only import list refuses its save: the import says which file and why.
TEST(ImportTells, AReadOnlyImportListIsNamedWithItsReason) {
    ImportSandbox box;
    box.write("data/applications/ed.desktop",
              "[Desktop Entry]\nType=Application\nName=Editor\nExec=true\nCategories=Utility;\n");
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    box.write("data/applications/view.desktop",
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=view\nCategories=Utility;\n");
    const fs::path list = box.root / "DESK/IMPORT.LST";
    fs::permissions(list, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("tovimport: cannot write D:\\DESK\\IMPORT.LST: the file is read-only"),
              std::string::npos)
        << r.out;
}

} // namespace

namespace {

// The generic icon an imported button shows is written beside the pages;
// one that cannot be written (here a link in its place, which no write
// follows) is named with its reason, and the run ends with status 1.
TEST(ImportTells, AGenericIconThatCannotBeWrittenIsNamed) {
    ImportSandbox box;
    box.write("data/applications/ed.desktop",
              "[Desktop Entry]\nType=Application\nName=Editor\nExec=true\nCategories=Utility;\n");
    const fs::path elsewhere = box.root / "elsewhere.icn";
    fs::create_symlink(elsewhere, box.root / "DESK/TI-APP.ICN");
    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("tovimport: cannot write D:\\DESK\\TI-APP.ICN: a symbolic link: not "
                         "written through"),
              std::string::npos)
        << r.out;
    EXPECT_FALSE(fs::exists(elsewhere));
    EXPECT_TRUE(fs::is_symlink(box.root / "DESK/TI-APP.ICN"));
}

} // namespace
