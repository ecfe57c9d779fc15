#pragma once
// Finding a button of the desk by a few typed letters. Without regard to
// case, a title that starts with the text comes first, then one with a word
// that starts with it, then one holding it anywhere, then a button whose
// command holds it, then a title holding its letters in order. Among equals
// the buttons run most often come first, then those run most lately, then
// the order of the pages. An empty text lists the buttons most used.

#include <cstddef>
#include <string>
#include <vector>

#include "core/UsageCounts.h"
#include "desk/DeskIndex.h"

class ButtonSearch {
  public:
    enum Match { TitleStart = 0, WordStart, InTitle, InCommand, LettersInOrder, NoMatch };

    // Reads the desk from its top page and the usage log, once.
    void load(const std::string& topPage, const std::string& mainTitle,
              const std::string& usageLog);
    // The same from what is already read (tests, benchmarks).
    void take(DeskIndex index, UsageCounts usage);

    // The best `limit` buttons for the text, best first.
    std::vector<const IndexedButton*> find(const std::string& text, std::size_t limit) const;
    // How many buttons the last find matched in all.
    std::size_t matched() const { return matched_; }

    static Match match(const IndexedButton& button, const std::string& lowerText);

    const DeskIndex& index() const { return index_; }
    const UsageCounts& usage() const { return usage_; }

  private:
    struct Candidate {
        int match;
        UsageCounts::Usage usage;
        std::size_t order;
    };
    static bool better(const Candidate& a, const Candidate& b);

    DeskIndex index_;
    UsageCounts usage_;
    std::vector<UsageCounts::Usage> buttonUsage_; // per indexed button
    mutable std::size_t matched_ = 0;
};
