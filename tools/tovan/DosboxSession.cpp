#include "tools/tovan/DosboxSession.h"

#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DriveTable.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int firstSpare = 'Y' - 'A';

std::string letter(int drive) {
    return std::string(1, static_cast<char>('A' + drive)) + ":";
}

// The parts of path below root, when root is a prefix of it.
bool below(const std::string& root, const std::string& path, std::vector<std::string>& rest) {
    const std::vector<std::string> r = DriveTable::components(root);
    const std::vector<std::string> p = DriveTable::components(path);
    if (r.size() > p.size() || !std::equal(r.begin(), r.end(), p.begin())) return false;
    rest.assign(p.begin() + static_cast<long>(r.size()), p.end());
    return true;
}

bool isDirectory(const std::string& hostPath) {
    std::error_code ec;
    return fs::is_directory(hostPath, ec);
}

} // namespace

bool DosboxSession::plan(const DriveRoots& roots, int currentDrive,
                         const std::string& currentHostDirectory,
                         const std::string& programHostPath, const std::string& arguments) {
    mounted_ = {};
    commands_.clear();
    error_.clear();
    // A drive whose directory is missing is a drive without a diskette:
    // DOSBox would refuse to mount it.
    for (int d = 0; d < driveCount; ++d)
        if (!roots[d].empty() && isDirectory(roots[d]) && !mount(d, roots[d])) return false;

    const fs::path program(programHostPath);
    const std::string name = DirectoryListing::dosName(program.parent_path().string(),
                                                       program.filename().string());
    Place start, home;
    if (!reach(currentHostDirectory, currentDrive, start)) return false;
    if (!reach(program.parent_path().string(), start.drive, home)) return false;

    commands_.push_back(letter(start.drive));
    commands_.push_back("cd " + start.directory);
    std::string run = letter(home.drive) + home.directory;
    if (run.back() != '\\') run += '\\';
    run += name;
    if (!arguments.empty()) run += " " + arguments;
    commands_.push_back(run);
    return true;
}

// Where DOSBox finds a host directory: on the preferred drive when it lies
// below that drive's root, else on any drive it lies below, else on a
// spare drive of its own.
bool DosboxSession::reach(const std::string& hostDirectory, int preferredDrive, Place& place) {
    std::vector<int> order;
    if (preferredDrive >= 0 && preferredDrive < driveCount) order.push_back(preferredDrive);
    for (int d = 0; d < driveCount; ++d)
        if (d != preferredDrive) order.push_back(d);
    for (int d : order) {
        std::vector<std::string> rest;
        if (mounted_[d].empty() || !below(mounted_[d], hostDirectory, rest)) continue;
        place.directory = DirectoryListing::dosDirectory(mounted_[d], rest);
        place.drive = d;
        return true;
    }
    const int spare = spareDrive();
    if (spare < 0) {
        error_ = "no drive letter is free for " + hostDirectory;
        return false;
    }
    if (!mount(spare, hostDirectory)) return false;
    place.drive = spare;
    place.directory = "\\";
    return true;
}

bool DosboxSession::mount(int drive, const std::string& hostDirectory) {
    // DOSBox reads the directory between double quotes: one inside cannot be passed.
    if (hostDirectory.find('"') != std::string::npos) {
        error_ = "DOSBox cannot mount " + hostDirectory;
        return false;
    }
    mounted_[drive] = hostDirectory;
    commands_.push_back("mount " + letter(drive).substr(0, 1) + " \"" + hostDirectory + "\"");
    return true;
}

int DosboxSession::spareDrive() const {
    for (int d = firstSpare; d >= 'C' - 'A'; --d)
        if (mounted_[d].empty()) return d;
    return -1;
}

std::string DosboxSession::configText(const std::vector<std::string>& beforeProgram) const {
    std::string text = "[sdl]\nfullscreen=false\n\n[autoexec]\n";
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (i + 1 == commands_.size())
            for (const std::string& line : beforeProgram)
                text += line + "\n";
        text += commands_[i] + "\n";
    }
    // DOSBox closes when the program ends. (Its -exit option can leave it
    // waiting after a program has run.)
    return text + "exit\n";
}
