/*
 * Measures how much of a processor the desk uses when nobody touches it, as processor time divided
 * by wall time. One desk process is sampled in two windows of ten seconds, before and after its
 * blanker starts; it is stopped before the busy SDL program is sampled, so the two do not compete.
 * Both shares become table rows with the busy share as their yardstick.
 */
#include "bench/IdleProcessorRows.h"

#include "bench/BenchHost.h"
#include "bench/DeskSandbox.h"
#include "bench/ResultRows.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

double IdleProcessorRows::processorShare(const ProcessSpec& spec, double settle, double seconds,
                                         std::string& failure) {
    ChildProcess child(spec);
    if (!child.start()) {
        failure = "cannot start " + spec.argv.front();
        return -1;
    }
    sleepFor(settle);
    // Two readings are subtracted so that the start of the program, over after the settling time,
    // does not count: 2.7 s of processor time within 3 s give 0.9.
    const double cpu0 = child.cpuSoFar(), t0 = now();
    sleepFor(seconds);
    const double cpu1 = child.cpuSoFar(), t1 = now();
    // Has to be asked before stop(), which would end the child in any case. A child that ended
    // early would make the share too low.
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
void IdleProcessorRows::run(ResultTable& table) {
    if (!BenchHost::hasDisplay()) {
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
    // The window bounds count from the start of the desk, not from the previous window: after the
    // first one ends at 12 s, the second sleeps about 52 s to begin at 64. If the start is already
    // past, the sleep returns at once and the window keeps its full length.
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
    // After a failed desk the busy program is not run, and the -1 leads to the failure row with
    // the desk's message kept.
    const double spin = ran ? processorShare(busy, 1, 3, failure) : -1;
    // Zero is refused too, since both ratios below divide by this share.
    if (spin <= 0) {
        table.failed("3", "idle processor time", failure);
        return;
    }
    const std::string yardstick = ResultTable::percent(spin) + " (SDL event loop that never waits)";
    ResultRow r =
        ResultRows::row("3", "idle desk in a window (Xvfb), 10 s: processor time / wall time",
                        ResultTable::percent(idle), yardstick, idle / spin);
    // The target applies to the share itself, not to the ratio: 0.001 allows less than 0.01 s of
    // processor time in the 10 s.
    table.add(ResultRows::targeted(r, "< 0.1 % of a core", idle < 0.001));
    r = ResultRows::row("3", "the blanker drawing in the same window, 10 s",
                        ResultTable::percent(blanker), yardstick, blanker / spin);
    table.add(ResultRows::targeted(r, "< 1 % of a core", blanker < 0.01));
}
