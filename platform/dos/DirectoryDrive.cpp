/*
 * Turns a host directory into a drive letter and a drive table text that includes it. settle
 * checks the path, picks the letter against the configured table, then writes the new table. The
 * accessors report what settle stored.
 */
#include "platform/dos/DirectoryDrive.h"

#include "platform/dos/DriveTable.h"
#include "platform/dos/PathKinds.h"

#include <vector>

namespace {
constexpr int firstLetter = 'D' - 'A';
} // namespace

DirectoryDrive::DirectoryDrive() : files_(&host_) {}

bool DirectoryDrive::settle(const std::string& argument, const std::string& startDirectory,
                            const std::string& driveSetting) {
    reason_.clear();
    directory_ = PathKinds::absoluteHost(argument, startDirectory);
    FileSystem& files = *files_;
    const PathKind kind = files.kind(directory_);
    // An entry that could not be looked at gets the same reason as a missing one.
    if (kind == PathKind::Missing || kind == PathKind::Unknown) {
        reason_ = "no such directory";
        return false;
    }
    if (kind != PathKind::Directory) {
        reason_ = "not a directory";
        return false;
    }
    // The drive table separates its entries with semicolons.
    if (directory_.find(';') != std::string::npos) {
        reason_ = "a drive cannot hold a name with ';'";
        return false;
    }
    DriveTable drives;
    drives.configure(driveSetting, files);
    drive_ = -1;
    // Roots are compared with the resolved path, so a directory reached through a link can still
    // match its existing drive.
    const std::string real = files.realPath(directory_);
    for (int d = 0; d < DriveTable::driveCount && drive_ < 0; ++d)
        if (drives.mapped(d) && drives.root(d) == real) drive_ = d;
    // This search stops one short of the table's end, so the last letter is never handed out as a
    // free one.
    for (int d = firstLetter; d < DriveTable::driveCount - 1 && drive_ < 0; ++d)
        if (!drives.mapped(d)) drive_ = d;
    if (drive_ < 0) {
        reason_ = "no drive letter is free for it";
        return false;
    }
    table_.clear();
    for (int d = 0; d < DriveTable::driveCount; ++d) {
        // The chosen drive takes the absolute path, not the resolved one; unmapped drives are left
        // out.
        const std::string& root = d == drive_ ? directory_ : drives.root(d);
        if (root.empty()) continue;
        if (!table_.empty()) table_ += ';';
        table_ += std::string(1, static_cast<char>('A' + d)) + "=" + root;
    }
    return true;
}

std::string DirectoryDrive::root() const {
    return drive_ < 0 ? std::string() : std::string(1, static_cast<char>('A' + drive_)) + ":\\";
}
