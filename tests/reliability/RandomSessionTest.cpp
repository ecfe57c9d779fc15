// The long random session: the real desk program, driven through the
// scripted host by tens of thousands of random but well-formed events from a
// fixed seed (see SessionScript.h), on a sandbox that is the only disk it can
// see. The script runs in pieces, one desk run each; a run that launches a
// program (status 0 with APPBATCH.BAT) is followed by a run in the return
// form with the launch file's own arguments, going on after the step that
// launched. Every other end of a run than the end of its script (status 2)
// fails the session. Afterwards every page file must read back whole,
// TB.GNF must have its 20 lines, and every page file must belong to a page
// button. Under the sanitizer build the session is long; in the normal
// build it is a short rehearsal of the same.

#include <gtest/gtest.h>

#include "support/TestDesk.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/DeskConfig.h"
#include "deskfile/PageFile.h"
#include "iconfile/IconFile.h"
#include "platform/dos/Dos.h"
#include "reliability/SessionScript.h"
#include "support/ScratchFolder.h"
#include "support/WholeFile.h"
#include "ui/PasswordScramble.h"

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int sessionEvents = 30000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int sessionEvents = 30000;
#else
constexpr int sessionEvents = 3000;
#endif
#else
constexpr int sessionEvents = 3000;
#endif
constexpr unsigned seed = 19960305;
constexpr std::size_t stepsPerRun = 40;
constexpr long long clockStart = 1000000000;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

struct Figures {
    long events = 0, steps = 0, dialogs = 0, runs = 0, launches = 0, filesWritten = 0;
};

class RandomSession : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = makeScratchFolder();
        for (const char* dir : {"PROG", "DESK/WORK", "DESK/ICONS"})
            fs::create_directories(root_ / dir);
        // The program and its pictures on a drive of their own: the desk sees
        // nothing of this machine outside the sandbox.
        fs::copy_file(fs::path(TOVANDEL_BIN_DIR) / "tovandel", root_ / "PROG" / "tovandel");
        for (int i = 1; i <= 8; ++i) {
            const std::string name = "TB-" + std::to_string(i) + ".TBI";
            fs::copy_file(fs::path(TOVANDEL_BIN_DIR) / name, root_ / "PROG" / name);
        }
        Dos::configureDrives("D=" + (root_ / "DESK").string());
        makeDesk();
        Dos::configureDrives("");
    }
    void TearDown() override {
        Dos::configureDrives("");
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // STOP off and a desk password, so that nothing but the script's end
    // stops the desk; Disk Access off, so that the painter writes no files
    // over the desk's own; a root page with programs and a page two deep.
    static void makeDesk() {
        DeskConfig config;
        config.setConfigurationOptions(0, 1, 0, 1, 1, 1, "Session",
                                       PasswordScramble::scramble(session::password), "");
        ASSERT_EQ(config.write("D:\\TB.GNF"), 1);
        IconPixels pixels{};
        for (auto& column : pixels)
            column.fill(12);
        ASSERT_EQ(IconFile::write("D:\\ICONS\\ONE.ICN", pixels), 1);
        ASSERT_EQ(IconFile::write("D:\\ICONS\\TWO.ICN", IconPixels{}), 1);
        PageFile root, sub, deeper;
        root.last();
        EXPECT_TRUE(root.add(47, 95, "Shell", "D:\\WORK\\", "echo shell", "D:\\ICONS\\ONE.ICN", "",
                             "A", 0, 0, 1, 0));
        EXPECT_TRUE(root.add(171, 95, "Guarded", "", "echo guarded", "", "QUIET", "B", 0, 1, 0, 0));
        EXPECT_TRUE(root.add(295, 95, "Tools", "D:\\PF-AA.AAB", "", "D:\\ICONS\\TWO.ICN", "", "P",
                             1, 0, 0, 0));
        sub.last();
        EXPECT_TRUE(sub.add(47, 95, "Batch", "D:\\WORK\\", "RUN.BAT", "", "", "C", 0, 0, 1, 1));
        EXPECT_TRUE(sub.add(171, 95, "More", "D:\\PF-AA.AAC", "", "", "", "Q", 1, 0, 0, 0));
        deeper.last();
        EXPECT_TRUE(deeper.add(47, 95, "Deep", "", "echo deep", "", "", "D", 0, 0, 1, 0));
        ASSERT_EQ(root.write(testDeskState().desk, "D:\\PF-AA.AAA"), 1);
        ASSERT_EQ(sub.write(testDeskState().desk, "D:\\PF-AA.AAB"), 1);
        ASSERT_EQ(deeper.write(testDeskState().desk, "D:\\PF-AA.AAC"), 1);
    }

    // One run of the desk on the given steps; its exit status.
    int runDesk(const std::vector<std::string>& arguments, const std::vector<session::Step>& steps,
                long long clock, std::string& output) {
        std::ofstream script(root_ / "script.txt", std::ios::trunc);
        for (const session::Step& step : steps)
            for (const std::string& line : step.lines)
                script << line << "\n";
        script.close();
        std::string command = "cd '" + root_.string() +
                              "' && env TOVANDEL_DRIVES='C=" + (root_ / "PROG").string() +
                              ";D=" + (root_ / "DESK").string() + "' TOVANDEL_SCRIPT='" +
                              (root_ / "script.txt").string() +
                              "' TOVANDEL_CLOCK=" + std::to_string(clock) + " PROG/tovandel";
        for (const std::string& a : arguments)
            command += " '" + a + "'";
        command += " < /dev/null > run.txt 2>&1";
        const int status = std::system(command.c_str());
        output = readWholeFile(root_ / "run.txt");
        // A normal end gives the exit status in the second byte.
        return (status & 0x7F) == 0 ? (status >> 8) & 0xFF : 128 + (status & 0x7F);
    }

    // Content of every file of the desk's directory, to count what a run wrote.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(root_ / "DESK"))
            if (entry.is_regular_file())
                files[entry.path().filename().string()] = readWholeFile(entry.path());
        return files;
    }

    // The page files the root page reaches through page buttons.
    std::set<std::string> reachablePages() const {
        std::set<std::string> seen{"PF-AA.AAA"};
        std::vector<std::string> todo{"PF-AA.AAA"};
        Dos::configureDrives("D=" + (root_ / "DESK").string());
        while (!todo.empty()) {
            const std::string name = todo.back();
            todo.pop_back();
            PageFile page;
            // A page just made and not yet filled is an empty file: it reads
            // as no page at all, and the desk shows it as an empty one.
            const fs::path file = root_ / "DESK" / name;
            const bool emptyFile = fs::is_regular_file(file) && fs::file_size(file) == 0;
            EXPECT_TRUE(page.read(testDeskState().desk, "D:\\" + name) || emptyFile) << name;
            for (int i = 0; i <= page.lastIndex(); ++i) {
                const ButtonEntry& e = page.entries()[i];
                const std::string path = upper(e.path);
                if (e.isPage != 1 || path.rfind("D:\\", 0) != 0) continue;
                if (seen.insert(path.substr(3)).second) todo.push_back(path.substr(3));
            }
        }
        Dos::configureDrives("");
        return seen;
    }

    fs::path root_;
};

TEST_F(RandomSession, TheDeskSurvivesALongRandomSessionWithItsFilesWhole) {
    session::Generator generator(seed);
    std::vector<session::Step> steps;
    for (long events = 0; events < sessionEvents;) {
        steps.push_back(generator.next());
        events += steps.back().events;
    }

    Figures figures;
    const std::vector<std::string> fresh{"D:\\"};
    std::vector<std::string> arguments = fresh;
    std::map<std::string, std::string> before = snapshot();
    for (std::size_t next = 0; next < steps.size();) {
        const std::size_t end = std::min(steps.size(), next + stepsPerRun);
        const std::vector<session::Step> piece(steps.begin() + long(next),
                                               steps.begin() + long(end));
        const long long clock = clockStart + 1000000LL * figures.runs++;
        std::string output;
        const int status = runDesk(arguments, piece, clock, output);
        std::size_t done = piece.size();
        if (status == 0 && fs::exists(root_ / "DESK" / "APPBATCH.BAT")) {
            ++figures.launches;
            // Line 7 starts the wrapper again: "TOVAN.BAT V N 2 D:\".
            const std::vector<std::string> batch =
                linesOf(readWholeFile(root_ / "DESK" / "APPBATCH.BAT"));
            ASSERT_FALSE(batch.empty());
            std::istringstream words(batch.back());
            std::string word;
            words >> word;
            ASSERT_EQ(word, "TOVAN.BAT") << batch.back();
            arguments.clear();
            while (words >> word)
                arguments.push_back(word);
            ASSERT_EQ(arguments.size(), 4u) << batch.back();
            // The launch time tells which step was running.
            const std::vector<std::string> log = linesOf(readWholeFile(root_ / "DESK" / "LOG.TMP"));
            if (log.size() >= 2) {
                const double seconds = static_cast<double>(std::atoll(log[1].c_str()) - clock);
                const long step = std::lround(seconds * 18.2065 / session::stepTicks) - 1;
                done =
                    static_cast<std::size_t>(std::clamp<long>(step, 0, long(piece.size()) - 1)) + 1;
            }
        } else {
            ASSERT_EQ(status, 2) << "run " << figures.runs << " ended early:\n"
                                 << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
            arguments = fresh;
        }
        for (std::size_t i = 0; i < done; ++i) {
            figures.events += piece[i].events;
            figures.dialogs += piece[i].dialogs;
        }
        figures.steps += static_cast<long>(done);
        next += done;
        const std::map<std::string, std::string> after = snapshot();
        for (const auto& [name, content] : after) {
            auto old = before.find(name);
            if (old == before.end() || old->second != content) ++figures.filesWritten;
        }
        before = after;
    }

    // Every page file reads back whole: its two head lines and 13 per button.
    const std::set<std::string> reachable = reachablePages();
    std::vector<std::string> unreferenced;
    int pageFiles = 0;
    Dos::configureDrives("D=" + (root_ / "DESK").string());
    for (const auto& entry : fs::directory_iterator(root_ / "DESK")) {
        const std::string name = entry.path().filename().string();
        if (!PageFile::isPageFileName(name)) continue;
        ++pageFiles;
        const std::string bytes = readWholeFile(entry.path());
        PageFile page;
        const int read = page.read(testDeskState().desk, "D:\\" + name);
        if (!bytes.empty()) {
            EXPECT_EQ(read, 1) << name;
            EXPECT_EQ(linesOf(bytes).size(), 2u + 13u * static_cast<unsigned>(page.lastIndex() + 1))
                << name;
        }
        if (!reachable.count(upper(name))) unreferenced.push_back(name);
    }
    Dos::configureDrives("");
    EXPECT_TRUE(unreferenced.empty()) << "page files no page button names: " << unreferenced.size()
                                      << ", first " << unreferenced.front();
    EXPECT_EQ(linesOf(readWholeFile(root_ / "DESK" / "TB.GNF")).size(), 20u);

    char text[400];
    std::snprintf(text, sizeof text,
                  "Random session (seed %u): %ld events in %ld steps, %ld dialogs opened, "
                  "%ld desk runs, %ld launches, %ld files written, %d page files at the end\n",
                  seed, figures.events, figures.steps, figures.dialogs, figures.runs,
                  figures.launches, figures.filesWritten, pageFiles);
    std::fputs(text, stdout);
    std::ofstream(fs::path(TOVANDEL_BIN_DIR) / ".." / "random-session.txt") << text;
}

} // namespace
