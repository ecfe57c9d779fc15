// What the window is sent after a change: the tiles that changed, joined
// side by side, and the whole frame when nothing is known of the last one.

#include "platform/host/FrameChanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int width = 640, lines = 480;

std::vector<FrameRect> compareWith(FrameChanges& changes, const std::vector<std::uint8_t>& frame) {
    changes.next() = frame;
    return changes.compare(width, lines);
}

// Every changed pixel lies in a reported rectangle, and no rectangle holds
// a tile without a change.
void expectCovers(const std::vector<FrameRect>& rects, const std::vector<std::uint8_t>& before,
                  const std::vector<std::uint8_t>& after) {
    const auto inside = [&](int x, int y) {
        return std::any_of(rects.begin(), rects.end(), [&](const FrameRect& r) {
            return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        });
    };
    for (int y = 0; y < lines; ++y)
        for (int x = 0; x < width; ++x) {
            if (before[y * width + x] != after[y * width + x]) {
                ASSERT_TRUE(inside(x, y)) << x << "," << y;
            }
        }
    const int t = FrameChanges::tile;
    for (const FrameRect& r : rects)
        for (int tx = r.x; tx < r.x + r.w; tx += t) {
            bool changed = false;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = tx; x < std::min(tx + t, width); ++x)
                    changed = changed || before[y * width + x] != after[y * width + x];
            EXPECT_TRUE(changed) << "tile at " << tx << "," << r.y << " sent unchanged";
        }
}

TEST(FrameChanges, AFirstOrForgottenFrameIsSentWholeAnUnchangedOneNotAtAll) {
    FrameChanges changes;
    const std::vector<std::uint8_t> teal(width * lines, 3);
    auto rects = compareWith(changes, teal);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].w, width);
    EXPECT_EQ(rects[0].h, lines);
    EXPECT_TRUE(compareWith(changes, teal).empty());
    changes.forget();
    EXPECT_EQ(compareWith(changes, teal).size(), 1u);
}

TEST(FrameChanges, OnlyTheTilesAChangeTouchesAreSent) {
    const std::vector<std::uint8_t> teal(width * lines, 3);
    struct Change {
        const char* what;
        int left, top, right, bottom; // inclusive; an outline when outline is set
        bool outline;
        std::size_t mostRects;
    } cases[] = {
        {"one pixel", 5, 5, 5, 5, false, 1},
        {"the last pixel", 639, 479, 639, 479, false, 1},
        {"a blanker rectangle's outline", 26, 22, 613, 457, true, 2 + 2 * 28},
        {"a bar across two tiles", 10, 100, 40, 101, false, 1},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.what);
        FrameChanges changes;
        compareWith(changes, teal);
        std::vector<std::uint8_t> after = teal;
        for (int y = c.top; y <= c.bottom; ++y)
            for (int x = c.left; x <= c.right; ++x)
                if (!c.outline || y == c.top || y == c.bottom || x == c.left || x == c.right)
                    after[y * width + x] = 14;
        const auto rects = compareWith(changes, after);
        expectCovers(rects, teal, after);
        EXPECT_LE(rects.size(), c.mostRects);
        // The next frame compares with this one.
        EXPECT_TRUE(compareWith(changes, after).empty());
    }
}

} // namespace
