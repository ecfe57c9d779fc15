#include "bench/BenchSuite.h"

#include "bench/BenchmarkCsv.h"
#include "bench/DeskSandbox.h"
#include "bench/ImportRows.h"
#include "bench/Statistics.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int oldIconCount = 10000;

std::string slurp(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int countLines(const fs::path& file) {
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

std::string lastLine(const fs::path& file) {
    std::ifstream in(file);
    std::string last;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) last = line;
    return last;
}

// The programs and pictures of the desk's own directory, without the icons:
// a launch changes back to that directory before it restarts the wrapper.
void copyProgramDirectory(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), to / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
}

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Written data of the last run must not be flushed during the next one.
void settleDisk() {
    ChildProcess::run(ProcessSpec({"sync"}));
}

int versionByte(const fs::path& icon) {
    std::ifstream in(icon, std::ios::binary);
    char header[3] = {};
    in.read(header, 3);
    return in ? header[2] : -1;
}

ResultRow row(const std::string& item, const std::string& measure, const std::string& figure,
              const std::string& baseline, double ratio) {
    ResultRow r;
    r.item = item;
    r.measure = measure;
    r.figure = figure;
    r.baseline = baseline;
    r.ratio = ratio;
    return r;
}

// The row with its target and whether the figure meets it.
// A run time against its yardstick: the medians of the two series' wall
// times and their ratio; the yardstick says what the baseline ran.
ResultRow timeRow(const std::string& item, const std::string& measure,
                  const std::vector<double>& wall, const std::vector<double>& baseWall,
                  const std::string& yardstick) {
    const double time = Statistics::median(wall), base = Statistics::median(baseWall);
    return row(item, measure, ResultTable::milliseconds(time),
               ResultTable::milliseconds(base) + yardstick, time / base);
}

ResultRow targeted(ResultRow r, const std::string& target, bool met) {
    r.target = target;
    r.met = met;
    return r;
}

} // namespace

BenchSuite::BenchSuite(BenchPaths paths, int repetitions)
    : paths_(std::move(paths)), repetitions_(repetitions < 1 ? 1 : repetitions) {}

void BenchSuite::run(ResultTable& table, const std::string& items) {
    const auto wanted = [&](char item) {
        return items.empty() || items.find(item) != std::string::npos;
    };
    // Item 6 comes with item 1.
    if (wanted('1') || wanted('6')) startUp(table);
    if (wanted('7')) windowStart(table);
    if (wanted('2')) launchCycle(table);
    if (wanted('3')) idleProcessor(table);
    if (wanted('4')) inProcess(table);
    if (wanted('8')) chooser(table);
    if (wanted('5')) iconConversion(table);
    if (wanted('9')) ImportRows(paths_, repetitions_).run(table);
    if (wanted('a')) crowdedStart(table);
}

bool BenchSuite::Series::runOnce() {
    if (prepare) prepare();
    const ProcessResult result = ChildProcess::run(spec);
    if (!check(result)) {
        failure = spec.argv.front() + " ended with status " + std::to_string(result.status) +
                  " or left the wrong files";
        return false;
    }
    wall.push_back(measure ? measure(result) : result.wallSeconds);
    peakKiB.push_back(static_cast<double>(result.peakKiB));
    return true;
}

BenchSuite::Series BenchSuite::firstPixels(ProcessSpec program,
                                           const std::filesystem::path& output) const {
    ProcessSpec spec = program;
    spec.argv.insert(spec.argv.begin(), (paths_.bench / "first_pixels").string());
    Series s(spec.into(output.string()));
    s.check = [output](const ProcessResult& r) {
        if (r.status != 0) std::fprintf(stderr, "%s", slurp(output).c_str());
        return r.status == 0 && std::atof(slurp(output).c_str()) > 0;
    };
    s.measure = [output](const ProcessResult&) { return std::atof(slurp(output).c_str()); };
    return s;
}

bool BenchSuite::alternate(const std::vector<Series*>& series, int count) {
    for (Series* s : series) {
        if (!s->runOnce()) return false;
        s->wall.clear();
        s->peakKiB.clear();
    }
    for (int i = 0; i < count; ++i)
        for (Series* s : series)
            if (!s->runOnce()) return false;
    return true;
}

// The desk's return start-up from the sandbox's five saved levels with an
// empty script, at the given window factor; in a window or not. The scale
// is the last setting, so that atScale can change it.
BenchSuite::Series BenchSuite::returnStart(const DeskSandbox& sandbox, bool window,
                                           int scale) const {
    sandbox.writeLevels();
    const fs::path script = paths_.work / "empty.scr";
    std::ofstream{script};
    ProcessSpec spec({(paths_.bin / "tovandel").string(), "V", "N", "4", "D:\\DESK"});
    spec.with("TOVANDEL_DRIVES=" + sandbox.drives()).with("TOVANDEL_SCRIPT=" + script.string());
    if (window) spec.with("TOVANDEL_SCRIPT_WINDOW=1");
    Series desk(spec.with("TOVANDEL_SCALE=" + std::to_string(scale)));
    desk.prepare = [&sandbox] { sandbox.writeReturnState(); };
    // MENUS.TMP gone: start-up read the saved levels and got to the loop.
    desk.check = [&sandbox](const ProcessResult& r) {
        return r.status == 2 && !fs::exists(sandbox.deskDirectory() / "MENUS.TMP");
    };
    return desk;
}

// The same return start-up at another window factor.
BenchSuite::Series BenchSuite::atScale(const Series& desk, int scale) {
    Series other(desk.spec);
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
void BenchSuite::crowdedStart(ResultTable& table) {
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
        for (int i = 0; i < count; ++i)
            std::ofstream(sandbox->deskDirectory() / ("X" + std::to_string(100000 + i) + ".DAT"));
    settleDisk();
    Series base = returnStart(plain, false, 2);
    Series d3 = returnStart(s3, false, 2), d4 = returnStart(s4, false, 2),
           d5 = returnStart(s5, false, 2);
    if (!alternate({&base, &d3, &d4, &d5}, 3 * repetitions_)) {
        table.failed("1a", "return start-up in a crowded desk directory",
                     base.failure + d3.failure + d4.failure + d5.failure);
        return;
    }
    const std::pair<Series*, const char*> rows[] = {
        {&d3, "1,000"}, {&d4, "10,000"}, {&d5, "100,000"}};
    for (const auto& [series, files] : rows) {
        ResultRow r = timeRow("1a",
                              std::string("return start-up with ") + files +
                                  " more files in the desk directory",
                              series->wall, base.wall, " (the same desk without them)");
        if (series == &d5) r = targeted(r, "≤ 1.10", r.ratio <= 1.1);
        table.add(r);
    }
}

void BenchSuite::startUp(ResultTable& table) {
    const DeskSandbox sandbox(paths_.work / "start", paths_.bin / "icons");
    Series desk = returnStart(sandbox, false, 2);
    Series sdl(
        ProcessSpec({(paths_.bench / "sdl_baseline").string(), "2"}).with("SDL_VIDEODRIVER=dummy"));
    sdl.check = [](const ProcessResult& r) { return r.status == 0; };
    // The same pair with the smallest window, the screen at factor 1.
    Series deskSmall = atScale(desk, 1);
    Series sdlSmall(
        ProcessSpec({(paths_.bench / "sdl_baseline").string(), "1"}).with("SDL_VIDEODRIVER=dummy"));
    sdlSmall.check = sdl.check;
    if (!alternate({&desk, &sdl, &deskSmall, &sdlSmall}, 3 * repetitions_)) {
        table.failed("1", "return start-up, five levels",
                     desk.failure + sdl.failure + deskSmall.failure + sdlSmall.failure);
        return;
    }
    ResultRow r =
        timeRow("1", "return start-up, five levels of 20 buttons, to the first frame", desk.wall,
                sdl.wall, " (SDL: init, 1280 × 960 window surface, one frame)");
    table.add(targeted(r, "≤ 1.30", r.ratio <= 1.3));
    r = timeRow("1", "the same, both windows 640 × 480 (TOVANDEL_SCALE=1)", deskSmall.wall,
                sdlSmall.wall, " (SDL: 640 × 480 window surface)");
    table.add(targeted(r, "≤ 1.20", r.ratio <= 1.2));

    const double peak = Statistics::median(desk.peakKiB);
    const double sdlPeak = Statistics::median(sdl.peakKiB);
    r = row("6", "peak memory, five levels open", ResultTable::mebibytes(static_cast<long>(peak)),
            ResultTable::mebibytes(static_cast<long>(sdlPeak)) + " (the same SDL program)",
            peak / sdlPeak);
    table.add(targeted(r, "< 24 MiB", peak < 24 * 1024));
}

// Item 2: the wrapper starts the desk, which launches its button `true`; the
// launch file runs it and restarts the wrapper, which starts the desk in its
// return form, which ends after its first frame. The script is named
// relative to the working directory: the first desk runs where tovan was
// started and finds "key t", the second runs in the desk's own directory
// (where every launch file returns) and finds an empty script. The same
// cycle runs again with both desks in a real window on the X display.
void BenchSuite::launchCycle(ResultTable& table) {
    const fs::path root = paths_.work / "cycle";
    const DeskSandbox sandbox(root, paths_.bin / "icons");
    sandbox.writeLaunchPage();
    const fs::path programs = root / "BIN";
    copyProgramDirectory(paths_.bin, programs);
    std::ofstream{programs / "cycle.scr"};
    fs::create_directories(root / "START");
    std::ofstream(root / "START" / "cycle.scr") << "key t\n";
    const fs::path log = sandbox.deskDirectory() / "USAGE.LOG";
    int logged = 0;
    Series cycle(ProcessSpec({(programs / "tovan").string(), "D:\\DESK"})
                     .in((root / "START").string())
                     .with("TOVANDEL_DRIVES=" + sandbox.drives())
                     .with("TOVANDEL_SCRIPT=cycle.scr")
                     .with("TOVANDEL_SCALE=2"));
    cycle.prepare = [&] { logged = countLines(log); };
    // The usage log gains the run of `true` only when the desk came back;
    // the second desk's end of script ends the wrapper with its status 2.
    cycle.check = [&](const ProcessResult& r) {
        return r.status == 2 && countLines(log) == logged + 1 &&
               lastLine(log).rfind("True ", 0) == 0 &&
               !fs::exists(sandbox.deskDirectory() / "APPBATCH.BAT");
    };
    Series windowCycle(cycle.spec);
    windowCycle.spec.with("TOVANDEL_SCRIPT_WINDOW=1");
    windowCycle.prepare = cycle.prepare;
    windowCycle.check = cycle.check;
    Series shell(ProcessSpec({"/bin/sh", "-c", "true"}));
    shell.check = [](const ProcessResult& r) { return r.status == 0; };
    // One bare SDL start at the same window size, on either driver, taking
    // turns with the cycles, so that the load of the machine moves both.
    Series sdl(
        ProcessSpec({(paths_.bench / "sdl_baseline").string(), "2"}).with("SDL_VIDEODRIVER=dummy"));
    sdl.check = shell.check;
    Series sdlWindow(ProcessSpec({(paths_.bench / "sdl_baseline").string(), "2"}));
    sdlWindow.check = shell.check;
    std::vector<Series*> series{&cycle, &shell, &sdl};
    if (hasDisplay()) {
        series.push_back(&windowCycle);
        series.push_back(&sdlWindow);
    }
    if (!alternate(series, 2 * repetitions_)) {
        table.failed("2", "launch cycle through tovan",
                     cycle.failure + shell.failure + sdl.failure + windowCycle.failure +
                         sdlWindow.failure);
        return;
    }
    table.add(timeRow("2", "launch cycle through tovan: desk, `true`, desk back", cycle.wall,
                      shell.wall, " (`/bin/sh -c true`)"));
    ResultRow r = timeRow("2", "the same cycle against one bare SDL start", cycle.wall, sdl.wall,
                          " (SDL: init, 1280 × 960 window surface, one frame)");
    table.add(targeted(r, "≤ 2.50", r.ratio <= 2.5));
    if (windowCycle.wall.empty()) return;
    r = timeRow("2", "the same cycle in a real window (Xvfb), against one bare SDL start there",
                windowCycle.wall, sdlWindow.wall, " (SDL: the same, in the X server)");
    table.add(targeted(r, "≤ 2.50", r.ratio <= 2.5));
}

bool BenchSuite::hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

double BenchSuite::processorShare(const ProcessSpec& spec, double settle, double seconds,
                                  std::string& failure) {
    ChildProcess child(spec);
    if (!child.start()) {
        failure = "cannot start " + spec.argv.front();
        return -1;
    }
    sleepFor(settle);
    const double cpu0 = child.cpuSoFar(), t0 = now();
    sleepFor(seconds);
    const double cpu1 = child.cpuSoFar(), t1 = now();
    const bool ran = child.running();
    child.stop();
    if (!ran) {
        failure = spec.argv.front() + " ended before the measurement did";
        return -1;
    }
    return (cpu1 - cpu0) / (t1 - t0);
}

// Item 3: the desk in a real window on the X display, left alone: first
// idle, then, once its one minute has passed, with the blanker drawing;
// against an SDL program that polls for events without ever waiting.
void BenchSuite::idleProcessor(ResultTable& table) {
    if (!hasDisplay()) {
        table.failed("3", "idle processor time", "no X display");
        return;
    }
    const DeskSandbox sandbox(paths_.work / "idle", paths_.bin / "icons");
    sandbox.writeLevels();
    sandbox.writeBlankerOptions();
    ChildProcess desk(ProcessSpec({(paths_.bin / "tovandel").string(), "V", "D:\\DESK"})
                          .with("TOVANDEL_DRIVES=" + sandbox.drives()));
    if (!desk.start()) {
        table.failed("3", "idle processor time", "cannot start the desk");
        return;
    }
    const double started = now();
    const auto shareBetween = [&](double from, double to) {
        sleepFor(from - (now() - started));
        const double cpu0 = desk.cpuSoFar(), t0 = now();
        sleepFor(to - from);
        return (desk.cpuSoFar() - cpu0) / (now() - t0);
    };
    const double idle = shareBetween(2, 12);
    // The blanker starts after one idle minute (1092 ticks): from 62 s on.
    const double blanker = shareBetween(64, 74);
    const bool ran = desk.running();
    desk.stop();
    std::string failure = ran ? "" : "the desk ended before the measurement did";
    const ProcessSpec busy({(paths_.bench / "sdl_baseline").string(), "busy", "6"});
    const double spin = ran ? processorShare(busy, 1, 3, failure) : -1;
    if (spin <= 0) {
        table.failed("3", "idle processor time", failure);
        return;
    }
    const std::string yardstick = ResultTable::percent(spin) + " (SDL event loop that never waits)";
    ResultRow r = row("3", "idle desk in a window (Xvfb), 10 s: processor time / wall time",
                      ResultTable::percent(idle), yardstick, idle / spin);
    table.add(targeted(r, "< 0.1 % of a core", idle < 0.001));
    r = row("3", "the blanker drawing in the same window, 10 s", ResultTable::percent(blanker),
            yardstick, blanker / spin);
    table.add(targeted(r, "< 1 % of a core", blanker < 0.01));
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
void BenchSuite::windowStart(ResultTable& table) {
    if (!hasDisplay()) {
        table.failed("7", "first frame in a real window", "no X display");
        return;
    }
    const DeskSandbox sandbox(paths_.work / "window", paths_.bin / "icons");
    sandbox.writeLevels();
    auto deskAt = [&](int scale) {
        ProcessSpec spec({(paths_.bin / "tovandel").string(), "V", "N", "4", "D:\\DESK"});
        spec.with("TOVANDEL_DRIVES=" + sandbox.drives())
            .with("TOVANDEL_SCALE=" + std::to_string(scale));
        Series s = firstPixels(spec, paths_.work / ("desk-pixels" + std::to_string(scale)));
        s.prepare = [&sandbox] { sandbox.writeReturnState(); };
        return s;
    };
    auto sdlAt = [&](int scale) {
        return firstPixels(
            ProcessSpec({(paths_.bench / "sdl_baseline").string(), std::to_string(scale), "stay"}),
            paths_.work / ("sdl-pixels" + std::to_string(scale)));
    };
    Series desk = deskAt(1), sdl = sdlAt(1), deskLarge = deskAt(2), sdlLarge = sdlAt(2);
    Series floor = firstPixels(ProcessSpec({(paths_.bench / "xlib_floor").string(), "stay"}),
                               paths_.work / "floor-pixels");
    if (!alternate({&desk, &sdl, &floor, &deskLarge, &sdlLarge}, 2 * repetitions_)) {
        table.failed("7", "first frame in a real window",
                     desk.failure + sdl.failure + floor.failure + deskLarge.failure +
                         sdlLarge.failure);
        return;
    }
    ResultRow r = timeRow(
        "7", "first frame in a real window (Xvfb), the window host's return start-up, 640 × 480, "
             "to its first pixels",
        desk.wall, sdl.wall, " (SDL: init, window surface, one frame, to its first pixels)");
    table.add(targeted(r, "≤ 1.20", r.ratio <= 1.2));
    table.add(timeRow("7", "the same against the floor", desk.wall, floor.wall,
                      " (Xlib: map a window, put one image, to its first pixels)"));
    table.add(timeRow("7", "the bare SDL program against the floor", sdl.wall, floor.wall,
                      " (Xlib: the same)"));
    r = timeRow("7", "the same first frame at 1280 × 960 (TOVANDEL_SCALE=2)", deskLarge.wall,
                sdlLarge.wall, " (SDL: 1280 × 960 window surface, to its first pixels)");
    table.add(targeted(r, "≤ 1.20", r.ratio <= 1.2));

    Series scripted = atScale(returnStart(sandbox, true, 1), 2);
    Series sdlScripted(ProcessSpec({(paths_.bench / "sdl_baseline").string(), "2"}));
    sdlScripted.check = [](const ProcessResult& result) { return result.status == 0; };
    if (!alternate({&scripted, &sdlScripted}, repetitions_)) {
        table.failed("7", "peak memory in a real window", scripted.failure + sdlScripted.failure);
        return;
    }
    const double peak = Statistics::median(scripted.peakKiB);
    const double sdlPeak = Statistics::median(sdlScripted.peakKiB);
    r = row("7", "peak memory in a real window, 1280 × 960, five levels open",
            ResultTable::mebibytes(static_cast<long>(peak)),
            ResultTable::mebibytes(static_cast<long>(sdlPeak)) + " (the same SDL program)",
            peak / sdlPeak);
    table.add(targeted(r, "< 24 MiB", peak < 24 * 1024));
}

// Runs the in-process benchmarks the filter picks, in a scratch directory
// and with a CSV report of the given name.
bool BenchSuite::runBenchDesk(const std::string& name, const std::string& filter,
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
void BenchSuite::inProcess(ResultTable& table) {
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
        ResultRow r =
            row("4", f.measure, ResultTable::microseconds(time),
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
void BenchSuite::findFigures(ResultTable& table, const BenchmarkCsv& results) {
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
                ResultRow r = row("4", measure, ResultTable::microseconds(time),
                                  ResultTable::microseconds(frame) + " (a frame at 60 Hz)",
                                  time / frame);
                r.target = "< 1.00";
                r.met = r.ratio < 1;
                table.add(r);
            }
        }
    }
    const double fresh = results.median("FindOpenWithoutIndex/1/1000000");
    if (fresh >= 0)
        table.add(row("4", "open Find on 20,220 buttons, 10^6-line log, its index lost (read once)",
                      ResultTable::milliseconds(fresh),
                      ResultTable::microseconds(frame) + " (a frame at 60 Hz)", fresh / frame));
}

// Item 8: the file chooser opened on directories of 10, 1,000 and 10,000
// files (it lists the directory and draws its first page), in process,
// against reading the same directory's names and nothing more.
void BenchSuite::chooser(ResultTable& table) {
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
            ResultRow r =
                row("8",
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

// Item 5: icnconv over 10,000 old icon files against cp copying them. Each
// run works on a fresh copy (the converter rewrites its files), made untimed,
// with the disk settled before the timed part.
void BenchSuite::iconConversion(ResultTable& table) {
    const fs::path pristine = paths_.work / "old-icons";
    DeskSandbox::writeOldIcons(pristine, oldIconCount);
    const fs::path converted = paths_.work / "CONV", copied = paths_.work / "copied";
    const fs::path output = paths_.work / "icnconv.txt";
    Series icnconv(ProcessSpec({(paths_.bin / "icnconv").string(), "D:\\CONV"})
                       .with("TOVANDEL_DRIVES=C=/;D=" + paths_.work.string())
                       .into(output.string()));
    icnconv.prepare = [&] {
        fs::remove_all(converted);
        fs::copy(pristine, converted);
        settleDisk();
    };
    icnconv.check = [&](const ProcessResult& r) {
        return r.status == 0 &&
               lastLine(output) == std::to_string(oldIconCount) + " file(s) color-converted." &&
               versionByte(converted / "I0000000.ICN") == 3;
    };
    Series cp(ProcessSpec({"cp", "-r", pristine.string(), copied.string()}));
    cp.prepare = [&] {
        fs::remove_all(copied);
        settleDisk();
    };
    cp.check = [&](const ProcessResult& r) {
        return r.status == 0 && fs::exists(copied / "I0009999.ICN");
    };
    if (!alternate({&icnconv, &cp}, repetitions_)) {
        table.failed("5", "icnconv over 10,000 files", icnconv.failure + cp.failure);
        return;
    }
    const double convert = Statistics::median(icnconv.wall);
    const double copy = Statistics::median(cp.wall);
    ResultRow r =
        row("5", "icnconv over 10,000 old-format icon files", ResultTable::seconds(convert),
            ResultTable::seconds(copy) + " (`cp -r` of the same files)", convert / copy);
    table.add(targeted(r, "≤ 2.00", r.ratio <= 2));
}
