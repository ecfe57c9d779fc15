#pragma once
// Alt+A's arrangement of a page: each grid place in turn takes the button
// nearest to it (the earlier entry wins a tie), and the buttons take the
// page's order of their places.

class PageFile;

class PageArrangement {
  public:
    // Arranges the page's entries in memory; saving them is the caller's.
    static void arrange(PageFile& page);
};
