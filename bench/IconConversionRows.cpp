/*
 * Times the icon converter against a plain copy of the same files and adds one row to the result
 * table. A pristine set of icons is written once; two program series, each with its own prepare
 * and check step, start from it, and the medians of their wall times give the ratio.
 */
#include "bench/IconConversionRows.h"

#include "bench/BenchHost.h"
#include "bench/DeskSandbox.h"
#include "bench/ProgramSeries.h"
#include "bench/ResultRows.h"
#include "bench/Statistics.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The check of cp looks for the last icon, I0009999.ICN, so that name has to follow a change of
// this count.
constexpr int oldIconCount = 10000;

} // namespace

// Item 5: icnconv over 10,000 old icon files against cp copying them. Each
// run works on a fresh copy (the converter rewrites its files), made untimed,
// with the disk settled before the timed part.
void IconConversionRows::run(ResultTable& table) {
    const fs::path pristine = paths_.work / "old-icons";
    DeskSandbox::writeOldIcons(pristine, oldIconCount);
    const fs::path converted = paths_.work / "CONV", copied = paths_.work / "copied";
    const fs::path output = paths_.work / "icnconv.txt";
    ProgramSeries icnconv(ProcessSpec({(paths_.bin / "icnconv").string(), "D:\\CONV"})
                              .with("TOVANDEL_DRIVES=C=/;D=" + paths_.work.string())
                              .into(output.string()));
    icnconv.prepare = [&] {
        fs::remove_all(converted);
        fs::copy(pristine, converted);
        BenchHost::settleDisk();
    };
    // The exit status alone would not show that files were rewritten: the summary must count all
    // 10,000, and the version byte of the first icon must have gone from 1 to 3.
    icnconv.check = [&](const ProcessResult& r) {
        return r.status == 0 &&
               BenchHost::lastLine(output) ==
                   std::to_string(oldIconCount) + " file(s) color-converted." &&
               BenchHost::versionByte(converted / "I0000000.ICN") == 3;
    };
    ProgramSeries cp(ProcessSpec({"cp", "-r", pristine.string(), copied.string()}));
    cp.prepare = [&] {
        // With the target still there, cp -r would copy into it, to copied/old-icons.
        fs::remove_all(copied);
        BenchHost::settleDisk();
    };
    cp.check = [&](const ProcessResult& r) {
        return r.status == 0 && fs::exists(copied / "I0009999.ICN");
    };
    if (!ProgramSeries::alternate({&icnconv, &cp}, repetitions_)) {
        table.failed("5", "icnconv over 10,000 files", icnconv.failure + cp.failure);
        return;
    }
    const double convert = Statistics::median(icnconv.wall);
    const double copy = Statistics::median(cp.wall);
    ResultRow r = ResultRows::row(
        "5", "icnconv over 10,000 old-format icon files", ResultTable::seconds(convert),
        ResultTable::seconds(copy) + " (`cp -r` of the same files)", convert / copy);
    // A conversion of 0.9 s against a copy of 0.5 s gives 1.8 and meets the target.
    table.add(ResultRows::targeted(r, "≤ 2.00", r.ratio <= 2));
}
