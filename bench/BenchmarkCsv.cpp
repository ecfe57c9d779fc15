/*
 * Turns a benchmark report into a lookup from benchmark name to median seconds. Reading splits
 * each line into fields, keeps the rows whose name ends in the median suffix and converts their
 * time to seconds; lookups then search the stored map.
 */
#include "bench/BenchmarkCsv.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The fields of one CSV line; names are quoted and hold no commas here.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        out.push_back(field);
    }
    return out;
}

double toSeconds(double value, const std::string& unit) {
    if (unit == "ns") return value * 1e-9;
    if (unit == "us") return value * 1e-6;
    if (unit == "ms") return value * 1e-3;
    if (unit == "s") return value;
    return -1;
}

} // namespace

// Columns: name, iterations, real_time, cpu_time, time_unit, ...
bool BenchmarkCsv::read(const std::string& file) {
    std::ifstream in(file);
    const std::string suffix = "_median";
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = fields(line);
        // The header row drops out here: its first field, name, is shorter than the suffix, so the
        // compare below cannot start before the string.
        if (f.size() < 5 || f[0].size() <= suffix.size()) continue;
        if (f[0].compare(f[0].size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const double seconds = toSeconds(std::strtod(f[2].c_str(), nullptr), f[4]);
        // An unknown unit gives -1 and the row is dropped. PageRedraw_median at 250 us is stored
        // as PageRedraw with 0.00025.
        if (seconds >= 0) medians_[f[0].substr(0, f[0].size() - suffix.size())] = seconds;
    }
    return !medians_.empty();
}

double BenchmarkCsv::median(const std::string& name) const {
    const auto it = medians_.find(name);
    return it == medians_.end() ? -1 : it->second;
}
