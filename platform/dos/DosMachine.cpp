#include "platform/dos/DosMachine.h"

#include "platform/dos/DirectoryListing.h"
#include "platform/os/HostOs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

// The shared state file and every look at a directory go through the
// machine's FileSystem. What is HostOs's here is the process's own: the
// executable it runs and its working directory (which std::filesystem sets
// for the programs it starts).

namespace {

std::string statePath() {
    const char* path = std::getenv("TOVANDEL_DOS_STATE");
    return path ? path : "";
}

} // namespace

DosMachine::DosMachine() : files_(&host_) {
    const char* setting = std::getenv("TOVANDEL_DRIVES");
    drives_.configure(setting ? setting : "", *files_);
    // The program finds its own files (the wrapper, the toolbar pictures)
    // through a drive, whatever the user's table holds.
    const std::string program = programDirectory();
    if (!program.empty()) drives_.reach(program, *files_);
    resetDirectories();
    std::string text;
    const std::string shared = statePath();
    stateFound_ = !shared.empty() && files_->readWhole(shared, text);
    if (!stateFound_ || !parseState(text)) startIn(HostOs::workingDirectory());
    followOnHost();
}

DosMachine::~DosMachine() {
    saveShared();
}

std::string DosMachine::programDirectory() {
    const std::string program = HostOs::executablePath();
    const std::size_t slash = program.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : program.substr(0, slash);
}

bool DosMachine::enterProgramDirectory() {
    const std::string program = programDirectory();
    std::vector<std::string> rest;
    if (program.empty() || drives_.driveOf(program, rest) < 0) return false;
    startIn(program);
    return true;
}

void DosMachine::selectDrive(int drive) {
    if (drive >= 0 && drive < DriveTable::driveCount) current_ = drive;
}

const std::vector<std::string>& DosMachine::directory(int drive) const {
    static const std::vector<std::string> none;
    if (drive < 0 || drive >= DriveTable::driveCount) return none;
    return directories_[static_cast<std::size_t>(drive)];
}

void DosMachine::setDirectory(int drive, const std::vector<std::string>& parts) {
    if (drive >= 0 && drive < DriveTable::driveCount)
        directories_[static_cast<std::size_t>(drive)] = parts;
}

void DosMachine::resetDirectories() {
    for (auto& dir : directories_)
        dir.clear();
    current_ = drives_.preferredDrive();
}

void DosMachine::startIn(const std::string& hostDir) {
    std::vector<std::string> rest;
    const int drive = hostDir.empty() ? -1 : drives_.driveOf(hostDir, rest);
    if (drive < 0) {
        // A drive that is there: an unmapped C: would fail the first look
        // at a file and leave its error pending for whatever comes next.
        current_ = drives_.preferredDrive();
        return;
    }
    current_ = drive;
    directories_[static_cast<std::size_t>(drive)] = rest;
}

void DosMachine::followOnHost() const {
    if (!drives_.mapped(current_)) return;
    const std::string host = DriveTable::join(drives_.root(current_), directory(current_));
    std::error_code ec;
    if (files_->kind(host) == PathKind::Directory) std::filesystem::current_path(host, ec);
}

std::string DosMachine::stateText() const {
    std::string text(1, static_cast<char>('A' + current_));
    text += '\n';
    for (int d = 0; d < DriveTable::driveCount; ++d) {
        if (!drives_.mapped(d)) continue;
        text += static_cast<char>('A' + d);
        text += ":/";
        for (std::size_t i = 0; i < directory(d).size(); ++i)
            text += (i ? "/" : "") + directory(d)[i];
        text += '\n';
    }
    for (const auto& [name, value] : notes_)
        text += "#" + name + " " + value + "\n";
    return text;
}

namespace {
bool noteName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}
} // namespace

std::string DosMachine::note(const std::string& name) const {
    const auto found = notes_.find(name);
    return found == notes_.end() ? std::string() : found->second;
}

// A value is one line: a line end in it would end the note early.
void DosMachine::setNote(const std::string& name, const std::string& value) {
    if (!noteName(name) || value.find_first_of("\r\n") != std::string::npos) return;
    if (value.empty())
        notes_.erase(name);
    else
        notes_[name] = value;
}

bool DosMachine::parseState(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line.size() != 1 || line[0] < 'A' || line[0] > 'Z') return false;
    const int drive = line[0] - 'A';
    std::array<std::vector<std::string>, DriveTable::driveCount> dirs{};
    std::map<std::string, std::string> notes;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            const std::size_t blank = line.find(' ');
            const std::string name = line.substr(1, blank == std::string::npos ? blank : blank - 1);
            if (!noteName(name) || blank == std::string::npos) return false;
            notes[name] = line.substr(blank + 1);
            continue;
        }
        if (line.size() < 3 || line[0] < 'A' || line[0] > 'Z' || line[1] != ':' || line[2] != '/')
            return false;
        const int d = line[0] - 'A';
        if (!drives_.mapped(d)) continue;
        // A directory removed since it was saved leaves its drive at the root.
        std::vector<std::string> parts = DriveTable::components(line.substr(2));
        if (files_->kind(DriveTable::join(drives_.root(d), parts)) == PathKind::Directory)
            dirs[static_cast<std::size_t>(d)] = parts;
    }
    current_ = drive;
    directories_ = dirs;
    notes_ = notes;
    return true;
}

void DosMachine::loadShared() {
    std::string text;
    const std::string shared = statePath();
    if (!shared.empty() && files_->readWhole(shared, text) && parseState(text)) followOnHost();
}

bool DosMachine::sharesState() const {
    return !statePath().empty();
}

void DosMachine::saveShared() const {
    const std::string shared = statePath();
    if (shared.empty()) return;
    const std::string text = stateText();
    // The state is saved at every change of directory and again at exit,
    // mostly unchanged. Emptying a file costs the file system a journal
    // wait of milliseconds on a busy disk, so an unchanged state is left
    // alone and a changed one is written over the old in place.
    std::string old;
    const bool hadOld = files_->readWhole(shared, old);
    if (hadOld && old == text) return;
    // A file that was there at the start and is gone now was removed by the
    // wrapper that made it, ended from outside as this program was: it is
    // not made again, to lie forgotten in the temporary directory.
    if (!hadOld && stateFound_) return;
    // The state is a convenience for the next program: one that cannot be
    // kept leaves that program to start where it is.
    static_cast<void>(
        files_->writeOver(shared, text, hadOld ? std::optional(old.size()) : std::nullopt));
    DirectoryListing::forgetHeld(); // the state file may be new
}
