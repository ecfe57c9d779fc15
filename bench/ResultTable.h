#pragma once
// The benchmark's one table: each figure beside the baseline it was measured
// against in the same run, their ratio, the target and whether it is met.

#include <string>
#include <vector>

struct ResultRow {
    std::string item;     // "1", "4b", ...
    std::string measure;  // what was measured
    std::string figure;   // the desk's figure, with its unit
    std::string baseline; // the baseline's figure, with its unit
    double ratio = 0;     // figure / baseline
    std::string target;   // empty: reported only
    bool met = true;
    std::string note; // why a figure is missing, or what it rests on
};

class ResultTable {
  public:
    void add(ResultRow row) { rows_.push_back(std::move(row)); }
    // A row for a measurement that could not be taken.
    void failed(const std::string& item, const std::string& measure, const std::string& why);
    bool allMet() const;
    // A Markdown table, then one line per note.
    std::string text() const;

    static std::string milliseconds(double seconds);
    static std::string microseconds(double seconds);
    static std::string percent(double share);
    static std::string mebibytes(long kib);
    static std::string seconds(double seconds);

  private:
    std::vector<ResultRow> rows_;
};
