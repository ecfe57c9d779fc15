/*
 * Opens, reads, writes and replaces text files through Dos, which does the stream work. Reading
 * keeps two copies of a line, a full one and one cut to 79 characters. For a replacement the order
 * is openReplace, writeLine for the lines, then commitReplace; the three share writeFailed_, so
 * one TextFile carries one replacement at a time.
 */
#include "core/TextFile.h"

#include "platform/dos/Dos.h"

#include <algorithm>

DosFile* TextFile::openWrite(const std::string& path) {
    return Dos::open(path, "wt");
}

DosFile* TextFile::openRead(const std::string& path) {
    return Dos::open(path, "rt");
}

DosFile* TextFile::openAppend(const std::string& path) {
    return Dos::open(path, "at");
}

bool TextFile::close(DosFile* handle) {
    return handle && Dos::close(handle);
}

bool TextFile::remove(const std::string& path) {
    return Dos::remove(path);
}

bool TextFile::removeOwn(const std::string& path) {
    return Dos::removeAsNamed(path);
}

DosFile* TextFile::openOwnRead(const std::string& path) {
    return Dos::missingAsNamed(path) ? nullptr : openRead(path);
}

// The returned pointer is to line_, which the next call overwrites, so a caller that keeps the
// text copies it first.
const char* TextFile::readLine(DosFile* handle) {
    atEnd_ = !Dos::readLine(handle, fullLine_, fullLineCapacity);
    const std::size_t used = std::min(fullLine_.size(), lineCapacity);
    std::copy_n(fullLine_.begin(), used, line_.begin());
    line_[used] = '\0';
    return line_.data();
}

std::string TextFile::oneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    return line;
}

void TextFile::writeLine(const std::string& text, DosFile* handle) {
    // A null handle counts as a failed write.
    if (!handle) {
        writeFailed_ = true;
        return;
    }
    for (char c : oneLine(text))
        if (!Dos::putChar(static_cast<unsigned char>(c), handle)) writeFailed_ = true;
    if (!Dos::putChar('\n', handle)) writeFailed_ = true;
}

void TextFile::probeDrive() {
    if (DosFile* f = Dos::open("TEST.TMP", "rt")) Dos::closeAfterReading(f);
}

DosFile* TextFile::openReplace(const std::string& path) {
    writeFailed_ = false;
    return Dos::openReplace(path, "wt");
}

bool TextFile::commitReplace(DosFile* handle, const std::string&) {
    if (!handle) return 0;
    return Dos::commitReplace(handle, !writeFailed_);
}

std::int32_t TextFile::toInt32(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::uint32_t value = 0; // wraps like the 32-bit conversion it stands for
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    // Negating while unsigned keeps "-2147483648" in range, where negating a signed value of that
    // size would overflow.
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

// "40000" gives -25536: it lies above 32767, so 65536 is taken off.
std::int16_t TextFile::toInt16(const std::string& text) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(toInt32(text) & 0xFFFF));
}
