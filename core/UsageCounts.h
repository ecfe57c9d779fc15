#pragma once
// How often and how lately each title was run, counted from USAGE.LOG. The
// log names a launch only by the button's title (its first 25 columns), so
// two buttons of the same title share their count.

#include <cstdint>
#include <string>
#include <unordered_map>

class UsageCounts {
  public:
    struct Usage {
        std::int32_t runs = 0;
        std::int32_t lastLine = 0; // 1-based line of the latest run; 0 for never
    };

    // Reads the whole log once, however long; a missing log counts nothing.
    // The log only ever grows at its end, so a later line is a later run.
    void read(const std::string& path);
    // Counts one line of the log as the line-th run.
    void count(const std::string& line, std::int32_t lineNumber);

    Usage of(const std::string& title) const;
    std::size_t titles() const { return usage_.size(); }

    // The title a log line names: its first 25 columns without the blanks
    // that pad them.
    static std::string titleOf(const std::string& line);

  private:
    std::unordered_map<std::string, Usage> usage_;
};
