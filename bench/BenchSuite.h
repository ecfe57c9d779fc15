#pragma once
// The measurements that run the desk's programs as a user would: return
// start-up, the launch cycle through the wrapper, idle and blanker processor
// time in a real window, the first frame in a real window, icon conversion,
// the file chooser and peak memory, each against a baseline program run the
// same way, in the same run, alternating with it.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchmarkCsv.h"
#include "bench/ChildProcess.h"
#include "bench/ResultTable.h"

class DeskSandbox;

struct BenchPaths {
    std::filesystem::path bin;   // the desk's own directory: tovandel, tovan, icnconv
    std::filesystem::path bench; // sdl_baseline, bench_desk
    std::filesystem::path work;  // an empty scratch directory
};

class BenchSuite {
  public:
    BenchSuite(BenchPaths paths, int repetitions);
    // items: the item numbers to measure ("1,3"); empty for all.
    void run(ResultTable& table, const std::string& items);

  private:
    // One series of runs of one program; prepare runs untimed before each run,
    // check tells a proper run from a failed one.
    struct Series {
        explicit Series(ProcessSpec run) : spec(std::move(run)) {}
        ProcessSpec spec;
        std::function<void()> prepare;
        std::function<bool(const ProcessResult&)> check;
        // The figure of a run when not its wall time (first_pixels prints its own).
        std::function<double(const ProcessResult&)> measure;
        std::vector<double> wall;
        std::vector<double> peakKiB;
        std::string failure;
        bool runOnce();
    };
    // Runs the series in turn, count times, after one untimed warm-up run each.
    static bool alternate(const std::vector<Series*>& series, int count);
    Series returnStart(const DeskSandbox& sandbox, bool window, int scale) const;
    static Series atScale(const Series& desk, int scale);
    // The program timed by first_pixels to the first pixels it changes on
    // the X server's screen; its output goes to `output`.
    Series firstPixels(ProcessSpec program, const std::filesystem::path& output) const;

    void startUp(ResultTable& table);
    void crowdedStart(ResultTable& table);
    void launchCycle(ResultTable& table);
    void idleProcessor(ResultTable& table);
    void windowStart(ResultTable& table);
    void chooser(ResultTable& table);
    void iconConversion(ResultTable& table);
    void inProcess(ResultTable& table);
    void findFigures(ResultTable& table, const BenchmarkCsv& results);
    bool runBenchDesk(const std::string& name, const std::string& filter, BenchmarkCsv& results);
    static bool hasDisplay();
    // CPU share of wall time over `seconds` after `settle` seconds; < 0 on failure.
    static double processorShare(const ProcessSpec& spec, double settle, double seconds,
                                 std::string& failure);

    BenchPaths paths_;
    int repetitions_;
};
