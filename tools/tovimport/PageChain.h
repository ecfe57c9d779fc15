#pragma once
// The pages of one section of an import: its own page, then the "More"
// pages after it. Empty until its first button needs a place.
// A section too long for its chain is split by first letters: its page
// holds a page button for each run of letters, each run's page is a
// chain of its own (or split again), one level down.

#include <deque>
#include <string>
#include <utility>
#include <vector>

struct PageChain {
    // The title of the page button in a full page's last place that leads
    // on to the next page of the chain.
    static constexpr const char* moreTitle = "More";
    // A More page that still holds the user's buttons when its section is
    // split by first letters: shown on the split page under this title.
    static constexpr const char* yoursTitle = "Your buttons";

    std::string key;
    std::vector<std::string> files;
    int firstLevel = 1;
    std::string parent;      // the page holding the section's page button
    std::string title;       // that page button's title
    PageChain* up = nullptr; // the split page holding it, instead of parent
    int pending = 0;         // its entries still without a button
    // Pages of the chain laid out again that still hold the user's
    // buttons: the chain goes on through them before any new page.
    std::deque<std::string> reuse;
    // Split after being laid out again: the pages of the user's buttons
    // below it that get a page button of their own (file, title).
    std::vector<std::pair<std::string, std::string>> keptLinks;
};
