#pragma once
// USAGE.LOG at a glance: how often and how long each program ran, for all
// time and for the last seven days. The log is only read, never changed. A
// line the desk did not write (cut short, edited by hand, of another
// program) is left out and counted, so the totals never rest on a guess.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Desk.h"

class UsageSummary {
  public:
    struct Program {
        std::string title;
        std::int64_t runs = 0;
        std::int64_t seconds = 0;
    };
    // One span of time: its programs, most time first (then most runs, then
    // by title), and its totals.
    struct Period {
        std::vector<Program> programs;
        std::int64_t runs = 0;
        std::int64_t seconds = 0;
    };
    // What one line of the log says.
    struct Line {
        std::string_view title;
        std::int64_t launch = 0; // local calendar seconds since 1970-01-01
        std::int64_t seconds = 0;
    };

    static constexpr std::int64_t weekSeconds = 7 * 24 * 3600;

    // `now`: the present as local calendar seconds (localNow()); a launch
    // after now - weekSeconds counts for the last seven days.
    explicit UsageSummary(std::int64_t now) : now_(now) {}

    // Reads the log of the desk (where its launches write it). False when
    // there is no log to read; an empty summary then.
    [[nodiscard]] bool readLog(const Desk& desk);
    // Reads a log file at a DOS path.
    [[nodiscard]] bool readFile(const std::string& path);
    // Counts the lines of a whole text (lines end in CR LF or LF).
    void addText(std::string_view text);
    void addLine(std::string_view line);

    // The periods, sorted.
    const Period& allTime();
    const Period& lastWeek();
    std::int64_t skipped() const { return skipped_; }
    std::int64_t lines() const { return lines_; }

    // A line as the desk writes it; false for any other.
    [[nodiscard]] static bool parse(std::string_view text, Line& line);
    // The present as local calendar seconds.
    static std::int64_t localNow();
    // A count of seconds as h:mm:ss, hours without a bound.
    static std::string timeText(std::int64_t seconds);

  private:
    struct Tally {
        std::int64_t runs = 0, seconds = 0, weekRuns = 0, weekSeconds = 0;
    };
    // Looks titles up by view, so a line's title is copied only once.
    struct TitleHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    void sort();

    std::int64_t now_;
    std::unordered_map<std::string, Tally, TitleHash, std::equal_to<>> tallies_;
    Period all_, week_;
    bool sorted_ = false;
    std::int64_t skipped_ = 0, lines_ = 0;
};
