/*
 * Cuts a path from left to right, start moving past each part taken: "C:\APPS\TB.EXE" gives "C:",
 * "\APPS\" and "TB.EXE". A text of blanks alone leaves the parts empty.
 */
#include "core/DosPath.h"

namespace {
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
} // namespace

DosPath::DosPath(const std::string& text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return;
    if (text.size() >= start + 2 && text[start + 1] == ':' && isLetter(text[start])) {
        drive_ = text.substr(start, 2);
        start += 2;
    }
    std::size_t slash = text.find_last_of("\\/");
    if (slash != std::string::npos && slash >= start) {
        directory_ = text.substr(start, slash + 1 - start);
        start = slash + 1;
    }
    name_ = text.substr(start);
}

int DosPath::driveNumber() const {
    if (drive_.empty()) return -1;
    char c = drive_[0];
    // Lower-case letters lie above the capitals, so one comparison picks the base: 'c' and 'C'
    // both give 2.
    return c >= 'a' ? c - 'a' : c - 'A';
}

std::string DosPath::cdDirectory() const {
    if (directory_.size() <= 1) return directory_;
    return directory_.substr(0, directory_.size() - 1);
}
