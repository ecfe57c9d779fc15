#pragma once
// Item 2: the launch cycle through the wrapper, against a shell running
// `true` and against one bare SDL start, also in a real window.

#include "bench/BenchPaths.h"
#include "bench/ResultTable.h"

class LaunchCycleRows {
  public:
    LaunchCycleRows(BenchPaths paths, int repetitions)
        : paths_(std::move(paths)), repetitions_(repetitions) {}
    void run(ResultTable& table);

  private:
    BenchPaths paths_;
    int repetitions_;
};
