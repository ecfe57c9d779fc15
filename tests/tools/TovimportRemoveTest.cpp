// An import taken back: what it made goes, what the user made or changed
// stays and is named, and a removed button comes back with --restore.

#include "ImportSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void entry(const ImportSandbox& box, const std::string& name, const std::string& fields,
           const std::string& category = "Utility") {
    box.write("data/applications/" + name + ".desktop",
              "[Desktop Entry]\nType=Application\n" + fields + "Categories=" + category + ";\n");
}

// The page file behind the page button of that title on a page.
std::string pageOf(const std::string& file, const std::string& title) {
    for (const ButtonEntry& b : ImportSandbox::page(file))
        if (b.isPage && b.title == title) return b.path;
    return {};
}

void edit(const std::string& file, const std::function<void(PageFile&)>& change) {
    PageFile p;
    ASSERT_EQ(p.read(ImportSandbox::desk, file), 1);
    change(p);
    ASSERT_EQ(p.write(ImportSandbox::desk, file), 1);
}

TEST(ImportRemove, TheAppsImportGoesButWhatTheUserMadeOrChangedStays) {
    ImportSandbox box;
    box.picture("data/icons/hicolor/32x32/apps/red.png", "-size 32x32 xc:'#FF5555'");
    entry(box, "editor", "Name=Editor\nExec=editor\nIcon=red\n");
    entry(box, "viewer", "Name=Viewer\nExec=viewer\n");
    entry(box, "long", "Name=Long\nExec=" + std::string(60, 'x') + " --option\n");
    entry(box, "game", "Name=Chess\nExec=chess\n", "Game");
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    const std::string apps = pageOf("D:\\DESK\\PF-AA.AAA", "Applications");
    const std::string tools = pageOf(apps, "Zubeh\x94r").empty() ? pageOf(apps, "Accessories")
                                                                 : pageOf(apps, "Zubeh\x94r");
    ASSERT_FALSE(tools.empty());
    const std::vector<std::string> before = ImportSandbox::titles(ImportSandbox::page(tools));
    ASSERT_EQ(before.size(), 3u);
    // The user removes Viewer, retitles Editor, adds a button of his own.
    edit(tools, [](PageFile& p) {
        for (int i = 0; i <= p.lastIndex(); ++i)
            if (p.entries()[i].title == "Editor") p.entries()[i].title = "My Editor";
        for (int i = 0; i <= p.lastIndex(); ++i)
            if (p.entries()[i].title == "Viewer") {
                p.first();
                for (int n = 0; n < i; ++n)
                    p.next();
                (void)p.dropCurrent();
            }
        p.last();
        EXPECT_TRUE(p.add(47, 350, "Mine", "C:\\", "mine", "", "", "", 0, 0, 0, 0));
    });
    const std::size_t files = std::distance(fs::directory_iterator(box.root / "DESK"), {});

    // --restore brings Viewer back; the retitled Editor stays as it is.
    ImportSandbox::Result r = box.run("--restore apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1 added"), std::string::npos) << r.out;
    EXPECT_EQ(ImportSandbox::titles(ImportSandbox::page(tools)),
              (std::vector<std::string>{"My Editor", "Long", "Mine", "Viewer"}));

    r = box.run("remove apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    // Long, Viewer and Chess go with Chess's page; the page of the user's
    // buttons stays, and so do the pages above it.
    EXPECT_EQ(ImportSandbox::titles(ImportSandbox::page(tools)),
              (std::vector<std::string>{"My Editor", "Mine"}));
    EXPECT_NE(r.out.find("3 button(s) and 1 page(s) removed; kept 1 button(s) changed"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("with 2 button(s) you made or changed"), std::string::npos) << r.out;
    EXPECT_EQ(ImportSandbox::titles(ImportSandbox::page(apps)).size(), 1u);
    // The batch file of Long and the icon files of what went are gone.
    std::size_t batches = 0;
    for (const auto& e : fs::directory_iterator(box.root / "DESK"))
        batches += e.path().extension() == ".BAT";
    EXPECT_EQ(batches, 0u);
    EXPECT_LT(std::distance(fs::directory_iterator(box.root / "DESK"), {}),
              static_cast<long>(files));
    EXPECT_EQ(box.read("DESK/IMPORT.LST").find("app:"), std::string::npos);
    // The generic picture of an application no button shows any more goes;
    // that of a page stays while the kept pages' buttons show it.
    EXPECT_FALSE(fs::exists(box.root / "DESK/TI-APP.ICN"));
    EXPECT_TRUE(fs::exists(box.root / "DESK/TI-PAGE.ICN"));
}

TEST(ImportRemove, ADosImportOfOneFolderGoesWholeAndLeavesTheOthers) {
    ImportSandbox box;
    box.write("GAMES/KEEN/KEEN.EXE", "MZ");
    box.write("TOOLS/EDIT/EDIT.COM", "\xC3");
    ASSERT_EQ(box.run("dos 'D:\\GAMES' 'D:\\DESK'").status, 0);
    ASSERT_EQ(box.run("dos 'D:\\TOOLS' 'D:\\DESK'").status, 0);
    const std::string rootPage = "D:\\DESK\\PF-AA.AAA";
    ASSERT_EQ(ImportSandbox::titles(ImportSandbox::page(rootPage)),
              (std::vector<std::string>{"GAMES", "TOOLS"}));
    const ImportSandbox::Result r = box.run("remove dos 'D:\\GAMES' 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(ImportSandbox::titles(ImportSandbox::page(rootPage)),
              std::vector<std::string>{"TOOLS"});
    EXPECT_NE(r.out.find("1 button(s) and 1 page(s) removed; kept 0"), std::string::npos) << r.out;
    // The other import's buttons still show the generic pictures.
    EXPECT_TRUE(fs::exists(box.root / "DESK/TI-PAGE.ICN"));
    EXPECT_TRUE(fs::exists(box.root / "DESK/TI-DOS.ICN"));
    // The folder's import can be made again, as new.
    EXPECT_NE(box.run("dos 'D:\\GAMES' 'D:\\DESK'").out.find("1 added"), std::string::npos);
}

} // namespace

// A program named by its host path is kept as the desk keeps it, by its DOS
// name (the long names shortened): the next import finds it unchanged, and
// taking the import back removes it as the import's own, not as changed by
// the user, also once the desk has written its page anew.
TEST(ImportRemove, AProgramNamedByItsHostPathStaysTheImportsOwn) {
    ImportSandbox box;
    box.write("LT/view-pics.q16", "#!/bin/sh\n"); // short enough for the Program field
    entry(box, "viewer", "Name=Viewer\nExec=" + (box.root / "LT").string() + "/view-pics.q16 -n %F\n");
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    EXPECT_NE(r.out.find("0 updated, 1 unchanged"), std::string::npos) << r.out;
    const std::string apps = pageOf("D:\\DESK\\PF-AA.AAA", "Applications");
    const std::string tools = pageOf(apps, "Zubeh\x94r").empty() ? pageOf(apps, "Accessories")
                                                                 : pageOf(apps, "Zubeh\x94r");
    ASSERT_FALSE(tools.empty()) << r.out;
    EXPECT_EQ(ImportSandbox::page(tools).at(0).program, "D:\\LT\\VIEW-P~1.Q16 -n");
    edit(tools, [](PageFile&) {}); // the desk saves the page as it reads it
    r = box.run("apps 'D:\\DESK'");
    EXPECT_NE(r.out.find("0 updated, 1 unchanged"), std::string::npos) << r.out;
    r = box.run("remove apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1 button(s) and 2 page(s) removed; kept 0 button(s)"), std::string::npos)
        << r.out;
    // Nothing of the import is left: nor the generic pictures its buttons showed.
    for (const auto& e : fs::directory_iterator(box.root / "DESK"))
        EXPECT_FALSE(e.path().filename().string().starts_with("TI-")) << e.path();
}
