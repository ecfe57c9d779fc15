/*
 * Turns a desk's usage log into two text tables, one above the other. run settles which desk is
 * meant, has a UsageSummary read the log and prints the result; table only formats a summary and
 * opens no file. Both tables share one title width, so their columns line up. main makes its BIOS
 * and DOS machines before it calls run.
 */
#include "tools/tovan/UsageReport.h"

#include <algorithm>
#include <cstdio>

#include "core/DeskDirectory.h"
#include "core/DeskFiles.h"
#include "core/StateDirectory.h"
#include "platform/dos/Dos.h"
#include "platform/os/HostOs.h"
#include "tools/options/TerminalText.h"

namespace {

// The columns a text takes in the terminal: one for each character, however
// many bytes its character set spends on it (UTF-8's continuation bytes
// take none).
std::size_t columns(const std::string& text) {
    std::size_t n = 0;
    // A byte of the form 10xxxxxx continues a character: "é" is the bytes C3 A9 and counts 1.
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string padRight(std::string text, std::size_t width) {
    const std::size_t used = columns(text);
    if (used < width) text.append(width - used, ' ');
    return text;
}

// Width is counted in bytes here, unlike in padRight; a text already too long comes back uncut.
std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string row(const std::string& title, std::size_t width, std::int64_t runs,
                std::int64_t seconds) {
    return "  " + padRight(title, width) + padLeft(std::to_string(runs), 8) +
           padLeft(UsageSummary::timeText(seconds), 14) + "\n";
}

std::string section(const char* name, const UsageSummary::Period& period, std::size_t width) {
    // The 2 extra columns match the indent of row, and the 22 in the rule below is the two number
    // columns, 8 + 14.
    std::string text = padRight(name, width + 2) + padLeft("Runs", 8) + padLeft("Time", 14) + "\n";
    if (period.programs.empty()) return text + "  (no program ran)\n";
    for (const UsageSummary::Program& program : period.programs)
        text += row(program.title.empty() ? "(no title)" : TerminalText::of(program.title), width,
                    program.runs, program.seconds);
    text += "  " + std::string(width + 22, '-') + "\n";
    return text + row("Total", width, period.runs, period.seconds);
}

} // namespace

std::string UsageReport::table(UsageSummary& summary, const std::string& source) {
    const UsageSummary::Period& all = summary.allTime();
    std::size_t width = 25;
    // Measured after TerminalText::of, since row prints that form. A longest title of 30 columns
    // makes the title column 30 wide; one of 10 leaves it at 25.
    for (const UsageSummary::Program& program : all.programs)
        width = std::max(width, columns(TerminalText::of(program.title)));
    std::string text = "Usage log " + source + "\n\n";
    text += section("All time", all, width) + "\n";
    text += section("Last 7 days", summary.lastWeek(), width);
    if (summary.skipped() > 0)
        text += "\n" + std::to_string(summary.skipped()) + " of " +
                std::to_string(summary.lines()) +
                " lines were not written by the desk and are left out.\n";
    return text;
}

int UsageReport::run(const std::string& deskArgument) {
    Desk desk;
    std::string problem;
    if (!DeskDirectory::settle(deskArgument, HostOs::workingDirectory(), desk, problem)) {
        std::fprintf(stderr, "tovan: %s\n", problem.c_str());
        return 1;
    }
    const std::string log = StateDirectory::forLaunch(desk) + DeskFiles::usageLog;
    const std::string hostLog = Dos::hostPath(log);
    // Only the messages use this name; the log is read by its DOS path.
    const std::string source = hostLog.empty() ? log : hostLog;
    UsageSummary summary(UsageSummary::localNow());
    if (!summary.readFile(log)) {
        // A desk that never launched has no log: nothing ran, which is no fault.
        std::printf("No program has been started from this desk yet (no %s).\n", source.c_str());
        return 0;
    }
    // fputs writes the text as it is, so a percent sign in a title is not taken as a format.
    std::fputs(table(summary, source).c_str(), stdout);
    return 0;
}
