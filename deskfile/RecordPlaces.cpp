#include "deskfile/RecordPlaces.h"

#include "core/Capacity.h"
#include "deskfile/PageFile.h"
#include "platform/dos/Dos.h"
#include "platform/dos/PathKinds.h"

#include <filesystem>

namespace {

bool isOldHostForm(const std::string& text) {
    return PathKinds::isHostPath(text) || PathKinds::isHostAndDosName(text);
}

enum class Field { Directory, Command, File };

// An old place in its DOS form (a directory with its final backslash); as
// it was when no drive holds it or the DOS form does not fit the field.
void renew(std::string& field, std::size_t capacity, Field kind) {
    // Old host forms all begin with '/' or '~': most fields are settled by
    // their first character, without a copy (Find settles every button).
    if (field.empty() || (field[0] != '/' && field[0] != '~') ||
        !isOldHostForm(field.substr(0, field.find(' '))))
        return;
    std::string renewed = kind == Field::Command ? RecordPlaces::typedCommand(field)
                                                 : RecordPlaces::typedPlace(field);
    if (kind == Field::Directory && !renewed.empty() && renewed.back() != '\\') renewed += '\\';
    if (!renewed.empty() && renewed.size() <= capacity) field = renewed;
}

std::string lastName(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A page button's page file. A name an earlier version wrote with the
// desk's host path names this desk's own file of that name when it has one,
// even when the host path still leads to a file: the desk may be a copy,
// whose pages are its own and not the original's. A name by a drive the
// desk no longer has is the desk's own file of that name, as PageFile
// finds it.
void renewPage(const Desk& desk, std::string& path) {
    if (desk.dir.empty() || !PageFile::isPageFileName(path)) return;
    const std::string own = desk.file(lastName(path));
    if (own == path || own.size() > Capacity::path) return;
    if (isOldHostForm(path)) {
        if (Dos::exists(own)) path = own;
        return;
    }
    path = PageFile::locate(desk, path);
}

} // namespace

void RecordPlaces::settle(const Desk& desk, ButtonEntry& entry) {
    if (entry.isPage == 1) {
        renewPage(desk, entry.path);
    } else {
        renew(entry.path, Capacity::path, Field::Directory);
        renew(entry.program, Capacity::program, Field::Command);
    }
    renew(entry.icon, Capacity::icon, Field::File);
}

std::string RecordPlaces::typedPlace(const std::string& text) {
    return PathKinds::dosForm(text);
}

std::string RecordPlaces::typedCommand(const std::string& text) {
    std::error_code ec;
    if (PathKinds::isHostPath(text) && std::filesystem::exists(text, ec))
        return PathKinds::dosForm(text);
    const std::size_t blank = text.find(' ');
    const std::string first = text.substr(0, blank);
    if (!PathKinds::isHostPath(first) && !PathKinds::isHostAndDosName(first)) return text;
    const std::string program = PathKinds::dosForm(first);
    if (program.empty()) return {};
    return blank == std::string::npos ? program : program + text.substr(blank);
}
