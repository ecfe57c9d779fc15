/*
 * Turns a string of item characters into measurements, handing one result table to each chosen
 * class in turn. Rows follow the order of the tests in run, not the order of the characters asked
 * for.
 */
#include "bench/BenchSuite.h"

#include "bench/IconConversionRows.h"
#include "bench/IdleProcessorRows.h"
#include "bench/ImportRows.h"
#include "bench/InProcessRows.h"
#include "bench/LaunchCycleRows.h"
#include "bench/StartUpRows.h"

#include <utility>

BenchSuite::BenchSuite(BenchPaths paths, int repetitions)
    : paths_(std::move(paths)), repetitions_(repetitions < 1 ? 1 : repetitions) {}

void BenchSuite::run(ResultTable& table, const std::string& items) {
    const auto wanted = [&](char item) {
        // Items are matched by single character, so "1,3" picks 1 and 3 and the comma matches
        // nothing.
        return items.empty() || items.find(item) != std::string::npos;
    };
    // Shared by several items, hence made before any is chosen.
    StartUpRows startUp(paths_, repetitions_);
    InProcessRows inProcess(paths_, repetitions_);
    // Item 6 comes with item 1.
    if (wanted('1') || wanted('6')) startUp.startUp(table);
    if (wanted('7')) startUp.windowStart(table);
    if (wanted('2')) LaunchCycleRows(paths_, repetitions_).run(table);
    if (wanted('3')) IdleProcessorRows(paths_).run(table);
    if (wanted('4')) inProcess.inProcess(table);
    if (wanted('8')) inProcess.chooser(table);
    if (wanted('5')) IconConversionRows(paths_, repetitions_).run(table);
    if (wanted('9')) ImportRows(paths_, repetitions_).run(table);
    if (wanted('a')) startUp.crowdedStart(table);
}
