#pragma once
// How much each button is used: one score that weighs how often and how
// lately it was run. The clock is the count of launches: every run adds 1 to
// a score, and a score halves over `halfLife` later launches, so
//     score = sum over the button's runs of 2^(-(launches since that run) / halfLife).
//
// Two sources count runs. USAGE.LOG names a launch only by the button's
// title (its first 25 columns); the desk's own record names the button by
// its page file and its place there. A launch the desk recorded is counted
// for its button and, when its line reaches the log, not again for its
// title; the log's other lines (those written before the desk kept its
// record, or by a desk that did not) count for every button of that title.

#include <cstdint>
#include <map>
#include <unordered_map>
#include <string>
#include <vector>

class UsageCounts {
  public:
    static constexpr double halfLife = 200.0; // launches

    struct Usage {
        double score = 0.0;        // as of `lastRun`
        std::int32_t runs = 0;
        std::int64_t lastRun = 0;  // the launch number of the latest run; 0 for never
    };
    // A launch the desk recorded whose log line has not been read yet.
    struct Pending {
        std::int64_t launch = 0;
        std::string title;
    };
    struct ButtonKey {
        std::string page; // the page file, as DeskIndex::pageKey spells it
        int place = 0;
        bool operator<(const ButtonKey& other) const {
            return page != other.page ? page < other.page : place < other.place;
        }
    };
    struct ButtonUsage {
        std::string title; // the title it had when it last ran
        Usage usage;
    };

    // The form two names of one page file share: DOS names do not tell case
    // apart.
    static std::string pageKey(const std::string& file);

    // Counts the next line of USAGE.LOG.
    void countLogLine(const std::string& line);
    // The desk started the button at this place of this page.
    void recordLaunch(const std::string& pageKey, int place, const std::string& title);

    // The use of a button: its own runs and the unclaimed runs of its title,
    // the score brought to the present launch.
    Usage of(const std::string& pageKey, int place, const std::string& title) const;
    Usage ofTitle(const std::string& title) const;
    // The score of a use now (after `launches()` launches).
    double scoreNow(const Usage& usage) const;

    // Launches counted so far: the log's lines and the recorded launches
    // still waiting for theirs.
    std::int64_t launches() const;
    std::int64_t logLines() const { return countedLines; }
    // A fresh start of the log's count (the log was replaced): the title
    // counts go, the desk's own record stays.
    void forgetLog();

    // The title a log line names: its first 25 columns without the blanks
    // that pad them.
    static std::string titleOf(const std::string& line);
    static constexpr std::size_t titleColumns = 25;

    // What the index file keeps, as UsageIndex writes and reads it: the runs
    // of each title that no recorded launch claimed, the desk's own record
    // of each button, the recorded launches waiting for their log line, and
    // how many lines of the log were counted.
    std::unordered_map<std::string, Usage> titles;
    std::map<ButtonKey, ButtonUsage> buttons;
    std::vector<Pending> pending;
    std::int64_t countedLines = 0;

  private:
    static void addRun(Usage& usage, std::int64_t launch);
    const ButtonUsage* buttonAt(const std::string& pageKey, int place,
                                const std::string& title) const;
};
