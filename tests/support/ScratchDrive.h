#pragma once
// A fresh scratch folder mapped as a DOS drive (D: unless told otherwise,
// with C: the host root), for as long as the object lives: then the default
// drive table comes back and the folder is removed. No critical-error handler
// is installed meanwhile. As a member of a test or a base of its fixture.
//
// For the programs a test starts (the wrapper, the desk, the tools) the
// same folder is their drive: made ForChildren, it leaves the test's own DOS
// layer as it is, and childEnvironment() gives the words of a shell command
// that map the drive for the program started.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/Dos.h"
#include "support/ScratchFolder.h"
#include "support/WholeFile.h"

class ScratchDrive {
  public:
    // `moreDrives`: further entries of the drive table, such as "E=/opt".
    explicit ScratchDrive(char letter = 'D', const std::string& moreDrives = "")
        : root_(makeScratchFolder()), letter_(letter), moreDrives_(moreDrives) {
        Dos::configureDrives(driveTable());
        Dos::setCriticalErrorHandler(nullptr);
    }
    struct ForChildren {};
    explicit ScratchDrive(ForChildren, char letter = 'D', const std::string& moreDrives = "")
        : root_(makeScratchFolder()), letter_(letter), moreDrives_(moreDrives), own_(false) {}
    ~ScratchDrive() {
        if (own_) {
            Dos::setCriticalErrorHandler(nullptr);
            Dos::configureDrives("");
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchDrive(const ScratchDrive&) = delete;
    ScratchDrive& operator=(const ScratchDrive&) = delete;

    // The drive table that maps the drive: "C=/;D=/tmp/TV1A2B3C", with the
    // further entries after it.
    std::string driveTable() const {
        return "C=/;" + std::string(1, letter_) + "=" + root_.string() +
               (moreDrives_.empty() ? "" : ";" + moreDrives_);
    }
    // The words of a shell command that give the program it starts the
    // drive: "TOVANDEL_DRIVES='C=/;D=/tmp/TV1A2B3C'".
    std::string childEnvironment() const { return "TOVANDEL_DRIVES='" + driveTable() + "'"; }

    // The drive's number (0 = A) and letter.
    int drive() const { return letter_ - 'A'; }
    const std::filesystem::path& root() const { return root_; }
    // The host path of a file or folder on the drive ("" for its root).
    std::filesystem::path host(const std::string& relative = "") const {
        return relative.empty() ? root_ : root_ / relative;
    }
    // Its DOS path: "D:\NAME" ("D:\" for the root); '/' in `relative` may
    // stand for '\'.
    std::string dos(const std::string& relative = "") const {
        std::string path = std::string(1, letter_) + ":\\" + relative;
        for (char& c : path)
            if (c == '/') c = '\\';
        return path;
    }

    void makeDir(const std::string& relative) const {
        std::filesystem::create_directories(host(relative));
    }
    void put(const std::string& relative, const std::string& content = "") const {
        std::ofstream(host(relative), std::ios::binary | std::ios::trunc) << content;
    }
    void put(const std::string& relative, const std::vector<std::uint8_t>& content) const {
        std::ofstream out(host(relative), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
    }
    // Raw bytes as they lie on the disk.
    std::string bytes(const std::string& relative) const { return readWholeFile(host(relative)); }
    std::vector<std::uint8_t> fileBytes(const std::string& relative) const {
        return readFileBytes(host(relative));
    }
    bool exists(const std::string& relative) const {
        return std::filesystem::exists(host(relative));
    }

  private:
    std::filesystem::path root_;
    char letter_;
    std::string moreDrives_;
    bool own_ = true; // the test's DOS layer maps the drive
};
