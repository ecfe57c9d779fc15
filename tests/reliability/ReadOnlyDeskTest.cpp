// A desk directory the user may only read (a kiosk, or a desk an
// administrator keeps for many users): run as the user nobody, the desk
// shows its page, refuses to change it, and launches, its launch files and
// usage log going to the user's own state directory. Needs root (to become
// nobody); skipped otherwise.

#include "reliability/DeskProcesses.h"

#include <map>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class ReadOnlyDesk : public DeskProcesses {
  protected:
    void SetUp() override {
        if (getuid() != 0 || std::system("command -v runuser > /dev/null") != 0)
            GTEST_SKIP() << "needs root and runuser to run the desk as nobody";
        DeskProcesses::SetUp();
        // nobody may enter the sandbox and run the program, nothing more.
        for (const char* dir : {"", "PROG", "DESK"})
            fs::permissions(root_ / dir, fs::perms(0755));
        for (const auto& e : fs::directory_iterator(root_ / "PROG"))
            fs::permissions(e.path(), fs::perms(0755));
        fs::create_directories(root_ / "STATE");
        if (chown((root_ / "STATE").c_str(), 65534, 65534) != 0)
            GTEST_SKIP() << "cannot give nobody a state directory";
    }
    // Runs the desk as nobody; its exit status.
    int runAsNobody(const std::string& script, const std::string& arguments) {
        const std::string command =
            "cd '" + root_.string() + "' && runuser -u nobody -- env -u TOVANDEL_DOS_STATE " +
            "TOVANDEL_DRIVES='C=" + (root_ / "PROG").string() + ";D=" + (root_ / "DESK").string() +
            ";S=" + (root_ / "STATE").string() + "' TOVANDEL_SCRIPT='" + (root_ / script).string() +
            "' TOVANDEL_CLOCK=100000 XDG_STATE_HOME='" + (root_ / "STATE").string() + "' " +
            (root_ / "PROG" / "tovandel").string() + " " + arguments + " > '" +
            (root_ / "run.out").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::map<std::string, std::string> deskFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(root_ / "DESK"))
            files[e.path().filename().string()] = bytes("DESK/" + e.path().filename().string());
        return files;
    }
    fs::path stateFile(const std::string& name) const {
        for (const auto& e : fs::recursive_directory_iterator(root_ / "STATE"))
            if (e.path().filename() == name) return e.path();
        return {};
    }
};

TEST_F(ReadOnlyDesk, ShowsItsPageRefusesChangesAndLaunches) {
    Dos::configureDrives("D=" + (root_ / "DESK").string());
    DeskConfig config; // the usage log on
    config.setConfigurationOptions(0, 1, 0, 1, 1, 1, "Kiosk", "", "");
    ASSERT_EQ(config.write("D:\\TB.GNF"), 1);
    PageFile page;
    page.last();
    page.add(300, 300, "Run", "D:\\", "echo ran", "", "", "R", 0, 0, 0, 0);
    ASSERT_EQ(page.write("D:\\PF-AA.AAA"), 1);
    Dos::configureDrives("");
    chmod((root_ / "DESK").c_str(), 0755); // root's: nobody may only read it
    const auto before = deskFiles();

    // Alt+A and an added button are refused; the shot shows the page; R runs it.
    writeScript("kiosk.txt", "key Alt+A\nkey Esc\nkey Alt+H\nkey Alt+A\ntype New\nkey Alt+O\n"
                             "shot " +
                                 (root_ / "STATE" / "refused.png").string() +
                                 "\nkey Esc\nkey Esc\nkey r\n");
    EXPECT_EQ(runAsNobody("kiosk.txt", "'D:\\'"), 0) << bytes("run.out"); // 0: a launch
    EXPECT_EQ(deskFiles(), before);
    const fs::path batch = stateFile("APPBATCH.BAT");
    ASSERT_FALSE(batch.empty()) << "no launch file in the state directory";
    const std::string text = bytes(fs::relative(batch, root_).string());
    EXPECT_NE(text.find("echo ran\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" N 0 D:\\\r\n"), std::string::npos) << text;
    EXPECT_FALSE(stateFile("LOG.TMP").empty());

    // The return from the program: the usage log line lands in the state
    // directory, and the launch file is gone.
    writeScript("back.txt", "wait 3\n");
    EXPECT_EQ(runAsNobody("back.txt", "V N 0 'D:\\'"), 2) << bytes("run.out");
    EXPECT_EQ(deskFiles(), before);
    const fs::path log = stateFile("USAGE.LOG");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(bytes(fs::relative(log, root_).string()).rfind("Run ", 0), 0u);
    EXPECT_TRUE(stateFile("APPBATCH.BAT").empty());
}

} // namespace
