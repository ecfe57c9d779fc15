#include "bench/InProcessRows.h"

#include "bench/ChildProcess.h"
#include "bench/ResultRows.h"

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

// Runs the in-process benchmarks the filter picks, in a scratch directory
// and with a CSV report of the given name.
bool InProcessRows::runBenchDesk(const std::string& name, const std::string& filter,
                                 BenchmarkCsv& results) {
    const fs::path scratch = paths_.work / name;
    fs::create_directories(scratch);
    const fs::path report = paths_.work / (name + ".csv");
    const ProcessSpec spec =
        ProcessSpec({(paths_.bench / "bench_desk").string(),
                     "--benchmark_repetitions=" + std::to_string(repetitions_),
                     "--benchmark_report_aggregates_only=true", "--benchmark_format=csv",
                     "--benchmark_filter=" + filter, paths_.bin.string(), scratch.string()})
            .into(report.string());
    return ChildProcess::run(spec).status == 0 && results.read(report.string());
}

// Item 4: the in-process benchmarks, every figure against writing each pixel
// of the screen once.
void InProcessRows::inProcess(ResultTable& table) {
    BenchmarkCsv results;
    if (!runBenchDesk("inprocess", "-Chooser|DirectoryRead", results)) {
        table.failed("4", "in-process benchmarks", "bench_desk failed; see inprocess.csv");
        return;
    }
    const double screen = results.median("ScreenWrite");
    struct Figure {
        const char* name;
        const char* measure;
        double limit; // 0: reported only
    };
    static constexpr Figure figures[] = {
        {"PageRedraw", "full redraw of a 20-button page, icons cached", 20},
        {"DialogOpenClose", "open and close a dialog (both halves saved and restored)", 0},
        {"PageFileRead", "read a 20-entry page file", 0},
        {"PageFileWrite", "write a 20-entry page file", 0},
    };
    for (const Figure& f : figures) {
        const double time = results.median(f.name);
        if (time < 0 || screen <= 0) {
            table.failed("4", f.measure, std::string("no median for ") + f.name);
            continue;
        }
        ResultRow r = ResultRows::row(
            "4", f.measure, ResultTable::microseconds(time),
            ResultTable::microseconds(screen) + " (every pixel written once)", time / screen);
        if (f.limit > 0) {
            r.target = "≤ " + std::to_string(static_cast<int>(f.limit)) + ".00";
            r.met = r.ratio <= f.limit;
        }
        table.add(r);
    }
    findFigures(table, results);
}

// Find on desks of 2,020 and 20,220 buttons with usage logs of 10^3 and
// 10^6 lines, each against one frame of a 60 Hz screen: the opening (the
// desk's index of the log made before) and each key must take less. The
// first opening without the index (the whole log read once) is shown too.
void InProcessRows::findFigures(ResultTable& table, const BenchmarkCsv& results) {
    constexpr double frame = 1.0 / 60.0;
    const std::pair<const char*, const char*> desks[] = {{"0", "2,020 buttons on 111 pages"},
                                                         {"1", "20,220 buttons on 1,111 pages"}};
    const std::pair<const char*, const char*> logs[] = {{"1000", "10^3"}, {"1000000", "10^6"}};
    for (const auto& [desk, deskText] : desks) {
        for (const auto& [lines, linesText] : logs) {
            const std::string args = std::string("/") + desk + "/" + lines;
            const std::string where = std::string(deskText) + ", " + linesText + "-line usage log";
            for (const bool open : {true, false}) {
                const std::string name = (open ? "FindOpen" : "FindKey") + args;
                const std::string measure =
                    open ? "open Find on " + where : "one key in Find on " + where;
                const double time = results.median(name);
                if (time < 0) {
                    table.failed("4", measure, "no median for " + name);
                    continue;
                }
                ResultRow r = ResultRows::row(
                    "4", measure, ResultTable::microseconds(time),
                    ResultTable::microseconds(frame) + " (a frame at 60 Hz)", time / frame);
                r.target = "< 1.00";
                r.met = r.ratio < 1;
                table.add(r);
            }
        }
    }
    const double fresh = results.median("FindOpenWithoutIndex/1/1000000");
    if (fresh >= 0)
        table.add(ResultRows::row(
            "4", "open Find on 20,220 buttons, 10^6-line log, its index lost (read once)",
            ResultTable::milliseconds(fresh),
            ResultTable::microseconds(frame) + " (a frame at 60 Hz)", fresh / frame));
}

// Item 8: the file chooser opened on directories of 10, 1,000 and 10,000
// files (it lists the directory and draws its first page), in process,
// against reading the same directory's names and nothing more.
void InProcessRows::chooser(ResultTable& table) {
    BenchmarkCsv results;
    if (!runBenchDesk("chooser", "Chooser|DirectoryRead", results)) {
        table.failed("8", "file chooser", "bench_desk failed; see chooser.csv");
        return;
    }
    for (const char* count : {"10", "1000", "10000"}) {
        const double read = results.median(std::string("DirectoryRead/") + count);
        const std::string files = std::string(count) == "10"     ? "10"
                                  : std::string(count) == "1000" ? "1,000"
                                                                 : "10,000";
        for (const bool changed : {false, true}) {
            const std::string name = changed ? "ChooserOpenChanged/" : "ChooserOpen/";
            const double open = results.median(name + count);
            if (open < 0 || read <= 0) {
                table.failed("8", "file chooser on " + files + " files", "no median for " + name);
                continue;
            }
            ResultRow r = ResultRows::row(
                "8",
                changed ? "the same, the directory changed just before each open"
                        : "file chooser opened on " + files + " files",
                ResultTable::milliseconds(open),
                ResultTable::milliseconds(read) + " (the directory's names read)", open / read);
            // Opened again and again on a directory left alone: the chooser
            // keeps its list, so an open costs at most twice reading the
            // names once (what `ls -f` does).
            if (files == "10,000" && !changed) {
                r.target = "≤ 2.00, < 30 ms";
                r.met = open < 0.030 && r.ratio <= 2.0;
            }
            table.add(r);
        }
    }
}
