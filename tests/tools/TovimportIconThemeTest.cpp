// How tovimport finds an icon in the desktop's icon themes.

#include <gtest/gtest.h>

#include "platform/host/SdlImages.h"
#include "support/ScratchFolder.h"
#include "tools/tovimport/IconTheme.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A scratch theme: "app" at 16, 32 (green), 128 and scalable; the size
// nearest 32 wins, and the user's theme comes before hicolor.
TEST(IconTheme, TheSizeNearest32InTheUsersThemeThenHicolorThenPixmaps) {
    SdlImages::useForIcons(); // the pictures are read as tovimport reads them
    const fs::path root = makeScratchFolder();
    // Every picture shows something: a red square.
    auto put = [&](const fs::path& p) {
        fs::create_directories(p.parent_path());
        if (p.extension() == ".svg") {
            std::ofstream(p) << "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                                "<rect width='16' height='16' fill='#FF0000'/></svg>";
            return;
        }
        const std::string c = "convert -size 8x8 xc:'#FF0000' '" + p.string() + "'";
        ASSERT_EQ(std::system(c.c_str()), 0) << c;
    };
    const fs::path hicolor = root / "share/icons/hicolor";
    put(hicolor / "16x16/apps/app.png");
    put(hicolor / "32x32/apps/app.png");
    put(hicolor / "128x128/apps/app.png");
    put(hicolor / "scalable/apps/app.svg");
    put(hicolor / "48x48/apps/wide.png");
    put(hicolor / "scalable/apps/drawn.svg");
    put(hicolor / "64x64/apps/bigger.xpm");
    put(hicolor / "22x22/apps/bigger.png");
    const fs::path mine = root / "share/icons/Mine";
    put(mine / "32/apps/app.png");
    std::ofstream(mine / "index.theme")
        << "[Icon Theme]\nName=Mine\nInherits=hicolor\nDirectories=32/apps\n\n"
           "[32/apps]\nSize=32\nType=Fixed\n";
    fs::create_directories(root / "config/gtk-3.0");
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "home/.local/share").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root / "share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);

    IconTheme plain;
    EXPECT_EQ(plain.find("app"), (hicolor / "32x32/apps/app.png").string());
    EXPECT_EQ(plain.find("wide"), (hicolor / "48x48/apps/wide.png").string());
    EXPECT_EQ(plain.find("drawn"), (hicolor / "scalable/apps/drawn.svg").string());
    EXPECT_EQ(plain.find("bigger"), (hicolor / "22x22/apps/bigger.png").string());
    EXPECT_EQ(plain.find("drawn.svg"), (hicolor / "scalable/apps/drawn.svg").string());
    EXPECT_EQ(plain.find((hicolor / "48x48/apps/wide.png").string()),
              (hicolor / "48x48/apps/wide.png").string());
    EXPECT_EQ(plain.find("/no/such/file.png"), "");
    EXPECT_EQ(plain.find("nothing-called-this"), "");
    // A picture that shows nothing on a button (text alone in a drawing, a
    // picture transparent all over) gives way to the next one, and with none
    // left the button gets the generic picture.
    std::ofstream(hicolor / "scalable/apps/app.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'/>";
    const std::string clear =
        "convert -size 8x8 xc:none '" + (hicolor / "32x32/apps/app.png").string() + "'";
    ASSERT_EQ(std::system(clear.c_str()), 0);
    EXPECT_EQ(IconTheme().find("app"), (hicolor / "16x16/apps/app.png").string()); // the next size
    fs::remove(hicolor / "16x16/apps/app.png");
    fs::remove(hicolor / "128x128/apps/app.png");
    EXPECT_EQ(IconTheme().find("app"), "");
    put(hicolor / "32x32/apps/app.png");

    std::ofstream(root / "config/gtk-3.0/settings.ini") << "[Settings]\ngtk-icon-theme-name=Mine\n";
    EXPECT_EQ(IconTheme::userTheme(), "Mine");
    IconTheme themed;
    EXPECT_EQ(themed.find("app"), (mine / "32/apps/app.png").string());
    EXPECT_EQ(themed.find("wide"), (hicolor / "48x48/apps/wide.png").string()); // inherited
    for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME"})
        unsetenv(v);
    fs::remove_all(root);
}

// Each theme is looked in once: a theme naming itself again and again among
// its parents ends at once (it used to be read for every way to it, 8 to
// the 9th power here), and a long chain of themes is followed to its end.
TEST(IconTheme, InheritanceVisitsEachThemeOnceAndFollowsALongChain) {
    SdlImages::useForIcons(); // the pictures are read as tovimport reads them
    const fs::path root = makeScratchFolder();
    const fs::path icons = root / "share/icons";
    auto theme = [&](const std::string& name, const std::string& parents) {
        fs::create_directories(icons / name / "32");
        std::ofstream(icons / name / "index.theme")
            << "[Icon Theme]\nName=" << name << "\nInherits=" << parents
            << "\nDirectories=32\n\n[32]\nSize=32\nType=Fixed\n";
    };
    theme("Loop", "Loop,Loop,Loop,Loop,Loop,Loop,Loop,Loop,Chain1");
    for (int i = 1; i < 12; ++i)
        theme("Chain" + std::to_string(i), "Loop,Chain" + std::to_string(i + 1));
    theme("Chain12", "Loop");
    const std::string deepest = (icons / "Chain12/32/deep.png").string();
    ASSERT_EQ(std::system(("convert -size 8x8 xc:'#FF0000' '" + deepest + "'").c_str()), 0);
    fs::create_directories(root / "config/gtk-3.0");
    std::ofstream(root / "config/gtk-3.0/settings.ini") << "[Settings]\ngtk-icon-theme-name=Loop\n";
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "home/.local/share").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root / "share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    IconTheme themed;
    EXPECT_EQ(themed.find("missing"), "");
    EXPECT_EQ(themed.find("deep"), deepest);
    for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME"})
        unsetenv(v);
    fs::remove_all(root);
}

} // namespace
