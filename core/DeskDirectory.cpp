/*
 * Turns the desk argument, or the user's own desk when it is empty, into a checked DOS directory.
 * A host path first gets a drive, whose table is put in force here and in the environment; any
 * other path is made absolute. Both ways then meet the same existence and length checks, and the
 * caller's desk is assigned only once these pass.
 */
#include "core/DeskDirectory.h"

#include "core/CommandLine.h"
#include "platform/dos/DirectoryDrive.h"
#include "platform/dos/Dos.h"
#include "platform/dos/PathKinds.h"
#include "platform/os/HostProcess.h"

#include <cstdlib>

std::string DeskDirectory::usersOwn() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset here.
    return data && *data ? std::string(data) + "/tovandel"
                         : std::string(home ? home : "") + "/.local/share/tovandel";
}

bool DeskDirectory::settle(const std::string& argument, const std::string& startDirectory,
                           Desk& desk, std::string& problem) {
    const std::string given = argument.empty() ? usersOwn() : argument;
    std::string dir;
    if (PathKinds::isHostArgument(given)) {
        const char* setting = std::getenv("TOVANDEL_DRIVES");
        DirectoryDrive drive;
        if (!drive.settle(given, startDirectory, setting ? setting : "")) {
            problem = "cannot find the desk directory " + drive.directory() + ": " + drive.reason();
            return false;
        }
        Dos::configureDrives(drive.table());
        if (!HostProcess::setEnvironment("TOVANDEL_DRIVES", drive.table())) {
            problem = "cannot set the drive table";
            return false;
        }
        dir = drive.root();
    } else {
        dir = CommandLine::withBackslash(CommandLine::absolute(given));
    }
    if (dir.size() < 2 || !CommandLine::directoryExists(dir)) {
        problem = "cannot find the desk directory " + given;
        return false;
    }
    // The size includes the final backslash; a name of exactly the longest length still passes.
    if (dir.size() > longest) {
        problem = "the desk directory's name " + dir + " is too long for the desk's page files (" +
                  std::to_string(dir.size()) + " characters; at most " + std::to_string(longest) +
                  " with its final backslash)";
        return false;
    }
    desk = Desk{dir};
    return true;
}
