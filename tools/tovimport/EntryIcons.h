#pragma once
// The icons of many desktop entries at once: each entry's picture looked up
// in the icon themes (IconTheme::candidates, on the calling thread, which
// holds the themes' listings) and converted into an icon on worker threads,
// several entries at a time. What comes out is what IconTheme::find gives
// entry by entry: the first picture of each that renders something.

#include <string>
#include <vector>

#include "iconfile/IconPixels.h"
#include "tools/tovimport/IconTheme.h"

class EntryIcons {
  public:
    struct Found {
        std::string picture; // empty: none renders anything
        IconPixels pixels{};
    };
    // One for each of the Icon values given, in their order.
    static std::vector<Found> of(IconTheme& theme, const std::vector<std::string>& icons);
};
