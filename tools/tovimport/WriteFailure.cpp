/*
 * Works out after a failed write what stood in its way, testing from the directory down to the
 * file itself; the first test that fits gives the reason, and a full disk is what remains.
 */
#include "tools/tovimport/WriteFailure.h"

#include "core/CommandLine.h"
#include "platform/dos/Dos.h"
#include "platform/os/HostFiles.h"

std::string WriteFailure::reasonFor(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    const std::string dir = cut == std::string::npos ? "" : path.substr(0, cut + 1);
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (!dir.empty() && !CommandLine::directoryExists(dir)) return "no such directory";
    // A write never goes through a link in the file's place.
    if (HostFiles::isLink(Dos::hostPath(path))) return "a symbolic link: not written through";
    const bool exists = Dos::exists(path);
    if (!exists && !Dos::validNewName(name))
        return "not a DOS file name (at most eight characters, a point and three)";
    if (!Dos::canCreateIn(dir)) return "the directory may not be written to";
    // The read-only attribute refuses a replacement whoever runs the import.
    DosFind find;
    if (exists && Dos::findFirst(path, AttrReadOnly | AttrArchive, find) &&
        (find.attribute & AttrReadOnly) != 0)
        return "the file is read-only";
    return "the disk took no more (full?)";
}
