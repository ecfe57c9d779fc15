// bench_run: measures the desk against its limits and baselines and prints
// one table. Usage:
//   bench_run BIN_DIR BENCH_DIR WORK_DIR [REPETITIONS [ITEMS]]
// BIN_DIR holds tovandel, tovan, icnconv and the icons; BENCH_DIR the
// baseline and in-process benchmark programs; WORK_DIR an empty scratch
// directory; ITEMS the items to measure, such as 1,5 (all by default).
// Exit status 0 when every target is met.

#include "bench/BenchSuite.h"
#include "bench/ChildProcess.h"
#include "bench/ResultTable.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_run BIN_DIR BENCH_DIR WORK_DIR [REPETITIONS [ITEMS]]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    const BenchPaths paths{fs::absolute(argv[1], error), fs::absolute(argv[2], error),
                           fs::absolute(argv[3], error)};
    const int repetitions = argc > 4 ? std::atoi(argv[4]) : 7;
    // The runs choose their own video driver and script.
    ChildProcess::unsetEnvironment("TOVANDEL_SCRIPT");
    ChildProcess::unsetEnvironment("SDL_VIDEODRIVER");
    fs::create_directories(paths.work, error);
    ResultTable table;
    BenchSuite(paths, repetitions).run(table, argc > 5 ? argv[5] : "");
    std::fputs(table.text().c_str(), stdout);
    return table.allMet() ? 0 : 1;
}
