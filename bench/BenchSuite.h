#pragma once
// The measurements that run the desk's programs as a user would: return
// start-up, the launch cycle through the wrapper, idle and blanker processor
// time in a real window, the first frame in a real window, icon conversion,
// the file chooser and peak memory, each against a baseline program run the
// same way, in the same run, alternating with it. Each item's rows are
// measured by a class of its own.

#include <string>

#include "bench/BenchPaths.h"
#include "bench/ResultTable.h"

class BenchSuite {
  public:
    BenchSuite(BenchPaths paths, int repetitions);
    // items: the item numbers to measure ("1,3"); empty for all.
    void run(ResultTable& table, const std::string& items);

  private:
    BenchPaths paths_;
    int repetitions_;
};
