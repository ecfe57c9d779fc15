#pragma once
// Item 9: tovimport on a fresh desk with 300, 3,000 and 5,000 desktop
// entries (each with a 48 x 48 PNG icon of its own in a hicolor theme),
// against GLib's listing of the same entries and, where it is installed,
// rofi's drun mode shown on the same entries; the time per entry at 300
// and at 3,000; a second run of the same import, which changes nothing.

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchPaths.h"
#include "bench/ResultTable.h"

class ImportRows {
  public:
    ImportRows(BenchPaths paths, int repetitions)
        : paths_(std::move(paths)), repetitions_(repetitions) {}
    void run(ResultTable& table);

    // count desktop entries under data/applications and their icons under
    // data/icons/hicolor/48x48/apps, in a dozen menu categories.
    static void writeEntries(const std::filesystem::path& data, int count);

  private:
    struct Timed {
        std::vector<double> fresh, again, listing, rofi;
        std::string failure;
    };
    Timed measure(int count, bool withRofi) const;
    std::vector<std::string> environment(const std::filesystem::path& root) const;

    BenchPaths paths_;
    int repetitions_;
};
