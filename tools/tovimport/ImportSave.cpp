#include "tools/tovimport/ImportSave.h"

#include "iconfile/IconFile.h"
#include "tools/tovimport/GenericIcons.h"
#include "tools/tovimport/WriteFailure.h"

#include <algorithm>
#include <cstdio>

namespace {

// The icons the import's buttons show when they have none of their own.
const struct GenericIcon {
    const char* name;
    IconPixels (*picture)();
} genericIcons[] = {{GenericIcons::application, GenericIcons::applicationPicture},
                    {GenericIcons::dosProgram, GenericIcons::dosPicture},
                    {GenericIcons::page, GenericIcons::pagePicture}};

} // namespace

// New pages first, each before the page that shows it (the reverse of the
// order they were made in), then the changed pages that were there.
bool ImportSave::writePages() {
    bool ok = true;
    auto write = [&](const std::string& file) {
        if (!session_.dirty[file] || std::find(session_.dropped.begin(), session_.dropped.end(),
                                               file) != session_.dropped.end())
            return;
        session_.dirty[file] = false;
        const std::string name = session_.folder.nameIn(file);
        if (!session_.page(file).write(session_.desk,
                                       name.empty() ? file : session_.folder.pathOf(name))) {
            std::fprintf(session_.out, "tovimport: cannot write the page file %s: %s\n",
                         file.c_str(), WriteFailure::reasonFor(file).c_str());
            ok = false;
        }
    };
    for (auto it = session_.newPages.rbegin(); it != session_.newPages.rend(); ++it)
        write(*it);
    for (const auto& [file, isDirty] : session_.dirty)
        if (isDirty) write(file);
    return ok;
}

// The pages this run made and the generic icons its buttons show, all at
// once, each whole in one step. No page of the desk shows a new page yet:
// the changed pages that do are written after them, so a run cut off
// meanwhile leaves only pages no page shows, which the next run sweeps.
// The names of the icons not made so, for the usual way; a page not made
// stays to be written with the others.
std::set<std::string> ImportSave::makeNewPages(const std::vector<Dos::NewFile>& icons) {
    std::vector<Dos::NewFile> files = icons;
    std::vector<std::string> pages;
    for (const std::string& file : session_.newPages) {
        const std::string name = session_.folder.nameIn(file);
        if (!session_.dirty[file] || name.empty() ||
            std::find(session_.dropped.begin(), session_.dropped.end(), file) !=
                session_.dropped.end())
            continue;
        files.push_back({name, session_.page(file).text()});
        pages.push_back(file);
    }
    const std::vector<bool> made = Dos::createWholeFiles(session_.deskDir, files);
    std::set<std::string> missed;
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (made[i])
            session_.folder.added(icons[i].name);
        else
            missed.insert(icons[i].name);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (made[icons.size() + i]) session_.dirty[pages[i]] = false;
    return missed;
}

// The generic icons a button of this run shows that the desk directory
// does not hold yet, in the icon file's bytes.
std::vector<Dos::NewFile> ImportSave::genericIconsShown() {
    auto shown = [&](const std::string& icon) {
        for (const auto& [file, p] : session_.pages)
            for (int i = 0; i <= p->lastIndex(); ++i)
                if (session_.dirty[file] && p->entries()[i].icon == icon) return true;
        return false;
    };
    std::vector<Dos::NewFile> icons;
    for (const auto& g : genericIcons)
        if (!session_.folder.has(g.name) && shown(session_.deskDir + g.name)) {
            const IconBytes bytes = IconFile::encode(g.picture(), IconFile::currentVersion);
            icons.push_back({g.name, std::string(bytes.begin(), bytes.end())});
        }
    return icons;
}

// The generic icons not made with the new pages, written the usual way;
// false when any could not be.
bool ImportSave::writeMissedIcons(const std::set<std::string>& missed) {
    bool ok = true;
    for (const auto& g : genericIcons) {
        const std::string path = session_.deskDir + g.name;
        if (!missed.count(g.name)) continue;
        if (IconFile::write(path, g.picture())) {
            session_.folder.added(g.name);
            continue;
        }
        // The buttons still name it (and show no picture until it is there).
        std::fprintf(session_.out, "tovimport: cannot write %s: %s\n", path.c_str(),
                     WriteFailure::reasonFor(path).c_str());
        ok = false;
    }
    return ok;
}
