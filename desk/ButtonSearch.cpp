/*
 * Ranks the desk's buttons against typed text. load gathers the pages, the import's words and the
 * usage, and passes them to take, which fills lists running parallel to the index's buttons. find
 * brings the text to its search form, grades each button through match and orders the hits with
 * better. matchedWord grades one button again with the text find remembered, so it answers for the
 * latest find only.
 */
#include "desk/ButtonSearch.h"

#include <algorithm>

#include "core/ImportWords.h"
#include "core/StateDirectory.h"
#include "core/UsageIndex.h"
#include "desk/PageCache.h"
#include "platform/bios/CodePageLetters.h"

namespace {

// Letters and digits of any language; the search form keeps what is not
// ASCII as it is (Greek letters, signs), and that counts as a letter too.
bool isWordCharacter(char c) {
    // Capitals are not listed because the texts compared here are in search form, which is lower
    // case.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c & 0x80) != 0;
}

bool startsAt(const std::string& text, std::size_t at) {
    return at == 0 || !isWordCharacter(text[at - 1]);
}

bool endsAt(const std::string& text, std::size_t end) {
    return end >= text.size() || !isWordCharacter(text[end]);
}

// A word of the title starts with the text: after the title's start.
bool startsAWord(const std::string& title, const std::string& text) {
    // The search begins at 1 because matchOne has already dealt with a match at the title's start.
    for (std::size_t at = title.find(text, 1); at != std::string::npos;
         at = title.find(text, at + 1))
        if (startsAt(title, at)) return true;
    return false;
}

// Looks past hits inside longer words: "art" in "smart art" is found at 2, refused because "m"
// stands before it, then accepted at 6.
bool wholeWord(const std::string& title, const std::string& text) {
    for (std::size_t at = title.find(text); at != std::string::npos; at = title.find(text, at + 1))
        if (startsAt(title, at) && endsAt(title, at + text.size())) return true;
    return false;
}

// The letters of the text in the title in the same order, gaps allowed;
// blanks of the text count for nothing.
bool lettersInOrder(const std::string& title, const std::string& text) {
    std::size_t at = 0;
    for (char c : text) {
        if (c == ' ') continue;
        at = title.find(c, at);
        if (at == std::string::npos) return false;
        // Stepping past the letter just used makes a doubled letter in the text need two in the
        // title.
        ++at;
    }
    return true;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        // The last word has no blank after it; find then gives npos, which min turns into the
        // text's length.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// One text (a word, or the whole text) against a button.
ButtonSearch::Match matchOne(const IndexedButton& button, const ButtonSearch::Words& words,
                             const std::string& text, int* word) {
    // The tests run from the best class to the worst, so the first that holds decides. word is
    // written only when one of the other words matched; otherwise it keeps the caller's value.
    const std::string& title = button.searchTitle;
    if (title.compare(0, text.size(), text) == 0 || wholeWord(title, text))
        return ButtonSearch::TitleStart;
    if (startsAWord(title, text)) return ButtonSearch::WordStart;
    if (title.find(text) != std::string::npos) return ButtonSearch::InTitle;
    if (button.searchProgram.find(text) != std::string::npos) return ButtonSearch::InOtherText;
    for (std::size_t i = 0; i < words.search.size(); ++i)
        if (words.search[i].find(text) != std::string::npos) {
            if (word) *word = static_cast<int>(i);
            return ButtonSearch::InOtherText;
        }
    if (lettersInOrder(title, text)) return ButtonSearch::LettersInOrder;
    return ButtonSearch::NoMatch;
}

const ButtonSearch::Words noWords;

} // namespace

void ButtonSearch::load(const Desk& desk, const std::string& topPage,
                        const std::string& mainTitle) {
    DeskIndex index;
    PageCache cache(desk, StateDirectory::forLaunch(desk), PageCache::settledNow());
    index.read(desk, topPage, mainTitle, &cache);
    (void)cache.save(); // a cache: when it cannot be written, the next open reads the pages
    const ImportWords imported(desk.dir);
    std::vector<Words> words;
    if (!imported.empty()) {
        // Sized for all buttons, even those without words, so that a button's position in the
        // index also finds its words.
        words.resize(index.buttons().size());
        for (std::size_t i = 0; i < index.buttons().size(); ++i) {
            const IndexedButton& b = index.buttons()[i];
            // Both lists grow together: the position match reports in search is used by
            // matchedWord to pick from shown.
            for (const std::string& w :
                 imported.of(index.pageFile(b), b.entry.title, b.entry.program)) {
                words[i].shown.push_back(w);
                words[i].search.push_back(CodePageLetters::searchForm(w));
            }
        }
    }
    take(std::move(index), UsageIndex::load(StateDirectory::forLaunch(desk)), std::move(words));
}

void ButtonSearch::take(DeskIndex index, UsageCounts usage, std::vector<Words> words) {
    index_ = std::move(index);
    usage_ = std::move(usage);
    words_ = std::move(words);
    buttonUsage_.clear();
    buttonScore_.clear();
    buttonUsage_.reserve(index_.buttons().size());
    buttonScore_.reserve(index_.buttons().size());
    // The keys are made once per page and then looked up by each button's page index.
    std::vector<std::string> pageKeys;
    for (const IndexedPage& page : index_.pages())
        pageKeys.push_back(DeskIndex::pageKey(page.file));
    for (const IndexedButton& button : index_.buttons()) {
        buttonUsage_.push_back(usage_.of(pageKeys[static_cast<std::size_t>(button.page)],
                                         button.entryIndex, button.entry.title));
        // Scores are worked out here and stay as they are until the next take.
        buttonScore_.push_back(usage_.scoreNow(buttonUsage_.back()));
    }
}

ButtonSearch::Match ButtonSearch::match(const IndexedButton& button, const Words& words,
                                        const std::string& searchText, int* word) {
    if (searchText.empty()) return TitleStart;
    Match whole = matchOne(button, words, searchText, word);
    const std::vector<std::string> parts = wordsOf(searchText);
    // A single word has been tried already, and nothing beats TitleStart.
    if (parts.size() < 2 || whole == TitleStart) return whole;
    // With "edit text" and the title "text editor", "edit" gives WordStart and "text" gives
    // TitleStart, so the worst is WordStart. The whole text is not in that title, so the words'
    // class wins.
    int worst = TitleStart, shown = -1;
    for (const std::string& part : parts) {
        int w = -1;
        worst = std::max<int>(worst, matchOne(button, words, part, &w));
        if (worst == NoMatch) break;
        // Keeps the first other word that a typed word needed.
        if (shown < 0) shown = w;
    }
    if (worst < whole) {
        // This also replaces an index the whole text may have left; it is -1 when no typed word
        // matched through another word.
        if (word) *word = shown;
        return static_cast<Match>(worst);
    }
    return whole;
}

bool ButtonSearch::better(const Candidate& a, const Candidate& b) {
    if (a.match != b.match) return a.match < b.match;
    if (a.score != b.score) return a.score > b.score;
    if (a.lastRun != b.lastRun) return a.lastRun > b.lastRun;
    // Page order settles the remaining ties, so equal buttons keep the same order although
    // partial_sort is not stable.
    return a.order < b.order;
}

// The pointers returned point into index_, so they hold only until the next load or take.
std::vector<const IndexedButton*> ButtonSearch::find(const std::string& text,
                                                     std::size_t limit) const {
    lastText_ = CodePageLetters::searchForm(trimmed(text));
    const std::vector<IndexedButton>& buttons = index_.buttons();
    std::vector<Candidate> candidates;
    candidates.reserve(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // words_ is empty when the import gave no words; such buttons are matched with an empty
        // set.
        const Words& words = i < words_.size() ? words_[i] : noWords;
        const Match m = match(buttons[i], words, lastText_);
        if (m != NoMatch)
            candidates.push_back(Candidate{m, buttonScore_[i], buttonUsage_[i].lastRun, i});
    }
    // Counted before the limit cuts the list.
    matched_ = candidates.size();
    const std::size_t shown = std::min(limit, candidates.size());
    // Only the part that will be returned gets sorted.
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(shown),
                      candidates.end(), better);
    std::vector<const IndexedButton*> result;
    for (std::size_t i = 0; i < shown; ++i)
        result.push_back(&buttons[candidates[i].order]);
    return result;
}

// The place comes from the address, so the button must be the element inside index_ itself, as
// find returns it, not a copy.
std::size_t ButtonSearch::orderOf(const IndexedButton& button) const {
    return static_cast<std::size_t>(&button - index_.buttons().data());
}

std::string ButtonSearch::matchedWord(const IndexedButton& button) const {
    const std::size_t i = orderOf(button);
    // An empty text matches every button without looking at any word, so there is none to name.
    if (i >= words_.size() || lastText_.empty()) return std::string();
    int word = -1;
    // find keeps no word per button, so the match is run again here; word stays -1 when the title
    // or the command matched.
    match(button, words_[i], lastText_, &word);
    return word >= 0 ? words_[i].shown[static_cast<std::size_t>(word)] : std::string();
}

const UsageCounts::Usage& ButtonSearch::usageOf(const IndexedButton& button) const {
    return buttonUsage_[orderOf(button)];
}
