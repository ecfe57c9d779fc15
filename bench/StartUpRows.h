#pragma once
// Items 1, 1a, 6 and 7: the desk's return start-up against a bare SDL
// start, in a crowded desk directory, its peak memory, and its first frame
// in a real window timed to the first pixels it changes on the screen.

#include <filesystem>

#include "bench/BenchPaths.h"
#include "bench/ChildProcess.h"
#include "bench/ProgramSeries.h"
#include "bench/ResultTable.h"

class DeskSandbox;

class StartUpRows {
  public:
    StartUpRows(BenchPaths paths, int repetitions)
        : paths_(std::move(paths)), repetitions_(repetitions) {}

    void startUp(ResultTable& table);
    void crowdedStart(ResultTable& table);
    void windowStart(ResultTable& table);

  private:
    ProgramSeries returnStart(const DeskSandbox& sandbox, bool window, int scale) const;
    static ProgramSeries atScale(const ProgramSeries& desk, int scale);
    // The program timed by first_pixels to the first pixels it changes on
    // the X server's screen; its output goes to `output`.
    ProgramSeries firstPixels(ProcessSpec program, const std::filesystem::path& output) const;

    BenchPaths paths_;
    int repetitions_;
};
