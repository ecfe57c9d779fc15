#include "bench/LaunchCycleRows.h"

#include "bench/BenchHost.h"
#include "bench/ChildProcess.h"
#include "bench/DeskSandbox.h"
#include "bench/ProgramSeries.h"
#include "bench/ResultRows.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

// Item 2: the wrapper starts the desk, which launches its button `true`; the
// launch file runs it and restarts the wrapper, which starts the desk in its
// return form, which ends after its first frame. The script is named
// relative to the working directory: the first desk runs where tovan was
// started and finds "key t", the second runs in the desk's own directory
// (where every launch file returns) and finds an empty script. The same
// cycle runs again with both desks in a real window on the X display.
void LaunchCycleRows::run(ResultTable& table) {
    const fs::path root = paths_.work / "cycle";
    const DeskSandbox sandbox(root, paths_.bin / "icons");
    sandbox.writeLaunchPage();
    const fs::path programs = root / "BIN";
    BenchHost::copyProgramDirectory(paths_.bin, programs);
    std::ofstream{programs / "cycle.scr"};
    fs::create_directories(root / "START");
    std::ofstream(root / "START" / "cycle.scr") << "key t\n";
    const fs::path log = sandbox.deskDirectory() / "USAGE.LOG";
    int logged = 0;
    ProgramSeries cycle(ProcessSpec({(programs / "tovan").string(), "D:\\DESK"})
                            .in((root / "START").string())
                            .with("TOVANDEL_DRIVES=" + sandbox.drives())
                            .with("TOVANDEL_SCRIPT=cycle.scr")
                            .with("TOVANDEL_SCALE=2"));
    cycle.prepare = [&] { logged = BenchHost::countLines(log); };
    // The usage log gains the run of `true` only when the desk came back;
    // the second desk's end of script ends the wrapper with its status 2.
    cycle.check = [&](const ProcessResult& r) {
        return r.status == 2 && BenchHost::countLines(log) == logged + 1 &&
               BenchHost::lastLine(log).rfind("True ", 0) == 0 &&
               !fs::exists(sandbox.deskDirectory() / "APPBATCH.BAT");
    };
    ProgramSeries windowCycle(cycle.spec);
    windowCycle.spec.with("TOVANDEL_SCRIPT_WINDOW=1");
    windowCycle.prepare = cycle.prepare;
    windowCycle.check = cycle.check;
    ProgramSeries shell(ProcessSpec({"/bin/sh", "-c", "true"}));
    shell.check = [](const ProcessResult& r) { return r.status == 0; };
    // One bare SDL start at the same window size, on either driver, taking
    // turns with the cycles, so that the load of the machine moves both.
    ProgramSeries sdl(
        ProcessSpec({(paths_.bench / "sdl_baseline").string(), "2"}).with("SDL_VIDEODRIVER=dummy"));
    sdl.check = shell.check;
    ProgramSeries sdlWindow(ProcessSpec({(paths_.bench / "sdl_baseline").string(), "2"}));
    sdlWindow.check = shell.check;
    std::vector<ProgramSeries*> series{&cycle, &shell, &sdl};
    if (BenchHost::hasDisplay()) {
        series.push_back(&windowCycle);
        series.push_back(&sdlWindow);
    }
    if (!ProgramSeries::alternate(series, 2 * repetitions_)) {
        table.failed("2", "launch cycle through tovan",
                     cycle.failure + shell.failure + sdl.failure + windowCycle.failure +
                         sdlWindow.failure);
        return;
    }
    table.add(ResultRows::timeRow("2", "launch cycle through tovan: desk, `true`, desk back",
                                  cycle.wall, shell.wall, " (`/bin/sh -c true`)"));
    ResultRow r =
        ResultRows::timeRow("2", "the same cycle against one bare SDL start", cycle.wall, sdl.wall,
                            " (SDL: init, 1280 × 960 window surface, one frame)");
    table.add(ResultRows::targeted(r, "≤ 2.50", r.ratio <= 2.5));
    if (windowCycle.wall.empty()) return;
    r = ResultRows::timeRow(
        "2", "the same cycle in a real window (Xvfb), against one bare SDL start there",
        windowCycle.wall, sdlWindow.wall, " (SDL: the same, in the X server)");
    table.add(ResultRows::targeted(r, "≤ 2.50", r.ratio <= 2.5));
}
