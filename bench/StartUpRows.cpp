#include "bench/StartUpRows.h"

#include "bench/BenchHost.h"
#include "bench/DeskSandbox.h"
#include "bench/ResultRows.h"
#include "bench/Statistics.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

ProgramSeries StartUpRows::firstPixels(ProcessSpec program,
                                       const std::filesystem::path& output) const {
    ProcessSpec spec = program;
    spec.argv.insert(spec.argv.begin(), (paths_.bench / "first_pixels").string());
    ProgramSeries s(spec.into(output.string()));
    s.check = [output](const ProcessResult& r) {
        if (r.status != 0) std::fprintf(stderr, "%s", BenchHost::slurp(output).c_str());
        return r.status == 0 && std::atof(BenchHost::slurp(output).c_str()) > 0;
    };
    s.measure = [output](const ProcessResult&) {
        return std::atof(BenchHost::slurp(output).c_str());
    };
    return s;
}

// The desk's return start-up from the sandbox's five saved levels with an
// empty script, at the given window factor; in a window or not. The scale
// is the last setting, so that atScale can change it.
ProgramSeries StartUpRows::returnStart(const DeskSandbox& sandbox, bool window, int scale) const {
    sandbox.writeLevels();
    const fs::path script = paths_.work / "empty.scr";
    std::ofstream{script};
    ProcessSpec spec({(paths_.bin / "tovandel").string(), "V", "N", "4", "D:\\DESK"});
    spec.with("TOVANDEL_DRIVES=" + sandbox.drives()).with("TOVANDEL_SCRIPT=" + script.string());
    if (window) spec.with("TOVANDEL_SCRIPT_WINDOW=1");
    ProgramSeries desk(spec.with("TOVANDEL_SCALE=" + std::to_string(scale)));
    desk.prepare = [&sandbox] { sandbox.writeReturnState(); };
    // MENUS.TMP gone: start-up read the saved levels and got to the loop.
    desk.check = [&sandbox](const ProcessResult& r) {
        return r.status == 2 && !fs::exists(sandbox.deskDirectory() / "MENUS.TMP");
    };
    return desk;
}

// The same return start-up at another window factor.
ProgramSeries StartUpRows::atScale(const ProgramSeries& desk, int scale) {
    ProgramSeries other(desk.spec);
    other.spec.environment.back() = "TOVANDEL_SCALE=" + std::to_string(scale);
    other.prepare = desk.prepare;
    other.check = desk.check;
    return other;
}

// Items 1 and 6: the desk in its return form rebuilds five levels of 20
// buttons, draws the top one, presents it and, its script being empty, ends
// after the first pass with the scripted host's status 2. Its window shows
// the screen at factor 2, as scripted runs do; the baseline opens the same
// and fills the window's own pixels once, as the desk does.
// Item 1a: item 1's return start-up with 1,000, 10,000 and 100,000 more
// (empty) files in the desk directory, against the same desk without them.
void StartUpRows::crowdedStart(ResultTable& table) {
    const DeskSandbox plain(paths_.work / "crowded0", paths_.bin / "icons");
    const DeskSandbox s3(paths_.work / "crowded3", paths_.bin / "icons");
    const DeskSandbox s4(paths_.work / "crowded4", paths_.bin / "icons");
    const DeskSandbox s5(paths_.work / "crowded5", paths_.bin / "icons");
    const std::pair<const DeskSandbox*, int> crowds[] = {{&s3, 1000}, {&s4, 10000}, {&s5, 100000}};
    // A desk that was ever set up has its options: a start that finds none
    // looks for them in every case, which means reading the directory.
    for (const DeskSandbox* sandbox : {&plain, &s3, &s4, &s5})
        sandbox->writeDefaultOptions();
    for (const auto& [sandbox, count] : crowds)
        for (int i = 0; i < count; ++i) {
            // Appended, not "X" + ...: GCC 12 at -O3 warns of an overlap there that cannot be.
            const std::string name =
                std::string("X").append(std::to_string(100000 + i)).append(".DAT");
            std::ofstream(sandbox->deskDirectory() / name);
        }
    BenchHost::settleDisk();
    ProgramSeries base = returnStart(plain, false, 2);
    ProgramSeries d3 = returnStart(s3, false, 2), d4 = returnStart(s4, false, 2),
                  d5 = returnStart(s5, false, 2);
    if (!ProgramSeries::alternate({&base, &d3, &d4, &d5}, 3 * repetitions_)) {
        table.failed("1a", "return start-up in a crowded desk directory",
                     base.failure + d3.failure + d4.failure + d5.failure);
        return;
    }
    const std::pair<ProgramSeries*, const char*> rows[] = {
        {&d3, "1,000"}, {&d4, "10,000"}, {&d5, "100,000"}};
    for (const auto& [series, files] : rows) {
        ResultRow r = ResultRows::timeRow("1a",
                                          std::string("return start-up with ") + files +
                                              " more files in the desk directory",
                                          series->wall, base.wall, " (the same desk without them)");
        if (series == &d5) r = ResultRows::targeted(r, "≤ 1.10", r.ratio <= 1.1);
        table.add(r);
    }
}

void StartUpRows::startUp(ResultTable& table) {
    const DeskSandbox sandbox(paths_.work / "start", paths_.bin / "icons");
    ProgramSeries desk = returnStart(sandbox, false, 2);
    ProgramSeries sdl(
        ProcessSpec({(paths_.bench / "sdl_baseline").string(), "2"}).with("SDL_VIDEODRIVER=dummy"));
    sdl.check = [](const ProcessResult& r) { return r.status == 0; };
    // The same pair with the smallest window, the screen at factor 1.
    ProgramSeries deskSmall = atScale(desk, 1);
    ProgramSeries sdlSmall(
        ProcessSpec({(paths_.bench / "sdl_baseline").string(), "1"}).with("SDL_VIDEODRIVER=dummy"));
    sdlSmall.check = sdl.check;
    if (!ProgramSeries::alternate({&desk, &sdl, &deskSmall, &sdlSmall}, 3 * repetitions_)) {
        table.failed("1", "return start-up, five levels",
                     desk.failure + sdl.failure + deskSmall.failure + sdlSmall.failure);
        return;
    }
    ResultRow r = ResultRows::timeRow(
        "1", "return start-up, five levels of 20 buttons, to the first frame", desk.wall, sdl.wall,
        " (SDL: init, 1280 × 960 window surface, one frame)");
    table.add(ResultRows::targeted(r, "≤ 1.30", r.ratio <= 1.3));
    r = ResultRows::timeRow("1", "the same, both windows 640 × 480 (TOVANDEL_SCALE=1)",
                            deskSmall.wall, sdlSmall.wall, " (SDL: 640 × 480 window surface)");
    table.add(ResultRows::targeted(r, "≤ 1.20", r.ratio <= 1.2));

    const double peak = Statistics::median(desk.peakKiB);
    const double sdlPeak = Statistics::median(sdl.peakKiB);
    r = ResultRows::row(
        "6", "peak memory, five levels open", ResultTable::mebibytes(static_cast<long>(peak)),
        ResultTable::mebibytes(static_cast<long>(sdlPeak)) + " (the same SDL program)",
        peak / sdlPeak);
    table.add(ResultRows::targeted(r, "< 24 MiB", peak < 24 * 1024));
}

// Item 7: the first frame in a real window on the X display, timed where
// users see it: to the first pixels each program changes on the server's
// screen (first_pixels polls it). The desk is the window host that tovan
// runs, in its return start-up; against it a bare SDL program showing one
// frame through the window surface, and an Xlib program mapping a window
// and putting one image (the floor), both keeping their windows until
// ended, as the desk does. All at 640 × 480; the desk and SDL once more at
// the 1280 × 960 a 1600 × 1200 display gets. Peak memory from the scripted
// host's runs in a window (which end by themselves).
void StartUpRows::windowStart(ResultTable& table) {
    if (!BenchHost::hasDisplay()) {
        table.failed("7", "first frame in a real window", "no X display");
        return;
    }
    const DeskSandbox sandbox(paths_.work / "window", paths_.bin / "icons");
    sandbox.writeLevels();
    auto deskAt = [&](int scale) {
        ProcessSpec spec({(paths_.bin / "tovandel").string(), "V", "N", "4", "D:\\DESK"});
        spec.with("TOVANDEL_DRIVES=" + sandbox.drives())
            .with("TOVANDEL_SCALE=" + std::to_string(scale));
        ProgramSeries s = firstPixels(spec, paths_.work / ("desk-pixels" + std::to_string(scale)));
        s.prepare = [&sandbox] { sandbox.writeReturnState(); };
        return s;
    };
    auto sdlAt = [&](int scale) {
        return firstPixels(
            ProcessSpec({(paths_.bench / "sdl_baseline").string(), std::to_string(scale), "stay"}),
            paths_.work / ("sdl-pixels" + std::to_string(scale)));
    };
    ProgramSeries desk = deskAt(1), sdl = sdlAt(1), deskLarge = deskAt(2), sdlLarge = sdlAt(2);
    ProgramSeries floor = firstPixels(ProcessSpec({(paths_.bench / "xlib_floor").string(), "stay"}),
                                      paths_.work / "floor-pixels");
    if (!ProgramSeries::alternate({&desk, &sdl, &floor, &deskLarge, &sdlLarge}, 2 * repetitions_)) {
        table.failed("7", "first frame in a real window",
                     desk.failure + sdl.failure + floor.failure + deskLarge.failure +
                         sdlLarge.failure);
        return;
    }
    ResultRow r = ResultRows::timeRow(
        "7",
        "first frame in a real window (Xvfb), the window host's return start-up, 640 × 480, "
        "to its first pixels",
        desk.wall, sdl.wall, " (SDL: init, window surface, one frame, to its first pixels)");
    table.add(ResultRows::targeted(r, "≤ 1.20", r.ratio <= 1.2));
    table.add(ResultRows::timeRow("7", "the same against the floor", desk.wall, floor.wall,
                                  " (Xlib: map a window, put one image, to its first pixels)"));
    table.add(ResultRows::timeRow("7", "the bare SDL program against the floor", sdl.wall,
                                  floor.wall, " (Xlib: the same)"));
    r = ResultRows::timeRow("7", "the same first frame at 1280 × 960 (TOVANDEL_SCALE=2)",
                            deskLarge.wall, sdlLarge.wall,
                            " (SDL: 1280 × 960 window surface, to its first pixels)");
    table.add(ResultRows::targeted(r, "≤ 1.20", r.ratio <= 1.2));

    ProgramSeries scripted = atScale(returnStart(sandbox, true, 1), 2);
    ProgramSeries sdlScripted(ProcessSpec({(paths_.bench / "sdl_baseline").string(), "2"}));
    sdlScripted.check = [](const ProcessResult& result) { return result.status == 0; };
    if (!ProgramSeries::alternate({&scripted, &sdlScripted}, repetitions_)) {
        table.failed("7", "peak memory in a real window", scripted.failure + sdlScripted.failure);
        return;
    }
    const double peak = Statistics::median(scripted.peakKiB);
    const double sdlPeak = Statistics::median(sdlScripted.peakKiB);
    r = ResultRows::row("7", "peak memory in a real window, 1280 × 960, five levels open",
                        ResultTable::mebibytes(static_cast<long>(peak)),
                        ResultTable::mebibytes(static_cast<long>(sdlPeak)) +
                            " (the same SDL program)",
                        peak / sdlPeak);
    table.add(ResultRows::targeted(r, "< 24 MiB", peak < 24 * 1024));
}
