// The desk from the couch: a game pad alone (SDL's virtual pad, through its
// mapping) moves the focus, starts a program and, back on the desk, opens
// the Helper menu, the Information box and Find just as their keys do: the
// pad types the keys, so the windows (and the gates before them) are theirs.

#include <gtest/gtest.h>

#include "support/WrapperDesk.h"

namespace fs = std::filesystem;

namespace {

class PadCycle : public ::testing::Test {
  protected:
    void writePage() {
        WrapperDesk::writeDos(
            root / "DESK" / "PF-AA.AAA",
            "\n1\n" + WrapperDesk::entry(47, 95, "One", "D:\\WORK\\", "touch one.txt", "O", 0, 0) +
                WrapperDesk::entry(171, 95, "Two", "D:\\WORK\\",
                                   "touch two.txt; cp ../second.txt ../script.txt", "T", 0, 0));
    }
    std::string png(const std::string& name) const { return (root / (name + ".png")).string(); }

    WrapperDesk desk;
    const fs::path root = desk.root();
};

TEST_F(PadCycle, ThePadStartsAProgramAndOpensWhatItsKeysOpen) {
    writePage();
    // The D-pad moves from One to Two, A starts it.
    std::ofstream(root / "script.txt") << "pad dpright\npad dpleft\npad dpright\npad a\n";
    // Back on the desk: each pad button's window, then the same by its key.
    std::ofstream(root / "second.txt")
        << "pad y\nshot " << png("pad-helper") << "\npad b\n"
        << "key Alt+H\nshot " << png("key-helper") << "\nkey Esc\n"
        << "pad start\nshot " << png("pad-info") << "\npad b\n"
        << "key Alt+I\nshot " << png("key-info") << "\nkey Esc\n"
        << "pad x\nshot " << png("pad-find") << "\npad b\n"
        << "key F3\nshot " << png("key-find") << "\nkey Esc\n"
        << "shot " << png("desk") << "\n"
        // B on the top page is Esc there too: it leaves the desk.
        << "pad b\n";
    const int status = desk.run();
    EXPECT_EQ(status, 0) << desk.output();
    EXPECT_TRUE(fs::exists(root / "WORK" / "two.txt")) << desk.output();
    EXPECT_FALSE(fs::exists(root / "WORK" / "one.txt"));
    for (const char* window : {"helper", "info", "find"}) {
        ASSERT_TRUE(fs::exists(png(std::string("pad-") + window))) << window << desk.output();
        EXPECT_EQ(readWholeFile(png(std::string("pad-") + window)),
                  readWholeFile(png(std::string("key-") + window)))
            << window;
        EXPECT_NE(readWholeFile(png(std::string("pad-") + window)), readWholeFile(png("desk")))
            << window;
    }
}

} // namespace
