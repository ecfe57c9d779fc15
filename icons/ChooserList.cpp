#include "icons/ChooserList.h"

#include "core/Capacity.h"
#include "iconfile/PictureIcon.h"
#include "icons/ChooserListing.h"
#include "platform/dos/Dos.h"

namespace {
// Bits 6 and 7 of the equipment word: the number of diskette drives less one.
constexpr std::uint16_t secondDiskette = 0xC0;
constexpr int firstFixedDrive = 2; // C:

std::string driveName(int drive) {
    return std::string(1, static_cast<char>('A' + drive)) + ":";
}
} // namespace

ChooserList::ChooserList(const Extensions& extensions, bool programs) : programs_(programs) {
    for (std::size_t i = 0; i < extensions.size(); ++i)
        extensions_[i] = clipText(extensions[i], extensionCapacity);
}

bool ChooserList::isDrive(const std::string& entry) {
    return !entry.empty() && entry.back() == ':';
}

bool ChooserList::isDirectory(const std::string& entry) {
    return !entry.empty() && entry.back() == '\\';
}

// The listing part of the last list built is kept (ChooserListing), not
// for programs: a file made runnable changes no directory.
void ChooserList::build() {
    entries_.clear();
    addDrives();
    std::string stamp;
    const bool stamped = !programs_ && Dos::directoryStamp("", stamp);
    ChooserListing& last = ChooserListing::installed();
    if (stamped && last.stamp == stamp && last.extensions == extensions_ &&
        last.programs == programs_) {
        for (const std::string& entry : last.entries)
            add(entry);
        return;
    }
    const std::size_t drives = entries_.size();
    addListing();
    last.stamp = stamped ? stamp : std::string();
    last.extensions = extensions_;
    last.programs = programs_;
    last.entries.assign(entries_.begin() + static_cast<long>(drives), entries_.end());
}

void ChooserList::add(const std::string& entry) {
    if (entries_.size() < capacity) entries_.push_back(entry);
}

// A: is always there; the fixed drives are asked of the file-name parser only,
// so that no medium is touched.
void ChooserList::addDrives() {
    add(driveName(0));
    if (Dos::equipmentWord() & secondDiskette) add(driveName(1));
    const int drives = Dos::setDrive(Dos::currentDrive());
    for (int d = firstFixedDrive; d < drives; ++d)
        if (Dos::parseFileNameDrive(driveName(d) + "DUMMY")) add(driveName(d));
}

// One reading of the directory gives both parts of the list: first the
// subdirectories, then the wanted files. Only plain directories are offered:
// one with any other attribute bit is not; "." is left out.
void ChooserList::addListing() {
    std::vector<std::string> files;
    DosFind find;
    // Names and types are all a list of icons needs; programs are told by
    // their permission bits, which only the full search reads.
    bool more = programs_ ? Dos::findFirst("*.*", AttrDirectory, find)
                          : Dos::findFirstName("*.*", AttrDirectory, find);
    for (; more; more = Dos::findNext(find)) {
        if (find.attribute & AttrDirectory) {
            if (find.attribute == AttrDirectory && find.name != ".") add(find.name + "\\");
        } else if (wanted(find.name) || (programs_ && find.executable)) {
            files.push_back(find.name);
        }
    }
    for (const std::string& file : files)
        add(file);
}

// The extension with its dot, as the system spells the name; a name without
// a dot has none and matches nothing, not even ":".
bool ChooserList::wanted(const std::string& fileName) const {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string extension = fileName.substr(dot);
    for (const std::string& e : extensions_)
        if (extension == e || (e == pictures && PictureIcon::isPictureName(fileName))) return true;
    return false;
}
