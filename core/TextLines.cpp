/*
 * Reads the rest of a file into one string in blocks, then hands out its lines from at_ onwards,
 * cutting overlong ones.
 */
#include "core/TextLines.h"

#include <algorithm>

#include "core/TextFile.h"
#include "platform/dos/Dos.h"

bool TextLines::read(DosFile* handle) {
    text_.clear();
    at_ = 0;
    char block[16 * 1024];
    for (std::size_t got; (got = Dos::read(block, sizeof block, handle)) > 0;) {
        text_.append(block, got);
        if (got < sizeof block) break;
    }
    return handle != nullptr;
}

bool TextLines::next(std::string& line) {
    line.clear();
    if (at_ >= text_.size()) return false;
    const std::size_t feed = text_.find('\n', at_);
    const bool fed = feed != std::string::npos;
    const std::size_t end = fed ? feed : text_.size();
    std::size_t length = end - at_;
    if (fed && length > 0 && length <= TextFile::fullLineCapacity && text_[end - 1] == '\r')
        --length;
    line.assign(text_, at_, std::min(length, TextFile::fullLineCapacity));
    // Moves past the whole line even when its text was cut, so the rest of a long line is not
    // taken for the next one.
    at_ = fed ? feed + 1 : end;
    return true;
}
