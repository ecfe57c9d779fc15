#include "tools/icnconv/IconConverter.h"

#include <array>

#include "iconfile/IconFile.h"
#include "platform/dos/Dos.h"
#include "platform/dos/PathKinds.h"
#include "tools/options/TerminalText.h"

int IconConverter::recolour(int colour) {
    static constexpr std::array<int, 16> map = {0, 4,  2,  6,  1, 5,  3,  8,
                                                7, 12, 10, 14, 9, 13, 11, 15};
    return map[colour & 15];
}

int IconConverter::directoryPrefix(const std::string& argument, std::string& prefix) {
    prefix = argument;
    if (!prefix.empty() && prefix.back() != '\\' && prefix.back() != '/') prefix += '\\';
    return prefix.size() <= directoryCapacity ? 1 : 0;
}

int IconConverter::convertFile(const std::string& path) {
    IconHeader header;
    if (IconFile::readLayout(path, pixels_, header) != Loaded) return 0;
    // Our record holds exactly one full picture: a partial one would be
    // written out with the previous file's colours in the cells it lacks.
    if (header.lastColumn != 31 || header.lastRow != 31 ||
        header.version == IconFile::currentVersion)
        return 0;
    for (auto& column : pixels_)
        for (auto& cell : column)
            cell = static_cast<std::int16_t>(recolour(cell));
    return rewrite(path);
}

// A converted icon keeps its 515 bytes, so it is overwritten where it lies:
// that needs no new room on the disk, so a full disk cannot cut it short,
// and there is no scratch file to create, look up and rename among
// thousands of icons, each of which costs a search of the whole directory.
int IconConverter::rewrite(const std::string& path) const {
    DosFile* file = Dos::open(path, "r+b");
    if (!file) return 0;
    const IconBytes bytes = IconFile::encode(pixels_, IconFile::currentVersion);
    const bool written = Dos::write(bytes.data(), bytes.size(), file) == bytes.size();
    const bool closed = Dos::close(file);
    return written && closed ? 1 : 0;
}

// The directory's NUL device opens only where the directory exists.
bool IconConverter::directoryExists(const std::string& prefix) {
    DosFile* probe = Dos::open(prefix + "NUL", "rt");
    if (!probe) return false;
    Dos::closeAfterReading(probe);
    return true;
}

int IconConverter::run(const std::string& argument, std::FILE* out) {
    // A host path is taken as the host path it is, by its DOS name on the
    // drive that holds it (short names for long or lower-case names).
    const std::string directory =
        PathKinds::isHostPath(argument) ? PathKinds::dosForm(argument) : argument;
    if (directory.empty()) {
        std::fprintf(stderr, "icnconv: no drive of the drive table holds %s\n", argument.c_str());
        return 1;
    }
    std::string prefix;
    if (!directoryPrefix(directory, prefix)) {
        std::fprintf(out,
                     "icnconv: the directory name is too long (at most %zu characters "
                     "with its final backslash).\n",
                     directoryCapacity);
        return 1;
    }
    // A directory that is not there is said so, not taken for one without icons.
    if (!prefix.empty() && !directoryExists(prefix)) {
        std::fprintf(stderr, "icnconv: cannot find the directory %s\n", argument.c_str());
        return 1;
    }
    DosFind find;
    bool found = Dos::findFirst(prefix + "*.ICN", AttrReadOnly | AttrArchive, find);
    for (; found; found = Dos::findNext(find)) {
        path_ = prefix + find.name;
        if (path_.size() > pathCapacity) continue;
        if (convertFile(path_)) {
            ++converted_;
            std::fprintf(out, "%s converted\n", TerminalText::of(find.name).c_str());
        }
    }
    std::fprintf(out, "\n%d file(s) color-converted.\n", converted_);
    return 0;
}
