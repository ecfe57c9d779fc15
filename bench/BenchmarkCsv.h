#pragma once
// The results of the in-process benchmark program (Google Benchmark's CSV
// report with aggregates only): the median time of each benchmark.

#include <map>
#include <string>

class BenchmarkCsv {
  public:
    // Reads the report; false when it holds no median at all.
    bool read(const std::string& file);
    // Median time of one iteration in seconds, or a negative value when missing.
    double median(const std::string& name) const;

  private:
    std::map<std::string, double> medians_;
};
