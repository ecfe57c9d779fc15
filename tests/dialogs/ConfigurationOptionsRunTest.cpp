// The three option dialogs worked in the real desk program under the
// scripted host, then the desk started again: TB.GNF holds every group, and
// the restarted desk shows the new title and colours and blanks the screen
// after the new number of minutes on the virtual clock.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/StartUp.h"
#include "dialogs/OptionsFixture.h"
#include "platform/host/SdlImages.h"

namespace {

namespace fs = std::filesystem;

class ConfigurationOptionsRunTest : public OptionsFixture {
  protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        const fs::path bin = fs::path(TOVANDEL_BIN_DIR);
        fs::create_directories(host("BIN"));
        fs::create_directories(host("CFG"));
        for (const auto& entry : fs::directory_iterator(bin)) {
            const std::string name = entry.path().filename().string();
            if (name == "tovandel" || (name.rfind("TB-", 0) == 0 && name != "TB-9.TBI"))
                fs::copy_file(entry.path(), host("BIN") / name);
        }
    }

    // Runs the desk on VGA with configuration directory D:\CFG\ and the
    // script; the exit status (2 when the script ran out).
    int runDesk(const std::string& script) const {
        std::ofstream(host("script.txt")) << script;
        const std::string command = "cd '" + root_.string() + "' && env " +
                                    drive_.childEnvironment() +
                                    " TOVANDEL_SCRIPT=script.txt timeout 120 BIN/tovandel V "
                                    "'D:\\CFG\\' >out.txt 2>err.txt";
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::vector<std::string> cfgGnfLines() const {
        std::ifstream in(host("CFG/TB.GNF"), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines; // each still ends in CR
    }

    // The pixels of a screenshot taken by the run.
    RgbImage shot(const std::string& name) const {
        RgbImage image;
        EXPECT_TRUE(SdlImages::decode(host(name).string(), image)) << name;
        return image;
    }
    // How many pixels of a screenshot differ from this process's screen.
    static int differences(const RgbImage& image) {
        if (image.width != Graphics::width() || image.height != Graphics::height()) return -1;
        int n = 0;
        for (int i = 0; i < image.width * image.height; ++i)
            n += image.pixels[i] != Graphics::rgbOf(Graphics::pixels()[i]);
        return n;
    }
    static double blackShare(const RgbImage& image) {
        int black = 0;
        for (std::uint32_t p : image.pixels)
            black += p == 0;
        return image.pixels.empty() ? 0.0 : double(black) / double(image.pixels.size());
    }
};

constexpr const char* changeEveryGroup = R"(# Helper menu, then each option dialog in turn
key Alt+H
key Alt+C
key Del
key Del
key Del
key Del
key Del
key Del
key Del
key Del
type Work Desk
key Alt+U
key Alt+O
key Alt+L
key Alt+G
key Alt+B
key Alt+O
key Alt+S
key Alt+B
key Del
key Del
type 1
key Alt+O
key Esc
shot changed.png
)";

// On the restart: the desk as drawn, still awake before the minute is up,
// blanked after it, and a key that only wakes it (Esc on the desk would stop
// the program with status 0).
constexpr const char* restartAndIdle = R"(shot restart.png
wait 1000
shot awake.png
wait 200
shot blanked.png
key Esc
wait 5
shot woken.png
)";

TEST_F(ConfigurationOptionsRunTest, EveryGroupSavedInTheDeskIsInEffectAfterARestart) {
    ASSERT_TRUE(fs::exists(host("BIN/tovandel"))) << "the desk program is built with the tests";
    ASSERT_EQ(runDesk(changeEveryGroup), 2) << bytes("err.txt");
    const std::vector<std::string> expected = {
        "1\r",  "1\r", "1\r", "0\r", "1\r",         "1\r", "7\r", "0\r", "5\r", "63\r",
        "63\r", "7\r", "1\r", "1\r", "Work Desk\r", "\r",  "\r",  "1\r", "\r",  "\r"};
    EXPECT_EQ(cfgGnfLines(), expected);

    ASSERT_EQ(runDesk(restartAndIdle), 2) << bytes("err.txt");

    // The desk as start-up builds it from that TB.GNF, drawn here.
    testDeskState().desk.dir = "D:\\CFG\\";
    testDeskState().levelPageFile[0] = "D:\\CFG\\PF-AA.AAA";
    StartUp::readConfiguration(testDeskState());
    EXPECT_EQ(testDeskState().levelTitle[0], "Work Desk");
    EXPECT_EQ(testDeskState().blankDelay, 1092);
    showDesk();
    EXPECT_EQ(Graphics::getPixel(140, 45), 5); // the bar, in its new colour
    EXPECT_EQ(Graphics::getPixel(320, 300), 7);

    EXPECT_EQ(differences(shot("changed.png")), 0);
    EXPECT_EQ(differences(shot("restart.png")), 0);
    EXPECT_EQ(differences(shot("awake.png")), 0);
    const RgbImage blanked = shot("blanked.png");
    EXPECT_GT(blackShare(blanked), 0.95);
    EXPECT_EQ(differences(shot("woken.png")), 0);
}

} // namespace
