// Every dialog from the couch: in each one the arrows move the focus (and
// the D-pad moves it just as they do, through SDL's virtual pad), B closes it
// as Esc does, back to the window it was opened from, and A acts as Enter.
// One run of the desk for each dialog, as the user reaches it.

#include <gtest/gtest.h>

#include "core/DeskConfig.h"
#include "support/WrapperDesk.h"
#include "ui/PasswordScramble.h"

namespace fs = std::filesystem;

namespace {

struct DialogWay {
    const char* name;
    // The keys that reach the window it is opened from, then the one that
    // opens it.
    const char* before;
    const char* open;
    // The arrow that moves the focus off the first control, and the one
    // that brings it back.
    const char* forth;
    const char* back;
    const char* padForth;
    const char* padBack;
    // Whether it has more than one control to walk: a dialog of one button
    // or one field keeps its picture under the arrows.
    bool walks = true;
    // The desk password, when the way goes through its prompt.
    const char* password = "";
};

constexpr DialogWay ways[] = {
    {"helper", "", "key Alt+H", "Down", "Up", "dpdown", "dpup"},
    {"add", "key Alt+H", "key Alt+A", "Down", "Up", "dpdown", "dpup"},
    {"remove", "key Alt+H", "key Alt+R", "Down", "Up", "dpdown", "dpup"},
    {"modify-chooser", "key Alt+H", "key Alt+V", "Down", "Up", "dpdown", "dpup"},
    {"modify", "key Alt+H\nkey Alt+V", "key Enter", "Down", "Up", "dpdown", "dpup"},
    {"configuration", "key Alt+H", "key Alt+C", "Down", "Up", "dpdown", "dpup"},
    {"colors", "key Alt+H", "key Alt+L", "Down", "Up", "dpdown", "dpup"},
    {"blanker", "key Alt+H", "key Alt+S", "Down", "Up", "dpdown", "dpup"},
    {"find", "", "key F3", "Down", "Up", "dpdown", "dpup"},
    {"program-chooser", "key Alt+H\nkey Alt+A", "key Alt+F", "Down", "Up", "dpdown", "dpup"},
    {"icon-chooser", "key Alt+H\nkey Alt+A", "key Alt+I", "Down", "Up", "dpdown", "dpup"},
    {"painter", "", "key Alt+P", "Down", "Up", "dpdown", "dpup"},
    // One button, or one field the focus stays on.
    {"information", "", "key Alt+I", "Down", "Up", "dpdown", "dpup", false},
    {"usage", "", "key Alt+U", "Down", "Up", "dpdown", "dpup", false},
    {"read-icon", "key Alt+P", "key Alt+R", "Down", "Up", "dpdown", "dpup", false},
    {"write-icon", "key Alt+P", "key Alt+W", "Down", "Up", "dpdown", "dpup", false},
    {"message", "", "key Ctrl+Z", "Down", "Up", "dpdown", "dpup", false},
    {"password", "", "key Alt+H", "Down", "Up", "dpdown", "dpup", false, "KEY"},
};

class PadInDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        WrapperDesk::writeDos(
            root / "DESK" / "PF-AA.AAA",
            "\n1\n" + WrapperDesk::entry(47, 95, "One", "D:\\WORK\\", "true", "O", 0, 0) +
                WrapperDesk::entry(171, 95, "Two", "D:\\WORK\\", "true", "T", 0, 0));
        std::ofstream(root / "WORK" / "A.COM") << "x";
        std::ofstream(root / "WORK" / "B.COM") << "x";
    }
    // The focus mark on, as a desk driven from the couch has it.
    void writeOptions(const std::string& password) const {
        DeskConfig config;
        config.setConfigurationOptions(1, 1, 1, 0, 1, 0, "Tovandel",
                                       password.empty() ? "" : PasswordScramble::scramble(password),
                                       "");
        ASSERT_TRUE(config.write((root / "DESK" / "TB.GNF").string()));
    }
    std::string png(const std::string& name) const { return (root / (name + ".png")).string(); }
    std::string picture(const std::string& name) const { return readWholeFile(png(name)); }

    WrapperDesk desk;
    const fs::path root = desk.root();
};

TEST_F(PadInDialogs, ArrowsAndThePadMoveTheFocusAndBClosesEveryDialog) {
    for (const DialogWay& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(writeOptions(way.password));
        const char* shots[] = {"base", "forth", "back", "padforth", "closed", "escaped"};
        for (const char* shot : shots)
            fs::remove(png(shot));
        // Forth, back and forth again ends where one step forth did; the
        // D-pad does the same; B closes the dialog, which opened again is
        // closed by Esc to the same picture.
        std::ofstream(root / "script.txt")
            << way.before << "\n"
            << way.open << "\nshot " << png("base") << "\n"
            << "key " << way.forth << "\nshot " << png("forth") << "\n"
            << "key " << way.back << "\nkey " << way.forth << "\nshot " << png("back") << "\n"
            << "pad " << way.padBack << "\npad " << way.padForth << "\nshot " << png("padforth")
            << "\n"
            << "pad b\nshot " << png("closed") << "\n"
            << way.open << "\nkey Esc\nshot " << png("escaped") << "\n"
            << "key Esc\nkey Esc\nkey Esc\nkey Esc\n";
        const int status = desk.run();
        ASSERT_TRUE(fs::exists(png("escaped"))) << "status " << status << ": " << desk.output();
        if (way.walks)
            EXPECT_NE(picture("forth"), picture("base")) << "the arrow did not move the focus";
        else
            EXPECT_EQ(picture("forth"), picture("base")) << "an arrow acted on a single control";
        EXPECT_EQ(picture("back"), picture("forth")) << "the arrow back did not bring it back";
        EXPECT_EQ(picture("padforth"), picture("forth")) << "the D-pad is not the arrows";
        EXPECT_NE(picture("closed"), picture("base")) << "B did not close the dialog";
        EXPECT_EQ(picture("closed"), picture("escaped")) << "B is not Esc";
    }
}

// A presses the control the focus is on, as Enter does: in the Helper menu
// walked one entry down, that entry's dialog (Remove, nothing removed yet);
// in a message box, OK.
TEST_F(PadInDialogs, AActsAsEnter) {
    ASSERT_NO_FATAL_FAILURE(writeOptions(""));
    std::ofstream(root / "script.txt")
        << "key Alt+H\nshot " << png("helper") << "\n"
        << "key Down\nkey Enter\nshot " << png("entered") << "\nkey Esc\nkey Esc\n"
        << "pad y\npad dpdown\npad a\nshot " << png("pressed") << "\nkey Esc\nkey Esc\n"
        << "shot " << png("desk") << "\nkey Ctrl+Z\npad a\nshot " << png("message-gone")
        << "\nkey Esc\n";
    const int status = desk.run();
    ASSERT_TRUE(fs::exists(png("message-gone"))) << "status " << status << ": " << desk.output();
    EXPECT_NE(picture("entered"), picture("helper"));
    EXPECT_EQ(picture("pressed"), picture("entered"));
    EXPECT_EQ(picture("message-gone"), picture("desk"));
}

} // namespace
