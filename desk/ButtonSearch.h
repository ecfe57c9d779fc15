#pragma once
// Finding a button of the desk by a few typed words. Case and accents do not
// matter (muller finds Müller, ss finds ß), and the words may come in any
// order: a button matches when each word matches its title, its command or
// its other words (the generic name and keywords an import gave it). The
// worst-matching word places the button in one of these classes, best first:
// a title that starts with the word or holds it as a whole word; a word of
// the title that starts with it; the title holding it anywhere; the command
// or another word holding it; the title holding its letters in order. The
// whole text taken as one is tried too, and the better class counts. Within
// a class the buttons used most (UsageCounts: how often and how lately) come
// first, then those run most lately, then the order of the pages. An empty
// text lists the buttons most used.

#include <cstddef>
#include <string>
#include <vector>

#include "core/UsageCounts.h"
#include "desk/DeskIndex.h"

class ButtonSearch {
  public:
    enum Match { TitleStart = 0, WordStart, InTitle, InOtherText, LettersInOrder, NoMatch };

    // The other words of a button, as shown and in their search form.
    struct Words {
        std::vector<std::string> shown, search;
    };

    // Reads the desk from its top page, the use from the index of the usage
    // log where its launches go, and the words the import gave its buttons
    // from its own directory.
    void load(const Desk& desk, const std::string& topPage, const std::string& mainTitle);
    // The same from what is already read (tests, benchmarks).
    void take(DeskIndex index, UsageCounts usage, std::vector<Words> words = {});

    // The best `limit` buttons for the text, best first.
    std::vector<const IndexedButton*> find(const std::string& text, std::size_t limit) const;
    // How many buttons the last find matched in all.
    std::size_t matched() const { return matched_; }
    // The other word through which the button matched the last find's text,
    // empty when its title or command did.
    std::string matchedWord(const IndexedButton& button) const;

    // The class of a button for a text already in its search form; `word`,
    // when given, receives the index of the other word that matched.
    static Match match(const IndexedButton& button, const Words& words,
                       const std::string& searchText, int* word = nullptr);

    const DeskIndex& index() const { return index_; }
    const UsageCounts& usage() const { return usage_; }
    const UsageCounts::Usage& usageOf(const IndexedButton& button) const;

  private:
    struct Candidate {
        int match;
        double score;
        std::int64_t lastRun;
        std::size_t order;
    };
    static bool better(const Candidate& a, const Candidate& b);
    std::size_t orderOf(const IndexedButton& button) const;

    DeskIndex index_;
    UsageCounts usage_;
    std::vector<UsageCounts::Usage> buttonUsage_; // per indexed button
    std::vector<double> buttonScore_;             // the same, as a score now
    std::vector<Words> words_;                    // per indexed button (may be empty)
    mutable std::string lastText_;
    mutable std::size_t matched_ = 0;
};
