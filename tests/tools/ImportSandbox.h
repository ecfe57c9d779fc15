#pragma once
// A scratch machine for tovimport: drive D: is a fresh folder holding the
// desk (D:\DESK), the applications' data folder with its desktop entries and
// a hicolor icon theme, and a home of its own, so nothing of the real user's
// desktop comes in. tovimport runs as the user runs it, as a program.

#include <gtest/gtest.h>

#include "core/Desk.h"
#include "deskfile/PageFile.h"
#include "platform/dos/Dos.h"
#include "support/ScratchDrive.h"
#include "support/WholeFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

class ImportSandbox {
  public:
    // The desk the tests import into, whose pages they read and change as
    // the desk would: as its own.
    static inline const Desk desk{"D:\\DESK\\"};

    ImportSandbox() {
        for (const char* d : {"DESK", "data/applications", "home/.local/share/applications"})
            std::filesystem::create_directories(root / d);
    }

    void write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path p = root / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string read(const std::string& relative) const { return readWholeFile(root / relative); }
    // A picture made by ImageMagick, e.g. picture("x.png", "-size 32x32 xc:red").
    void picture(const std::string& relative, const std::string& how) const {
        std::filesystem::create_directories((root / relative).parent_path());
        const std::string c = "convert " + how + " '" + (root / relative).string() + "'";
        ASSERT_EQ(std::system(c.c_str()), 0) << c;
    }

    struct Result {
        int status = -1;
        std::string out;
    };
    // tovimport with the sandbox's environment and the given arguments.
    // wrapper: a program tovimport runs under ("timeout --foreground -s KILL 0.05").
    Result run(const std::string& arguments, const std::string& extraEnvironment = "",
               const std::string& wrapper = "") const {
        const std::string out = (root / "tovimport.out").string();
        const std::string command =
            "cd '" + root.string() + "' && env -i PATH=/usr/bin:/bin HOME='" +
            (root / "home").string() + "' XDG_DATA_HOME='" + (root / "home/.local/share").string() +
            "' XDG_DATA_DIRS='" + (root / "data").string() + "' XDG_CONFIG_HOME='" +
            (root / "home/.config").string() + "' " + drive.childEnvironment() +
            " LANGUAGE=de LANG=C.UTF-8 " + extraEnvironment + " " + wrapper +
            " '" TOVANDEL_BIN_DIR "/tovimport' " + arguments + " > '" + out + "' 2>&1";
        Result r;
        r.status = WEXITSTATUS(std::system(command.c_str()));
        r.out = read("tovimport.out");
        return r;
    }

    // The buttons of a page file (a DOS path).
    static std::vector<ButtonEntry> page(const std::string& file) {
        PageFile p;
        EXPECT_TRUE(p.read(desk, file));
        return std::vector<ButtonEntry>(p.entries().begin(),
                                        p.entries().begin() + (p.lastIndex() + 1));
    }
    static std::vector<std::string> titles(const std::vector<ButtonEntry>& buttons) {
        std::vector<std::string> out;
        for (const ButtonEntry& b : buttons)
            out.push_back(b.title);
        return out;
    }
    // Every file of the desk with its bytes and time, to tell whether a run changed any.
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>>
    deskFiles() const {
        std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> out;
        for (const auto& e : std::filesystem::directory_iterator(root / "DESK"))
            out[e.path().filename().string()] = {read("DESK/" + e.path().filename().string()),
                                                 std::filesystem::last_write_time(e.path())};
        return out;
    }
    // The colour numbers of an icon file (515 bytes), [x][y].
    std::vector<std::vector<int>> icon(const std::string& relative) const {
        const std::string b = read(relative);
        std::vector<std::vector<int>> out(32, std::vector<int>(32, -1));
        if (b.size() != 515) return out;
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y) {
                const unsigned char byte = static_cast<unsigned char>(b[3 + 16 * x + y / 2]);
                out[x][y] = y % 2 == 0 ? byte >> 4 : byte & 15;
            }
        return out;
    }

    ScratchDrive drive;
    const std::filesystem::path root = drive.root();
};
