#pragma once
// Item 3: the processor time of the desk left alone in a real window, idle
// and with the blanker drawing, against an SDL loop that never waits.

#include <string>

#include "bench/BenchPaths.h"
#include "bench/ChildProcess.h"
#include "bench/ResultTable.h"

class IdleProcessorRows {
  public:
    explicit IdleProcessorRows(BenchPaths paths) : paths_(std::move(paths)) {}
    void run(ResultTable& table);

  private:
    // CPU share of wall time over `seconds` after `settle` seconds; < 0 on failure.
    static double processorShare(const ProcessSpec& spec, double settle, double seconds,
                                 std::string& failure);

    BenchPaths paths_;
};
