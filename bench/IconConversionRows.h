#pragma once
// Item 5: icnconv over 10,000 old icon files against cp copying them.

#include "bench/BenchPaths.h"
#include "bench/ResultTable.h"

class IconConversionRows {
  public:
    IconConversionRows(BenchPaths paths, int repetitions)
        : paths_(std::move(paths)), repetitions_(repetitions) {}
    void run(ResultTable& table);

  private:
    BenchPaths paths_;
    int repetitions_;
};
