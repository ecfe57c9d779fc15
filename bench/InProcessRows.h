#pragma once
// Items 4 and 8: the in-process benchmarks of bench_desk (page redraw,
// dialogs, page files, Find, the file chooser), each against its yardstick
// measured in the same program.

#include <string>

#include "bench/BenchPaths.h"
#include "bench/BenchmarkCsv.h"
#include "bench/ResultTable.h"

class InProcessRows {
  public:
    InProcessRows(BenchPaths paths, int repetitions)
        : paths_(std::move(paths)), repetitions_(repetitions) {}

    void inProcess(ResultTable& table);
    void chooser(ResultTable& table);

  private:
    void findFigures(ResultTable& table, const BenchmarkCsv& results);
    bool runBenchDesk(const std::string& name, const std::string& filter, BenchmarkCsv& results);

    BenchPaths paths_;
    int repetitions_;
};
