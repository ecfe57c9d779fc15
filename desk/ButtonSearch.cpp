/*
 * Ranks the buttons of the desk against a typed text. load reads the page index and the usage log
 * and passes both to take, which looks up each button's usage once, so that buttonUsage_ runs
 * parallel to the buttons of index_. find grades the buttons with match, drops those that fail and
 * orders the rest with better. The pointers it returns lead into index_, so they must not be used
 * after another load or take.
 */
#include "desk/ButtonSearch.h"

#include <algorithm>

namespace {

bool isWordCharacter(char c) {
    // Titles arrive here in lower case, so capitals need no test. Characters of the upper half
    // count as part of a word.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c & 0x80) != 0;
}

// A word starts where a letter or digit follows anything else.
bool startsAWord(const std::string& title, const std::string& text) {
    // Starting at 1 leaves the title's own start to match and guarantees a character before the
    // hit. A hit inside a word is passed over: "ed" in "used editor" counts only at "editor".
    for (std::size_t at = title.find(text, 1); at != std::string::npos;
         at = title.find(text, at + 1))
        if (!isWordCharacter(title[at - 1])) return true;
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
        // Stepping past the hit makes each letter of the title serve once, so "ll" needs two of
        // them.
        ++at;
    }
    return true;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

void ButtonSearch::load(const std::string& topPage, const std::string& mainTitle,
                        const std::string& usageLog) {
    DeskIndex index;
    index.read(topPage, mainTitle);
    UsageCounts usage;
    usage.read(usageLog);
    take(std::move(index), std::move(usage));
}

void ButtonSearch::take(DeskIndex index, UsageCounts usage) {
    index_ = std::move(index);
    usage_ = std::move(usage);
    buttonUsage_.clear();
    buttonUsage_.reserve(index_.buttons().size());
    for (const IndexedButton& button : index_.buttons())
        buttonUsage_.push_back(usage_.of(button.entry.title));
}

ButtonSearch::Match ButtonSearch::match(const IndexedButton& button, const std::string& lowerText) {
    const std::string& title = button.lowerTitle;
    // An empty text grades all buttons alike, which leaves the order to their usage. Below, the
    // tests run from the strongest grade to the weakest and the first that holds decides.
    if (lowerText.empty()) return TitleStart;
    if (title.compare(0, lowerText.size(), lowerText) == 0) return TitleStart;
    if (startsAWord(title, lowerText)) return WordStart;
    if (title.find(lowerText) != std::string::npos) return InTitle;
    if (button.lowerProgram.find(lowerText) != std::string::npos) return InCommand;
    if (lettersInOrder(title, lowerText)) return LettersInOrder;
    return NoMatch;
}

bool ButtonSearch::better(const Candidate& a, const Candidate& b) {
    if (a.match != b.match) return a.match < b.match;
    if (a.usage.runs != b.usage.runs) return a.usage.runs > b.usage.runs;
    if (a.usage.lastLine != b.usage.lastLine) return a.usage.lastLine > b.usage.lastLine;
    // The order differs for each candidate, so no two are equal and the result does not depend on
    // the sort being stable.
    return a.order < b.order;
}

std::vector<const IndexedButton*> ButtonSearch::find(const std::string& text,
                                                     std::size_t limit) const {
    const std::string wanted = DeskIndex::lower(trimmed(text));
    const std::vector<IndexedButton>& buttons = index_.buttons();
    std::vector<Candidate> candidates;
    candidates.reserve(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Match m = match(buttons[i], wanted);
        if (m != NoMatch) candidates.push_back(Candidate{m, buttonUsage_[i], i});
    }
    // Counted before the limit cuts the list.
    matched_ = candidates.size();
    const std::size_t shown = std::min(limit, candidates.size());
    // Only the part to be shown is sorted; the candidates behind it stay in no particular order.
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(shown),
                      candidates.end(), better);
    std::vector<const IndexedButton*> result;
    for (std::size_t i = 0; i < shown; ++i)
        result.push_back(&buttons[candidates[i].order]);
    return result;
}
