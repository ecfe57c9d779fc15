#pragma once
// An open DOS file: a host stream in text or binary mode, or the NUL device.
// Text mode turns LF into CR LF when writing and CR LF back into LF when
// reading (a lone LF reads as itself). Errors that DOS treats as critical
// (read-only medium, device failure) go to the critical-error handler.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

class FileSystem;

class DosFile {
  public:
    // Update ("r+"): an existing file, read and overwritten where it lies.
    enum class Access { Read, Write, Append, Update };

    // Opens a file of `files`, which the caller knows is not a directory;
    // null when the mode is not one DOS offers or the file system refuses.
    // drive is the DOS drive the file lies on (for errors). Everything
    // written goes through `files`, which outlives the file; reads, seeks
    // and the close are the C library's own on the stream `files` opened,
    // which a file system that fails reads hands out as such a stream.
    [[nodiscard]] static DosFile* open(FileSystem& files, const std::string& hostPath,
                                       const char* mode, int drive);
    // The NUL device: reads end at once, writes vanish.
    static DosFile* openDevice(int drive);
    // A scratch file already created on the host, whose content is to take
    // the place of `targetHost` once complete (see SafeReplace).
    // `guard` holds the scratch file's lock until the replacement is over.
    static DosFile* adoptScratch(FileSystem& files, std::FILE* stream, bool text, int drive,
                                 const std::string& scratchHost, const std::string& targetHost,
                                 int guard);

    ~DosFile();
    DosFile(const DosFile&) = delete;
    DosFile& operator=(const DosFile&) = delete;

    // False when what was written did not all reach the file; the object
    // is deleted by the caller.
    [[nodiscard]] bool close();
    int getChar();
    // The next line, up to its line feed (CR LF in text mode), at most
    // `keep` characters of it; the same as getChar() to the line feed.
    // False at the end of the file with nothing read.
    [[nodiscard]] bool readLine(std::string& line, std::size_t keep);
    [[nodiscard]] bool putChar(int c); // false when not written
    [[nodiscard]] std::size_t read(void* buffer, std::size_t size);
    [[nodiscard]] std::size_t write(const void* buffer, std::size_t size);
    [[nodiscard]] long length();
    // Moves to a byte offset from the start (binary files); false on failure.
    [[nodiscard]] bool seek(long offset);
    // Flushes what was written to the disk itself; false on failure.
    [[nodiscard]] bool sync();
    const std::string& scratchHost() const { return scratchHost_; }
    int scratchGuard() const { return scratchGuard_; }
    const std::string& targetHost() const { return targetHost_; }
    int drive() const { return drive_; }

    // Splits a C mode text; false when it is not one of the DOS modes.
    [[nodiscard]] static bool parseMode(const char* mode, Access& access, bool& text);

  private:
    DosFile(FileSystem* files, std::FILE* stream, bool text, int drive)
        : files_(files), stream_(stream), text_(text), drive_(drive) {}
    int rawGet();
    [[nodiscard]] bool rawPut(int c);
    void reportError(bool writing);

    FileSystem* files_ = nullptr; // null for the NUL device
    std::FILE* stream_ = nullptr; // null for the NUL device
    // The stream's buffer, given to it at once: left to itself, the C
    // library asks the system for the file's block size at the first read
    // or write, one more call for every file opened.
    std::unique_ptr<char[]> buffer_;
    bool text_ = false;
    int drive_ = 0;
    bool failed_ = false;     // a critical error was already reported
    std::string scratchHost_; // set for a replacement in progress
    std::string targetHost_;
    int scratchGuard_ = -1;
};
