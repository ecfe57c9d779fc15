#pragma once
// What a desk killed outright (kill -9, a power cut) leaves beside its pages
// and icons, swept at the next start: page files that no button leads to
// and that hold nothing (an Add of a page cut off between the new page and
// the button that shows it), and the scratch files of saves cut short in
// the desk's icon folders (the painter's Write Icon). The desk directory's
// own scratch files go with the start's other leftovers.

#include "core/Desk.h"

class DeskLeftovers {
  public:
    // Page files of the desk directory that hold no button, are small
    // enough to hold none (at most 16 bytes) and that no page reached from
    // the top page leads to; removed under the desk's lock, so that a page
    // another desk has just made for the button it is about to save stays.
    // The number removed.
    static int removeEmptyOrphanPages(const Desk& desk);
    // Scratch files no living save holds in the desk's ICONS folder and in
    // the folders of the icons the top page shows.
    static int removeIconScratch(const Desk& desk);
};
