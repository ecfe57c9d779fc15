/*
 * Loads a batch file as lines and finds where a goto continues. Loading settles line ends, the end
 * mark and the length limit, so the interpreter steps through plain indices from 0. The label
 * search parses the stored lines as they stand, with no parameters expanded.
 */
#include "tools/tovan/BatchScript.h"

#include "platform/dos/Dos.h"
#include "tools/tovan/BatchLine.h"

#include <cctype>
#include <cstdio>

namespace {

// DOS compares labels on their first eight characters only.
std::string labelKey(const std::string& label) {
    std::string key = label.substr(0, 8);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

bool BatchScript::load(const std::string& dosPath) {
    DosFile* file = Dos::open(dosPath, "rt");
    if (!file) return false;
    lines_.clear();
    std::string current;
    bool cut = false;
    bool pending = false;
    auto finish = [&] {
        if (cut)
            std::fprintf(stderr, "Line %zu of %s cut to %zu characters\n", lines_.size() + 1,
                         dosPath.c_str(), BatchLine::maxLength);
        lines_.push_back(current);
        current.clear();
        cut = false;
        pending = false;
    };
    // Ctrl-Z (0x1A) ends the text even when more bytes follow it.
    for (int c = Dos::getChar(file); c >= 0 && c != 0x1A; c = Dos::getChar(file)) {
        if (c == '\n') {
            finish();
        } else if (c != '\r') {
            pending = true;
            if (current.size() < BatchLine::maxLength)
                current += static_cast<char>(c);
            else
                cut = true;
        }
    }
    // Keeps a last line without a newline; a file ending in one gains no extra empty line.
    if (pending) finish();
    Dos::closeAfterReading(file);
    return true;
}

long BatchScript::lineAfterLabel(const std::string& label) const {
    const std::string wanted = labelKey(label);
    // The first match wins: LONGLABEL1 and LONGLABEL2 both compare as LONGLABE. A label on the
    // last line gives size(), which ends the script.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const BatchLine parsed = BatchLine::parse(lines_[i]);
        if (parsed.kind == BatchLine::Kind::Label && labelKey(parsed.text) == wanted)
            return static_cast<long>(i + 1);
    }
    return -1;
}
