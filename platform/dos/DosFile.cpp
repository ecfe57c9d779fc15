/*
 * Carries reads and writes between DOS callers and a C stream, converting line ends in text mode.
 * Files come from open, or from adoptScratch when they are to replace another, and a null stream
 * stands for the device that swallows everything. Operations that can fail clear the host error
 * first, so that the code reportError passes to the critical-error handler belongs to that
 * operation. Buffered output may fail only when it is flushed, so a writer must look at the result
 * of close before deleting the object; the destructor discards it.
 */
#include "platform/dos/DosFile.h"

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DosMachine.h"
#include "platform/os/FileSystem.h"
#include "platform/os/HostFiles.h"
#include "platform/os/HostOs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace {
// A pipe, a device or a directory where a file should be, or a link where
// a file is to be written, is told once on the error output (the program
// goes on without the file).
void tellRefused(const std::string& hostPath, int error) {
    if (error != ENXIO && error != ELOOP) return;
    // The set lives in the installed machine, not in the file object, so a path tried again later
    // stays silent.
    if (!DosMachine::installed().refusalsTold().insert(hostPath).second) return;
    std::fprintf(stderr, "%s: %s\n", hostPath.c_str(),
                 error == ENXIO ? "not a regular file: not opened"
                                : "a symbolic link: not written through");
}
} // namespace

// The plus counts only straight after the r and is cut out before the rest is judged: "r+b"
// becomes "rb" with update set, while "rb+" and "w+" are refused. A bare letter means text. On
// false, access may already have been changed, so neither output may be used.
bool DosFile::parseMode(const char* mode, Access& access, bool& text) {
    if (!mode) return false;
    std::string m = mode;
    const bool update = m.size() >= 2 && m[0] == 'r' && m[1] == '+';
    if (update) m.erase(1, 1);
    if (m.empty() || m.size() > 2) return false;
    switch (m[0]) {
    case 'r':
        access = update ? Access::Update : Access::Read;
        break;
    case 'w':
        access = Access::Write;
        break;
    case 'a':
        access = Access::Append;
        break;
    default:
        return false;
    }
    if (m.size() == 1 || m[1] == 't') {
        text = true;
        return true;
    }
    text = false;
    return m[1] == 'b';
}

DosFile* DosFile::open(FileSystem& files, const std::string& hostPath, const char* mode,
                       int drive) {
    Access access{};
    bool text = false;
    if (!parseMode(mode, access, text)) return nullptr;
    const HostFiles::OpenFor how = access == Access::Read     ? HostFiles::OpenFor::Read
                                   : access == Access::Write  ? HostFiles::OpenFor::Write
                                   : access == Access::Update ? HostFiles::OpenFor::Update
                                                              : HostFiles::OpenFor::Append;
    HostOs::clearError();
    std::FILE* stream = files.open(hostPath, how);
    if (!stream) {
        tellRefused(hostPath, HostOs::lastError());
        // Update counts as writing here, since only plain Read passes false.
        CriticalErrors::raiseForHostError(drive, HostOs::lastError(), access != Access::Read);
        return nullptr;
    }
    auto* file = new DosFile(&files, stream, text, drive);
    file->buffer_.reset(new char[BUFSIZ]);
    // The C library accepts a buffer only before the first read or write on the stream, and the
    // buffer must live until the stream is closed.
    std::setvbuf(stream, file->buffer_.get(), _IOFBF, BUFSIZ);
    return file;
}

DosFile* DosFile::openDevice(int drive) {
    return new DosFile(nullptr, nullptr, false, drive);
}

DosFile* DosFile::adoptScratch(FileSystem& files, std::FILE* stream, bool text, int drive,
                               const std::string& scratchHost, const std::string& targetHost,
                               int guard) {
    auto* file = new DosFile(&files, stream, text, drive);
    file->scratchGuard_ = guard;
    file->scratchHost_ = scratchHost;
    file->targetHost_ = targetHost;
    return file;
}

bool DosFile::sync() {
    if (!stream_) return true;
    HostOs::clearError();
    if (files_->sync(stream_)) return true;
    reportError(true);
    return false;
}

DosFile::~DosFile() {
    // Runs before the members are destroyed, so buffer_ still exists while fclose flushes it.
    if (stream_) std::fclose(stream_);
}

void DosFile::reportError(bool writing) {
    if (failed_) return;
    // failed_ is set only when the handler call returns true, so an error that was not raised
    // leaves a later one free to be reported.
    if (CriticalErrors::raiseForHostError(drive_, HostOs::lastError(), writing)) failed_ = true;
}

bool DosFile::close() {
    if (!stream_) return true;
    HostOs::clearError();
    const int result = std::fclose(stream_);
    // Keeps the destructor from closing the stream twice; from here on the object behaves like the
    // NUL device.
    stream_ = nullptr;
    if (result != 0) reportError(true);
    return result == 0;
}

int DosFile::rawGet() {
    HostOs::clearError();
    const int c = std::getc(stream_);
    // EOF stands for both the end and a failure; only ferror tells them apart.
    if (c == EOF && std::ferror(stream_)) reportError(false);
    return c == EOF ? -1 : c;
}

bool DosFile::rawPut(int c) {
    const auto byte = static_cast<unsigned char>(c);
    HostOs::clearError();
    if (files_->write(stream_, &byte, 1) == 1) return true;
    reportError(true);
    return false;
}

int DosFile::getChar() {
    if (!stream_) return -1;
    const int c = rawGet();
    if (!text_ || c != '\r') return c;
    // One byte of look-ahead decides: CR LF gives a single line feed, while any other byte is
    // pushed back and the CR is returned as itself. In CR CR LF the first call gives CR and the
    // second a line feed.
    const int next = std::getc(stream_);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, stream_);
    return '\r';
}

bool DosFile::readLine(std::string& line, std::size_t keep) {
    line.clear();
    if (!stream_) return false;
    HostOs::clearError();
    bool fed = false;
    const long length = HostFiles::readLine(stream_, line, keep, fed);
    if (std::ferror(stream_)) reportError(false);
    // In text mode a carriage return right before the line feed is part of
    // the line's end; in a line cut to `keep` it is cut off anyway.
    if (text_ && fed && length > 0 && std::size_t(length) <= keep && line.back() == '\r')
        line.pop_back();
    return length >= 0;
}

bool DosFile::putChar(int c) {
    const auto byte = static_cast<unsigned char>(c);
    if (!stream_) return true;
    // The carriage return goes out first; if it fails, the line feed is not tried.
    if (text_ && byte == '\n' && !rawPut('\r')) return false;
    return rawPut(byte);
}

std::size_t DosFile::read(void* buffer, std::size_t size) {
    if (!stream_) return 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    if (!text_) {
        HostOs::clearError();
        const std::size_t got = std::fread(bytes, 1, size, stream_);
        if (got < size && std::ferror(stream_)) reportError(false);
        return got;
    }
    std::size_t got = 0;
    // Going through getChar makes the count one of converted characters: the four bytes "a", CR,
    // LF, "b" fill three places.
    for (int c; got < size && (c = getChar()) != -1;)
        bytes[got++] = static_cast<unsigned char>(c);
    return got;
}

std::size_t DosFile::write(const void* buffer, std::size_t size) {
    if (!stream_) return size;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    if (!text_) {
        HostOs::clearError();
        const std::size_t put = files_->write(stream_, bytes, size);
        if (put < size) reportError(true);
        return put;
    }
    // Line feeds become CR LF, and the whole goes out in one write.
    std::string converted;
    // Allows for one line feed in sixteen bytes; text with shorter lines merely makes the string
    // grow.
    converted.reserve(size + size / 16);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] == '\n') converted += '\r';
        converted += static_cast<char>(bytes[i]);
    }
    HostOs::clearError();
    const std::size_t out = files_->write(stream_, converted.data(), converted.size());
    if (out == converted.size()) return size;
    reportError(true);
    // The bytes given whose every byte went out.
    std::size_t put = 0;
    // Turns the count of converted bytes back into the caller's. For "a\nb", four bytes are sent;
    // if two went out, "a" ends at 1 and the line feed at 3, so the answer is 1 and the lone CR is
    // not counted.
    for (std::size_t at = 0; put < size; ++put) {
        at += bytes[put] == '\n' ? 2 : 1;
        if (at > out) break;
    }
    return put;
}

bool DosFile::seek(long offset) {
    if (!stream_) return offset == 0;
    // The offset counts bytes as stored, carriage returns included, even in text mode. C also
    // requires such a move between reading and writing an update stream.
    return offset >= 0 && std::fseek(stream_, offset, SEEK_SET) == 0;
}

long DosFile::length() {
    if (!stream_) return 0;
    const long here = std::ftell(stream_);
    if (here < 0 || std::fseek(stream_, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(stream_);
    // Returns to the saved position, so asking for the length does not disturb reading or writing
    // in progress.
    std::fseek(stream_, here, SEEK_SET);
    return end;
}
