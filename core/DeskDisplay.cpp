/*
 * Keeps the display kind as a one-word file and converts between kinds and page sizes. Recording
 * reads the old word first and replaces the file only on a difference.
 */
#include "core/DeskDisplay.h"

#include "core/DeskFiles.h"
#include "core/TextFile.h"

#include <string>

namespace {
constexpr char egaWord[] = "EGA";
constexpr char vgaWord[] = "VGA";
} // namespace

DeskDisplay::Kind DeskDisplay::read(const Desk& desk) {
    DosFile* file = TextFile::openRead(desk.file(DeskFiles::display));
    if (!file) return Kind::Unknown;
    TextFile text;
    const std::string line = text.readLine(file);
    (void)TextFile::close(file); // read only
    if (line == egaWord) return Kind::Ega;
    if (line == vgaWord) return Kind::Vga;
    return Kind::Unknown;
}

bool DeskDisplay::record(const Desk& desk, Kind kind) {
    // An unknown kind never overwrites a known record, and counts as success.
    if (kind == Kind::Unknown || read(desk) == kind) return true;
    const std::string path = desk.file(DeskFiles::display);
    TextFile text;
    DosFile* file = text.openReplace(path);
    if (!file) return false;
    text.writeLine(kind == Kind::Ega ? egaWord : vgaWord, file);
    return text.commitReplace(file, path);
}

DeskDisplay::Kind DeskDisplay::ofPageCapacity(int buttons) {
    // Just the two exact sizes are recognised: 15 gives Ega, 20 gives Vga, 16 gives Unknown.
    return buttons == egaButtons ? Kind::Ega : buttons == vgaButtons ? Kind::Vga : Kind::Unknown;
}

int DeskDisplay::pageButtons(Kind kind) {
    return kind == Kind::Ega ? egaButtons : vgaButtons;
}
