#include "core/UsageCounts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/bios/CodePageLetters.h"

namespace {
// A recorded launch whose line has not come after this many more lines
// (the usage log was off at the return, or the desk ended) waits no longer.
constexpr std::int64_t pendingReach = 64;
} // namespace

std::string UsageCounts::pageKey(const std::string& file) {
    return CodePageLetters::upper(file);
}

std::string UsageCounts::titleOf(const std::string& line) {
    std::string title = line.substr(0, std::min(line.size(), titleColumns));
    while (!title.empty() && (title.back() == ' ' || title.back() == '\r'))
        title.pop_back();
    return title;
}

void UsageCounts::addRun(Usage& usage, std::int64_t launch) {
    const double age = static_cast<double>(launch - usage.lastRun);
    usage.score = usage.runs == 0 ? 1.0 : usage.score * std::exp2(-age / halfLife) + 1.0;
    ++usage.runs;
    usage.lastRun = launch;
}

std::int64_t UsageCounts::launches() const {
    std::int64_t latest = countedLines;
    for (const Pending& p : pending)
        latest = std::max(latest, p.launch);
    return latest;
}

// The line of a launch the desk recorded names the title it recorded, a
// line or a few later than it expected when other desks share the log.
void UsageCounts::countLogLine(const std::string& line) {
    const std::int64_t number = ++countedLines;
    const std::string title = titleOf(line);
    std::erase_if(pending, [&](const Pending& p) { return p.launch < number - pendingReach; });
    if (title.empty()) return;
    const auto claimed = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) {
        return p.title == title && p.launch <= number;
    });
    if (claimed != pending.end()) {
        pending.erase(claimed);
        return;
    }
    addRun(titles[title], number);
}

void UsageCounts::recordLaunch(const std::string& pageKey, int place, const std::string& title) {
    const std::int64_t launch = launches() + 1;
    ButtonUsage& button = buttons[ButtonKey{pageKey, place}];
    if (button.title != title) button = ButtonUsage{title, Usage{}};
    addRun(button.usage, launch);
    pending.push_back(Pending{launch, UsageCounts::titleOf(title)});
}

void UsageCounts::forgetLog() {
    titles.clear();
    pending.clear();
    countedLines = 0;
}

// The record of the place when it still holds the title; else the record of
// that title nearest the place on the same page (a button removed before it
// moved the later ones down a place).
const UsageCounts::ButtonUsage* UsageCounts::buttonAt(const std::string& pageKey, int place,
                                                      const std::string& title) const {
    const auto exact = buttons.find(ButtonKey{pageKey, place});
    if (exact != buttons.end() && exact->second.title == title) return &exact->second;
    const ButtonUsage* best = nullptr;
    int distance = 0;
    for (auto it = buttons.lower_bound(ButtonKey{pageKey, -1});
         it != buttons.end() && it->first.page == pageKey; ++it) {
        const int d = std::abs(it->first.place - place);
        if (it->second.title == title && (!best || d < distance)) {
            best = &it->second;
            distance = d;
        }
    }
    return best;
}

UsageCounts::Usage UsageCounts::ofTitle(const std::string& title) const {
    if (titles.empty()) return Usage{};
    // Most titles are as the log holds them already: no copy for those.
    const bool asLogged = title.size() <= titleColumns && (title.empty() || title.back() != ' ');
    const auto found = titles.find(asLogged ? title : titleOf(title));
    return found == titles.end() ? Usage{} : found->second;
}

double UsageCounts::scoreNow(const Usage& usage) const {
    if (usage.runs == 0) return 0.0;
    return usage.score * std::exp2(-static_cast<double>(launches() - usage.lastRun) / halfLife);
}

UsageCounts::Usage UsageCounts::of(const std::string& pageKey, int place,
                                   const std::string& title) const {
    Usage own = ofTitle(title);
    if (buttons.empty()) return own;
    if (const ButtonUsage* button = buttonAt(pageKey, place, title)) {
        const Usage& b = button->usage;
        const std::int64_t last = std::max(own.lastRun, b.lastRun);
        const auto at = [&](const Usage& u) {
            return u.runs == 0 ? 0.0
                               : u.score * std::exp2(-static_cast<double>(last - u.lastRun) / halfLife);
        };
        own = Usage{at(own) + at(b), own.runs + b.runs, last};
    }
    return own;
}
