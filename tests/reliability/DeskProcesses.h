#pragma once
// Real desk processes on one sandbox: the program and its pictures on C:,
// the configuration directory on D:, each desk driven by its own script of
// the scripted host. For tests of desks sharing a directory, being killed
// in the middle of saves, and running on disks that refuse writing.

#include <gtest/gtest.h>

#include "support/TestDesk.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/DeskConfig.h"
#include "deskfile/PageFile.h"
#include "platform/dos/Dos.h"
#include "support/ScratchFolder.h"
#include "support/WholeFile.h"

class DeskProcesses : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = makeScratchFolder();
        for (const char* dir : {"PROG", "DESK"})
            std::filesystem::create_directories(root_ / dir);
        namespace fs = std::filesystem;
        fs::copy_file(fs::path(TOVANDEL_BIN_DIR) / "tovandel", root_ / "PROG" / "tovandel");
        for (int i = 1; i <= 8; ++i) {
            const std::string name = "TB-" + std::to_string(i) + ".TBI";
            fs::copy_file(fs::path(TOVANDEL_BIN_DIR) / name, root_ / "PROG" / name);
        }
    }
    void TearDown() override {
        Dos::configureDrives("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // TB.GNF with STOP off (Esc on the desk does nothing, so a script may
    // press it to close whatever message box a change showed) and the given
    // page as the root page: the first button guarded by a password, so that
    // a click that was meant to move it only asks for the password.
    void makeDesk(const std::vector<std::string>& titles) const {
        Dos::configureDrives("D=" + (root_ / "DESK").string());
        DeskConfig config;
        config.setConfigurationOptions(0, 1, 0, 1, 1, 1, "Shared", "", "");
        ASSERT_EQ(config.write("D:\\TB.GNF"), 1);
        PageFile page;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const int n = static_cast<int>(i);
            page.last();
            EXPECT_TRUE(page.add(PageFile::gridX(n), PageFile::gridY(n), titles[i], "", "true", "",
                                 "GUARD", "", 0, 0, 0, 0));
        }
        ASSERT_EQ(page.write(testDeskState().desk, "D:\\PF-AA.AAA"), 1);
        Dos::configureDrives("");
    }

    void writeScript(const std::string& name, const std::string& text) const {
        std::ofstream(root_ / name, std::ios::trunc) << text;
    }

    // Starts a desk on the script; its process number. The desk directory
    // lies in the sandbox, or anywhere when its path is absolute. A launcher
    // (a command and its arguments) runs the desk when given.
    pid_t startDesk(const std::string& script, const std::string& output,
                    const std::string& deskDir = "DESK",
                    const std::vector<std::string>& launcher = {}) const {
        const std::string drives =
            "TOVANDEL_DRIVES=C=" + (root_ / "PROG").string() + ";D=" + (root_ / deskDir).string();
        const std::string scriptSetting = "TOVANDEL_SCRIPT=" + (root_ / script).string();
        const std::string program = (root_ / "PROG" / "tovandel").string();
        const std::string out = (root_ / output).string();
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(root_.c_str()) != 0) _exit(126);
            std::FILE* sink = std::fopen(out.c_str(), "w");
            if (sink) {
                dup2(fileno(sink), 1);
                dup2(fileno(sink), 2);
            }
            unsetenv("TOVANDEL_DOS_STATE");
            unsetenv("TOVANDEL_SCALE");
            putenv(const_cast<char*>(drives.c_str()));
            putenv(const_cast<char*>(scriptSetting.c_str()));
            putenv(const_cast<char*>("TOVANDEL_CLOCK=100000"));
            std::vector<std::string> words = launcher;
            words.push_back(program);
            words.push_back("D:\\");
            std::vector<char*> argv;
            for (std::string& word : words)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        return child;
    }
    // Waits for a desk; its exit status (128 + signal when killed).
    static int waitDesk(pid_t desk) {
        int status = 0;
        if (waitpid(desk, &status, 0) != desk) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string bytes(const std::string& relative) const { return readWholeFile(root_ / relative); }
    // The titles of a page file's buttons, or false when the file is not a
    // whole page file (missing, empty, or cut short).
    static bool wholePage(const std::string& bytes, std::vector<std::string>& titles) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) return false;
            lines.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        if (lines.size() < 2) return false;
        const int last = std::atoi(lines[1].c_str());
        if (last < 0 || lines.size() != 2u + 13u * static_cast<unsigned>(last + 1)) return false;
        titles.clear();
        for (int i = 0; i <= last; ++i)
            titles.push_back(lines[2 + 13 * i + 2]);
        return true;
    }

    std::filesystem::path root_;
};
