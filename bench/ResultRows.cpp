/*
 * Builds table rows from finished figures; timeRow reduces two series to medians first, and
 * targeted adds a verdict its caller has worked out.
 */
#include "bench/ResultRows.h"

#include "bench/Statistics.h"

ResultRow ResultRows::row(const std::string& item, const std::string& measure,
                          const std::string& figure, const std::string& baseline, double ratio) {
    // target stays empty and met stays true, so the row is reported only.
    ResultRow r;
    r.item = item;
    r.measure = measure;
    r.figure = figure;
    r.baseline = baseline;
    r.ratio = ratio;
    return r;
}

ResultRow ResultRows::timeRow(const std::string& item, const std::string& measure,
                              const std::vector<double>& wall, const std::vector<double>& baseWall,
                              const std::string& yardstick) {
    const double time = Statistics::median(wall), base = Statistics::median(baseWall);
    // baseWall needs runs, since the median of none is 0; medians 0.030 and 0.020 give 1.5.
    return row(item, measure, ResultTable::milliseconds(time),
               ResultTable::milliseconds(base) + yardstick, time / base);
}

ResultRow ResultRows::targeted(ResultRow r, const std::string& target, bool met) {
    r.target = target;
    r.met = met;
    return r;
}
