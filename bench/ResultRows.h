#pragma once
// The rows of the benchmark's table as the measurements make them.

#include <string>
#include <vector>

#include "bench/ResultTable.h"

class ResultRows {
  public:
    static ResultRow row(const std::string& item, const std::string& measure,
                         const std::string& figure, const std::string& baseline, double ratio);
    // A run time against its yardstick: the medians of the two series' wall
    // times and their ratio; the yardstick says what the baseline ran.
    static ResultRow timeRow(const std::string& item, const std::string& measure,
                             const std::vector<double>& wall, const std::vector<double>& baseWall,
                             const std::string& yardstick);
    // The row with its target and whether the figure meets it.
    static ResultRow targeted(ResultRow r, const std::string& target, bool met);
};
