/*
 * Ties each reader's name to its entry function in one constant table. The harness looks its
 * reader up once with find and then calls the entry for each input.
 */
#include "fuzz/FuzzReaders.h"

#include <array>

#include "fuzz/FuzzFileEntries.h"
#include "fuzz/FuzzOutsideEntries.h"
#include "fuzz/FuzzTextEntries.h"

namespace {
// The count must follow the list: too small fails to compile, too large leaves readers with null
// entries.
constexpr std::array<FuzzReader, 14> readers{{
    {"page_file", &FuzzFileEntries::pageFile},
    {"config_file", &FuzzFileEntries::configFile},
    {"menus_file", &FuzzFileEntries::menusFile},
    {"log_file", &FuzzFileEntries::logFile},
    {"icon_file", &FuzzFileEntries::iconFile},
    {"pcx_file", &FuzzFileEntries::pcxFile},
    {"undo_journal", &FuzzFileEntries::undoJournal},
    {"desk_command_line", &FuzzTextEntries::deskCommandLine},
    {"icnconv_command_line", &FuzzTextEntries::icnconvCommandLine},
    {"script", &FuzzTextEntries::script},
    {"batch_lines", &FuzzTextEntries::batchLines},
    {"picture_file", &FuzzOutsideEntries::pictureFile},
    {"desktop_entry", &FuzzOutsideEntries::desktopEntry},
    {"icon_theme", &FuzzOutsideEntries::iconTheme},
}};
} // namespace

std::span<const FuzzReader> FuzzReaders::all() {
    return readers;
}

// The pointer leads into the constant table, so callers may keep it.
const FuzzReader* FuzzReaders::find(std::string_view name) {
    for (const FuzzReader& reader : readers)
        if (reader.name == name) return &reader;
    return nullptr;
}
