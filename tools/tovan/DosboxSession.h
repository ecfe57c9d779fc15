#pragma once
// What DOSBox must do to run one DOS program the way our DOS layer sees the
// machine: the drive table mounted as DOSBox drives, the current drive and
// directory made current, then the program with its arguments. Planning
// touches nothing but the host file system's directory tests, so every case
// can be checked without DOSBox.
//
// Directories and the program are named by the DOS layer's names, which are
// the short names DOSBox makes for long or lower-case host names. A
// current directory or a program directory that lies below no drive's root
// is mounted by itself on a spare drive letter (Y: downwards; Z: is
// DOSBox's own).

#include <array>
#include <string>
#include <vector>

class DosboxSession {
  public:
    static constexpr int driveCount = 26;
    using DriveRoots = std::array<std::string, driveCount>;

    // roots: host directory of each drive (0 = A), empty when unmapped.
    // currentDrive and currentHostDirectory: where the program is to start.
    // programHostPath: the .COM or .EXE file; arguments: its command tail.
    // False, with error() saying why, when the program cannot be run.
    bool plan(const DriveRoots& roots, int currentDrive, const std::string& currentHostDirectory,
              const std::string& programHostPath, const std::string& arguments);

    // The DOSBox commands in order: mounts, drive, cd, the program.
    const std::vector<std::string>& commands() const { return commands_; }
    const std::string& error() const { return error_; }
    // A configuration file for DOSBox whose start-up runs the commands and
    // then closes DOSBox; the extra lines (a program's own start-up
    // commands) run just before the program.
    std::string configText(const std::vector<std::string>& beforeProgram = {}) const;

  private:
    struct Place {
        int drive = -1;
        std::string directory; // DOS form below the drive's root: "\" or "\A\B"
    };

    bool reach(const std::string& hostDirectory, int preferredDrive, Place& place);
    bool mount(int drive, const std::string& hostDirectory);
    int spareDrive() const;

    DriveRoots mounted_{};
    std::vector<std::string> commands_;
    std::string error_;
};
