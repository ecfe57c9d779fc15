/*
 * Runs programs in turn and gathers each one's times and peak memory, stopping at the first run
 * that fails its check.
 */
#include "bench/ProgramSeries.h"

bool ProgramSeries::runOnce() {
    if (prepare) prepare();
    const ProcessResult result = ChildProcess::run(spec);
    // prepare and measure may be left empty, but check must be set: calling an empty std::function
    // throws.
    if (!check(result)) {
        failure = spec.argv.front() + " ended with status " + std::to_string(result.status) +
                  " or left the wrong files";
        return false;
    }
    wall.push_back(measure ? measure(result) : result.wallSeconds);
    peakKiB.push_back(static_cast<double>(result.peakKiB));
    return true;
}

bool ProgramSeries::alternate(const std::vector<ProgramSeries*>& series, int count) {
    for (ProgramSeries* s : series) {
        if (!s->runOnce()) return false;
        s->wall.clear();
        s->peakKiB.clear();
    }
    for (int i = 0; i < count; ++i)
        for (ProgramSeries* s : series)
            if (!s->runOnce()) return false;
    return true;
}
