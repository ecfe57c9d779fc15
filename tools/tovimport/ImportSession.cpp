/*
 * Gives the steps of one import run a shared view of the desk: each page file is loaded once and
 * then changed in memory, and desk files are looked up in the listing, not on disk.
 */
#include "tools/tovimport/ImportSession.h"

#include "platform/dos/Dos.h"
#include "platform/dos/ShortNames.h"

// desk is built from the member deskDir, since directory has been moved from by then; deskDir must
// stay declared before desk.
ImportSession::ImportSession(std::string directory, std::FILE* output, bool verboseReport)
    : deskDir(std::move(directory)), desk{deskDir}, out(output), verbose(verboseReport) {}

bool ImportSession::samePath(const std::string& a, const std::string& b) {
    return ShortNames::sameIgnoringCase(a, b);
}

int ImportSession::pageButtonIndex(const PageFile& page, const std::string& file) {
    for (int i = 0; i <= page.lastIndex(); ++i)
        if (page.entries()[i].isPage && samePath(page.entries()[i].path, file)) return i;
    return -1;
}

bool ImportSession::exists(const std::string& path) const {
    const std::string name = folder.nameIn(path);
    // An empty name means a path outside the listing, so DOS is asked.
    return name.empty() ? Dos::exists(path) : folder.has(name);
}

PageFile& ImportSession::page(const std::string& file) {
    // Keyed by the exact spelling, unlike samePath.
    auto& slot = pages[file];
    if (!slot) {
        slot = std::make_unique<PageFile>();
        const std::string name = folder.nameIn(file);
        // A page that is there but cannot be read is never written over
        // (PageFile::write refuses it, and the run says so).
        if (!name.empty() ? folder.has(name) : Dos::exists(file))
            (void)slot->read(desk, name.empty() ? file : folder.pathOf(name));
    }
    return *slot;
}

void ImportSession::say(const char* verb, const std::string& what) {
    if (verbose) std::fprintf(out, "  %s: %s\n", verb, what.c_str());
}

void ImportSession::skip(const std::string& what, const std::string& reason) {
    // Counted even when the report is not verbose.
    ++counts.skipped;
    if (verbose) std::fprintf(out, "  skipped: %s: %s\n", what.c_str(), reason.c_str());
}
