#pragma once
// One series of runs of one program; prepare runs untimed before each run,
// check tells a proper run from a failed one.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/ChildProcess.h"

struct ProgramSeries {
    explicit ProgramSeries(ProcessSpec run) : spec(std::move(run)) {}
    ProcessSpec spec;
    std::function<void()> prepare;
    std::function<bool(const ProcessResult&)> check;
    // The figure of a run when not its wall time (first_pixels prints its own).
    std::function<double(const ProcessResult&)> measure;
    std::vector<double> wall;
    std::vector<double> peakKiB;
    std::string failure;
    bool runOnce();

    // Runs the series in turn, count times, after one untimed warm-up run each.
    static bool alternate(const std::vector<ProgramSeries*>& series, int count);
};
