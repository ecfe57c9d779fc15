/*
 * Decides where a dropped button comes to lie, treating each button as a box measured from its top
 * left corner. A free corner is kept; otherwise the grid places are tried in turn and the nearest
 * free one wins.
 */
#include "dialogs/ButtonPlacement.h"

#include <utility>

#include "deskfile/PageFile.h"

namespace {
// What a page button covers: its picture and the title beneath it.
constexpr int coveredWidth = 50, coveredHeight = 71;
// The title bar and its toolbar reach down to here.
constexpr int toolbarBottom = 57;

// Touching edges count as overlap: in one row, corners at x 100 and 150 collide, 100 and 151 do
// not.
bool overlaps(int ax, int ay, int bx, int by) {
    return ax <= bx + coveredWidth && bx <= ax + coveredWidth && ay <= by + coveredHeight &&
           by <= ay + coveredHeight;
}
} // namespace

ButtonPlacement::ButtonPlacement(std::vector<Corner> others, int capacity, int bottom)
    : others_(std::move(others)), capacity_(capacity), bottom_(bottom) {}

bool ButtonPlacement::taken(Corner corner) const {
    if (corner.y <= toolbarBottom) return true;
    for (const Corner& other : others_)
        if (overlaps(corner.x, corner.y, other.x, other.y)) return true;
    return false;
}

bool ButtonPlacement::freePlace(Corner& corner) const {
    if (!taken(corner)) return true;
    // Copied because corner is overwritten during the search.
    const int x = corner.x, y = corner.y;
    long best = -1;
    for (int slot = 0; slot < capacity_; ++slot) {
        const int gx = PageFile::gridX(slot), gy = PageFile::gridY(slot);
        if (gy + coveredHeight > bottom_ || taken({gx, gy})) continue;
        const long d = long(gx - x) * (gx - x) + long(gy - y) * (gy - y);
        // Squared distances are enough for comparing; on a tie the lower slot stays.
        if (best < 0 || d < best) {
            best = d;
            corner = {gx, gy};
        }
    }
    return best >= 0;
}
