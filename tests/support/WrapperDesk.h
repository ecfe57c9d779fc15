#pragma once
// A desk run as the user runs it: the built wrapper tovan starts the desk on
// D:\DESK of a scratch folder (drive D:), the scripted host plays the
// folder's script.txt, and programs the desk launches run in the folder's
// own directories and may hand the next desk its script.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchDrive.h"
#include "support/WholeFile.h"

class WrapperDesk {
  public:
    WrapperDesk() : drive_(ScratchDrive::ForChildren{}), root_(drive_.root()) {
        drive_.makeDir("DESK");
        drive_.makeDir("WORK");
    }

    const std::filesystem::path& root() const { return root_; }
    std::string at() const { return root_.string() + "/"; }
    // The words of a shell command that make the folder drive D: of the
    // wrapper it starts.
    std::string drives() const { return drive_.childEnvironment(); }

    // Writes a file with DOS line ends.
    static void writeDos(const std::filesystem::path& p, const std::string& lines) {
        std::string out;
        for (char c : lines) {
            if (c == '\n') out += '\r';
            out += c;
        }
        std::ofstream(p, std::ios::binary) << out;
    }
    // One button entry in the page-file layout.
    static std::string entry(int x, int y, const std::string& title, const std::string& path,
                             const std::string& program, const std::string& key, int isPage,
                             int wait, const std::string& password = "") {
        std::ostringstream s;
        s << x << "\n"
          << y << "\n"
          << title << "\n"
          << path << "\n"
          << program << "\n"
          << "D:\\NONE.ICN\n"
          << password << "\n"
          << key << "\n"
          << isPage << "\n"
          << wait << "\n0\n0\n\n";
        return s.str();
    }

    // A shell script in WORK, for programs longer than a button's command.
    void program(const std::string& name, const std::string& text) const {
        std::ofstream(root_ / "WORK" / name) << text << "\n";
    }

    // Runs the wrapper on the desk; two Enters on its input. Its status; a
    // run that has not ended after two minutes is stopped.
    int run() const {
        const std::string cmd = "cd '" + root_.string() + "' && printf '\\n\\n' | env " + drives() +
                                " TOVANDEL_SCRIPT='" + (root_ / "script.txt").string() +
                                "' TOVANDEL_CLOCK=1000000000 timeout 120 '" TOVANDEL_BIN_DIR
                                "/tovan' 'D:\\DESK' > '" +
                                (root_ / "out.txt").string() + "' 2>&1";
        return std::system(cmd.c_str());
    }
    std::string output() const { return readWholeFile(root_ / "out.txt"); }

  private:
    ScratchDrive drive_;
    std::filesystem::path root_;
};
