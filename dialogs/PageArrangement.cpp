/*
 * Gives each grid slot in turn the nearest button not yet used and rewrites the page in slot
 * order, with no entry lost or doubled.
 */
#include "dialogs/PageArrangement.h"

#include <array>
#include <cstdint>
#include <vector>

#include "deskfile/ButtonEntry.h"
#include "deskfile/PageFile.h"

void PageArrangement::arrange(PageFile& page) {
    const int entries = page.lastIndex() + 1;
    std::vector<ButtonEntry> ordered;
    // One flag per entry, so the page may hold 20 at most.
    std::array<bool, 20> used{};
    for (int slot = 0; slot < entries; ++slot) {
        int best = -1;
        // Distances are squared tenths: offsets of 80 and 20 tenths give 6800, in reach; 90 and 0
        // give 8100, out of reach.
        long bestDistance = 7000;
        for (int i = 0; i < entries; ++i) {
            if (used[i]) continue;
            const ButtonEntry& e = page.entries()[i];
            const long dx = static_cast<std::int16_t>(e.x - PageFile::gridX(slot)) / 10;
            const long dy = static_cast<std::int16_t>(e.y - PageFile::gridY(slot)) / 10;
            const long d = dx * dx + dy * dy;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        // The first slot with no button in reach ends the search, so later slots take none either.
        if (best < 0) break;
        used[best] = true;
        ordered.push_back(page.entries()[best]);
        ordered.back().x = PageFile::gridX(slot);
        ordered.back().y = PageFile::gridY(slot);
    }
    // A button too far from every slot (a hand-edited position) keeps its
    // place at the end rather than being dropped from the page.
    for (int i = 0; i < entries; ++i)
        if (!used[i]) ordered.push_back(page.entries()[i]);
    for (std::size_t i = 0; i < ordered.size(); ++i)
        page.entries()[i] = ordered[i];
}
