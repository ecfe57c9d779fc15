// A desk directory the user may only read (a kiosk, or a desk an
// administrator keeps for many users): run as the user nobody, the desk
// shows its page, refuses to change it, and launches, its launch files and
// usage log going to the user's own state directory. Needs root (to become
// nobody); skipped otherwise.

#include "reliability/DeskProcesses.h"

#include <map>
#include <memory>
#include <sys/stat.h>

#include "platform/graphics/Graphics.h"
#include "platform/host/SdlImages.h"
#include "ui/GraphicsScreen.h"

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
    // How many pixels of the text strip of a message box in the run's shot
    // differ from that strip as a box showing exactly this text draws it: 0
    // only when that box is on screen with that text.
    static int messageDifferences(const fs::path& shot, const std::string& text) {
        RgbImage image;
        if (!SdlImages::decode(shot.string(), image)) return -1;
        Graphics::setAdapter(Adapter::Vga);
        const auto screen =
            std::make_unique<GraphicsScreen>(std::vector<std::string>{"tovandel", "V"});
        if (image.width != Graphics::width() || image.height != Graphics::height()) return -2;
        const int width = static_cast<int>(text.size()) * 8 + 30, boxX = 320 - width / 2;
        const int left = boxX + 10, right = boxX + width - 10;
        Graphics::setFillStyle(SolidFill, 15);
        Graphics::bar(left, 190, right, 215);
        Graphics::setColor(0);
        Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
        Graphics::setTextJustify(CenterText, CenterText);
        Graphics::outTextXY(boxX + width / 2, 203, text);
        int differing = 0;
        for (int y = 190; y <= 215; ++y)
            for (int x = left; x <= right; ++x)
                differing += image.pixels[y * image.width + x] !=
                             Graphics::rgbOf(Graphics::pixels()[y * image.width + x]);
        return differing;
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
    EXPECT_TRUE(page.add(300, 300, "Run", "D:\\", "echo ran", "", "", "R", 0, 0, 0, 0));
    ASSERT_EQ(page.write(testDeskState().desk, "D:\\PF-AA.AAA"), 1);
    Dos::configureDrives("");
    chmod((root_ / "DESK").c_str(), 0755); // root's: nobody may only read it
    const auto before = deskFiles();

    // Alt+A and an added button are refused, each with its message; R runs
    // the program.
    const fs::path arranged = root_ / "STATE" / "arranged.png";
    const fs::path added = root_ / "STATE" / "added.png";
    writeScript("kiosk.txt", "key Alt+A\nshot " + arranged.string() +
                                 "\nkey Esc\nkey Alt+H\nkey Alt+A\ntype New\nkey Alt+O\nshot " +
                                 added.string() + "\nkey Esc\nkey Esc\nkey r\n");
    EXPECT_EQ(runAsNobody("kiosk.txt", "'D:\\'"), 0) << bytes("run.out"); // 0: a launch
    EXPECT_EQ(deskFiles(), before);
    EXPECT_EQ(messageDifferences(arranged, "The arranged page was not saved."), 0);
    EXPECT_EQ(messageDifferences(added, "The new button was not saved."), 0);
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
