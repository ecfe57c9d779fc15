#include "tools/tovimport/EntryIcons.h"

#include "platform/os/WorkerThreads.h"

std::vector<EntryIcons::Found> EntryIcons::of(IconTheme& theme,
                                              const std::vector<std::string>& icons) {
    std::vector<std::vector<std::string>> pictures;
    pictures.reserve(icons.size());
    for (const std::string& icon : icons)
        pictures.push_back(theme.candidates(icon));
    std::vector<Found> found(icons.size());
    auto convert = [&](std::size_t i) {
        for (const std::string& file : pictures[i])
            if (IconTheme::rendersSomething(file, found[i].pixels)) {
                found[i].picture = file;
                return;
            }
    };
    // The first on this thread alone: it sets up the image library.
    if (!icons.empty()) convert(0);
    WorkerThreads::forEach(icons.size() > 0 ? icons.size() - 1 : 0,
                           [&](std::size_t i) { convert(i + 1); });
    return found;
}
