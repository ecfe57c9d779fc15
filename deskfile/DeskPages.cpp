#include "deskfile/DeskPages.h"

#include "deskfile/PageFile.h"
#include "platform/dos/Dos.h"

namespace {

bool isRelative(const std::string& path) {
    if (path.size() >= 2 && path[1] == ':') return false;
    return path.empty() || (path[0] != '\\' && path[0] != '/');
}

std::string hostDirectoryOf(const std::string& hostPath) {
    const std::size_t cut = hostPath.find_last_of('/');
    if (cut == std::string::npos) return {};
    return cut == 0 ? "/" : hostPath.substr(0, cut);
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string DeskPages::pagePath(const Desk& desk, const std::string& path) {
    return isRelative(path) ? desk.file(path) : path;
}

// Both names go through the DOS layer, so '..', case and short names are
// settled before they are compared, and symbolic links are followed: a page
// file that is a link to a file elsewhere is not the desk's to write.
bool DeskPages::isOwnPageFile(const Desk& desk, const std::string& path) {
    const std::string full = pagePath(desk, path);
    if (!PageFile::isPageFileName(full)) return false;
    const std::string& dir = desk.dir;
    const std::string deskHost = withoutTrailingSlash(Dos::finalHostPath(dir.empty() ? "." : dir));
    const std::string pageHost = Dos::finalHostPath(full);
    if (deskHost.empty() || pageHost.empty()) return false;
    return hostDirectoryOf(pageHost) == deskHost;
}
