/*
 * Collects measurement rows in the order they are added and renders them as Markdown. The static
 * helpers turn raw seconds, shares and KiB into the texts that callers can put in a row, so the
 * table itself handles only finished strings, the ratio and the verdict.
 */
#include "bench/ResultTable.h"

#include <cstdio>

namespace {

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

void ResultTable::failed(const std::string& item, const std::string& measure,
                         const std::string& why) {
    ResultRow row;
    row.item = item;
    row.measure = measure;
    // A lone dash as the figure marks a missing measurement; text() tests for it and prints a dash
    // for the ratio too.
    row.figure.assign(1, '-');
    row.baseline = row.target = row.figure;
    row.met = false;
    row.note = why;
    rows_.push_back(row);
}

bool ResultTable::allMet() const {
    for (const ResultRow& row : rows_)
        if (!row.met) return false;
    // An empty table counts as met.
    return true;
}

std::string ResultTable::text() const {
    std::string out = "| # | measure | figure | baseline | ratio | target | met |\n"
                      "|---|---|---|---|---|---|---|\n";
    for (const ResultRow& row : rows_) {
        // Small ratios get four decimals, so 0.004 prints as 0.0040 instead of 0.00.
        const std::string ratio = row.figure == "-"  ? "-"
                                  : row.ratio < 0.01 ? format("%.4f", row.ratio)
                                                     : format("%.2f", row.ratio);
        const std::string met = row.target.empty() ? "" : row.met ? "yes" : "NO";
        for (const std::string* cell :
             {&row.item, &row.measure, &row.figure, &row.baseline, &ratio, &row.target, &met})
            out.append("| ").append(*cell).append(" ");
        out.append("|\n");
    }
    // Each note starts with a line break, which also leaves the blank line that ends the Markdown
    // table.
    for (const ResultRow& row : rows_)
        if (!row.note.empty()) out.append("\n").append(row.item).append(": ").append(row.note);
    return out.append("\n");
}

std::string ResultTable::milliseconds(double seconds) {
    return format("%.2f ms", seconds * 1e3);
}

std::string ResultTable::microseconds(double seconds) {
    return format("%.1f µs", seconds * 1e6);
}

std::string ResultTable::percent(double share) {
    return format("%.2f %%", share * 100);
}

std::string ResultTable::mebibytes(long kib) {
    return format("%.1f MiB", static_cast<double>(kib) / 1024);
}

std::string ResultTable::seconds(double seconds) {
    return format("%.3f s", seconds);
}
