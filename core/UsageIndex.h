#pragma once
// The desk's own small index of its use (USAGE.IDX, beside USAGE.LOG): the
// counts of UsageCounts and how far into USAGE.LOG they were read. Reading
// the index costs the few hundred lines of what was used; only the log's
// lines written since are read, so years of launches do not hold up Find.
// A log that was shortened or replaced is counted again from its start.
// The index is a cache of the log and the record of which button ran: a
// lost or damaged index costs one reading of the whole log.

#include <string>

#include "core/UsageCounts.h"

class UsageIndex {
  public:
    // The counts for the launch directory `dir` (ending in '\' or empty),
    // brought up to date with its USAGE.LOG; the index is written back when
    // the log had new lines.
    static UsageCounts load(const std::string& dir);
    // The desk starts the button at `place` of the page `pageKey`: counted
    // for that button, now and when its log line comes. False when the index
    // could not be written (the launch goes on; only the count is lost).
    [[nodiscard]] static bool recordLaunch(const std::string& dir, const std::string& pageKey,
                                           int place, const std::string& title);

    // The index's text and back (tests).
    struct Contents {
        UsageCounts counts;
        long logBytes = 0;   // how much of USAGE.LOG was counted: up to a line end
        std::string logTail; // the last bytes counted, to know the log again
    };
    static std::string text(const Contents& contents);
    [[nodiscard]] static bool parse(const std::string& text, Contents& contents);

  private:
    static Contents read(const std::string& dir);
    [[nodiscard]] static bool write(const std::string& dir, const Contents& contents);
    [[nodiscard]] static bool catchUp(const std::string& logPath, Contents& contents);
};
