// Page buttons and MENUS.TMP entries that name files outside the desk, or
// files without a page file's name: such a page is shown, but every change
// to it is refused with a message, and the file it names stays byte for byte
// as it was.

#include "dialogs/ManageFixture.h"

#include "core/StartUp.h"
#include "deskfile/DeskPages.h"
#include "dialogs/ModifyChooserDialog.h"
#include "dialogs/ModifyDialog.h"
#include "dialogs/RemoveDialog.h"
#include "platform/bios/Clock.h"
#include "support/TestSession.h"
#include "support/WholeFile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t CtrlRight = 0x7400;

// A page file holding one program button, as a user's file or another desk's
// page might look.
std::string pageBytes(const std::string& title, int x = 47) {
    return "\r\n0\r\n" + std::to_string(x) + "\r\n95\r\n" + title +
           "\r\nC:\\\r\nTRUE\r\nNONE.ICN\r\n\r\nN\r\n0\r\n0\r\n0\r\n0\r\n\r\n";
}

struct Outside {
    const char* what;
    const char* path; // as the page button or MENUS.TMP holds it
    const char* host; // where the file lies on the scratch drive
    bool pageShaped;
};

constexpr Outside outside[] = {
    {"a user's text file", "D:\\OTHER\\NOTES.TXT", "OTHER/NOTES.TXT", true},
    {"another desk's root page", "D:\\OTHER\\PF-AA.AAA", "OTHER/PF-AA.AAA", true},
    {"a system file", "D:\\ETC\\PASSWD", "ETC/PASSWD", false},
    {"a relative path that climbs out", "..\\PF-AA.AAC", "PF-AA.AAC", true},
    {"a full path through ..", "D:\\DESK\\..\\PF-AA.AAD", "PF-AA.AAD", true},
    {"a page name in a folder below", "D:\\DESK\\SUB\\PF-AA.AAE", "DESK/SUB/PF-AA.AAE", true},
    {"a page file of the desk that links elsewhere", "D:\\DESK\\PF-AA.AAF", "OTHER/LINKED.TXT",
     true},
};

class OutsideDeskTest : public ManageFixture {
  protected:
    void SetUp() override {
        ManageFixture::SetUp();
        fs::create_directories(root_ / "DESK" / "SUB");
        fs::create_directories(root_ / "OTHER");
        fs::create_directories(root_ / "ETC");
        testDeskState().desk.dir = "D:\\DESK\\";
        testDeskState().levelPageFile[0] = "D:\\DESK\\PF-AA.AAA";
        for (const Outside& o : outside)
            std::ofstream(root_ / o.host, std::ios::binary)
                << (o.pageShaped ? pageBytes(o.what) : "root:x:0:0:root:/root:/bin/sh\n");
        fs::create_symlink(root_ / "OTHER" / "LINKED.TXT", root_ / "DESK" / "PF-AA.AAF");
    }
    std::string bytesOf(const std::string& host) const { return readWholeFile(root_ / host); }
    std::vector<std::string> snapshot() const {
        std::vector<std::string> out;
        for (const Outside& o : outside)
            out.push_back(fs::exists(root_ / o.host) ? bytesOf(o.host) : "(gone)");
        return out;
    }
    // The level-1 page, as a restart after a launch finds it in MENUS.TMP.
    void openFromMenus(const Outside& o) {
        std::ofstream(root_ / "DESK" / "MENUS.TMP", std::ios::binary)
            << o.path << "\r\nOutside\r\n";
        ASSERT_EQ(StartUp::restoreLevels(testDeskState(), 1), 1);
        testDeskState().currentLevel = 1;
    }
    static void refusedWithMessage() {
        expectMessage(DeskPages::notOwnPage);
        press(Enter);
    }
};

TEST_F(OutsideDeskTest, APageButtonOpensAnOutsidePageAndShowsIt) {
    for (const Outside& o : outside) {
        SCOPED_TRACE(o.what);
        writePage("D:\\DESK\\PF-AA.AAA", {{"Out", "O", 1, o.path, ""}});
        testDeskState().currentLevel = 0;
        auto* root =
            new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Tovandel");
        root->draw();
        root->focusControl(root->toolbarCount());
        press('o');
        auto* page = dynamic_cast<DeskWindow*>(topWindow());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->level(), 1);
        EXPECT_EQ(page->lastIndex() - page->toolbarCount() + 1, o.pageShaped ? 1 : 0);
        destroyAllWindows();
    }
}

TEST_F(OutsideDeskTest, NoChangeReachesAFileOutsideTheDesk) {
    Clock::useVirtual(0x10000, 0);
    const std::vector<std::string> before = snapshot();
    for (const Outside& o : outside) {
        SCOPED_TRACE(o.what);
        openFromMenus(o);
        DeskWindow* desk = openHelper();
        press(Esc); // back to the desk
        ASSERT_EQ(topWindow(), desk);
        press(AltA);
        refusedWithMessage();
        if (o.pageShaped) { // a keyboard move of its button
            desk->focusControl(desk->toolbarCount());
            press(CtrlRight);
            Clock::advance(6);
            press(CtrlRight);
            press(CtrlRight);
            press(Enter);
            refusedWithMessage();
            // A mouse drag of the same button, dropped far from where it was.
            desk->mouseButton(60, 110, 1);
            desk->mouseMove(300, 300);
            ASSERT_TRUE(desk->isDragging());
            desk->mouseMove(320, 310);
            desk->mouseButton(320, 310, 0);
            refusedWithMessage();
        }
        // Add with a page pasted from the clipboard.
        testSession().clipboard = ButtonEntry{};
        testSession().clipboard.title = "Pasted";
        testSession().clipboard.isPage = 1;
        testSession().clipboard.path = o.path;
        press(AltH);
        press(AltA);
        press(AltP);
        press(AltO);
        refusedWithMessage();
        if (o.pageShaped) {
            press(AltV); // View/Modify
            ASSERT_NE(dynamic_cast<ModifyChooserDialog*>(topWindow()), nullptr);
            press(Enter);
            type("x");
            press(AltO);
            refusedWithMessage();
            press(Esc);
            press(AltR); // Remove
            ASSERT_NE(dynamic_cast<RemoveDialog*>(topWindow()), nullptr);
            topWindow()->focusControl(1);
            press(Enter);
            press(AltO);
            refusedWithMessage();
        }
        destroyAllWindows();
        EXPECT_EQ(snapshot(), before);
    }
    // Nothing was made in the desk's parent or beside the outside files.
    for (const char* dir : {"", "OTHER", "ETC"})
        for (const auto& e : fs::directory_iterator(root_ / dir))
            EXPECT_TRUE(e.is_directory() ||
                        std::string(e.path().filename()).find("PF-AA.AA") == 0 ||
                        e.path().filename() == "NOTES.TXT" || e.path().filename() == "PASSWD" ||
                        e.path().filename() == "LINKED.TXT")
                << e.path();
}

// Copy and Paste in the button editor, both ways round: a page of the desk
// pasted onto a page button that names an outside file is refused and
// writes nothing there; an outside page copied and pasted into a new button
// of the desk is read, only the desk's own new page file is written.
TEST_F(OutsideDeskTest, PastingNeverWritesOutside) {
    const std::vector<std::string> before = snapshot();
    for (const Outside& o : outside) {
        SCOPED_TRACE(o.what);
        writePage("D:\\DESK\\PF-AA.AAA",
                  {{"Out", "O", 1, o.path, ""}, {"In", "I", 1, "D:\\DESK\\PF-AA.AAB", ""}});
        writePage("D:\\DESK\\PF-AA.AAB", {{"Inner", "N"}});
        testDeskState().currentLevel = 0;
        openHelper();
        press(AltV);
        press(Down);
        press(Enter); // the editor of In
        press(AltC);
        expectMessage("Button information has been copied to clipboard.");
        press(Enter);
        press(Esc);
        press(Down);  // round to the first title
        press(Enter); // the editor of Out
        ASSERT_NE(dynamic_cast<ModifyDialog*>(topWindow()), nullptr);
        ASSERT_EQ(control(topWindow(), ModifyDialog::TitleIndex)->text(), "Out");
        press(AltP);
        press(AltO);
        refusedWithMessage();
        EXPECT_EQ(snapshot(), before);
        press(Esc);
        press(Enter); // Out's page onto a new button of the desk
        ASSERT_EQ(control(topWindow(), ModifyDialog::TitleIndex)->text(), "Out");
        press(AltC);
        expectMessage("Button information has been copied to clipboard.");
        press(Enter);
        EXPECT_EQ(testSession().clipboard.path, o.path);
        press(Esc);
        press(Esc);
        press(AltA);
        press(AltP);
        press(AltO);
        expectMessage("The key O is already \"Out\"'s: OK again keeps it.");
        press(Enter);
        press(AltO);
        EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr) << "no message";
        PageFile root;
        ASSERT_EQ(root.read(testDeskState().desk, "D:\\DESK\\PF-AA.AAA"), 1);
        ASSERT_EQ(root.lastIndex(), 2);
        EXPECT_TRUE(DeskPages::isOwnPageFile(testDeskState().desk, root.entries()[2].path))
            << root.entries()[2].path;
        destroyAllWindows();
        EXPECT_EQ(snapshot(), before);
    }
}

// A relative page path lies in the configuration directory: the page beside
// the desk's parent of the same name is not touched.
TEST_F(OutsideDeskTest, ARelativePagePathIsTakenInTheConfigurationDirectory) {
    std::ofstream(root_ / "PF-AA.AAB", std::ios::binary) << pageBytes("Parent's");
    std::ofstream(root_ / "DESK" / "PF-AA.AAB", std::ios::binary) << pageBytes("Ours", 300);
    const std::string parent = bytesOf("PF-AA.AAB");
    writePage("D:\\DESK\\PF-AA.AAA", {{"Sub", "S", 1, "PF-AA.AAB", ""}});
    testDeskState().currentLevel = 1;
    testDeskState().levelPageFile[1] = "PF-AA.AAB";
    DeskWindow* desk = openHelper();
    press(Esc);
    ASSERT_EQ(topWindow(), desk);
    PageFile shown;
    EXPECT_TRUE(shown.read(testDeskState().desk, "PF-AA.AAB"));
    EXPECT_EQ(shown.entries()[0].title, "Ours");
    press(AltA);
    EXPECT_EQ(topWindow(), desk); // saved, no message
    EXPECT_EQ(bytesOf("PF-AA.AAB"), parent);
    EXPECT_EQ(bytesOf("DESK/PF-AA.AAB"), pageBytes("Ours", 47)); // arranged
}

} // namespace
