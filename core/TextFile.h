#pragma once
// Line-oriented access to the DOS text files of the desk (TB.GNF, the page
// files, the launch files, USAGE.LOG). A TextFile holds only its line buffer;
// the caller opens, passes and closes the stream handles.

#include <array>
#include <cstdint>
#include <string>

class DosFile;

class TextFile {
  public:
    static constexpr std::size_t lineCapacity = 79; // characters of one line

    TextFile() = default;
    virtual ~TextFile() = default;

    [[nodiscard]] static DosFile* openWrite(const std::string& path);  // "wt", null on failure
    [[nodiscard]] static DosFile* openRead(const std::string& path);   // "rt", null on failure
    [[nodiscard]] static DosFile* openAppend(const std::string& path); // "at", null on failure
    [[nodiscard]] static bool close(DosFile* handle);                  // false on failure
    [[nodiscard]] static bool remove(const std::string& path); // true when gone; missing is fine
    // A file of the program's own, written under exactly that name: no
    // other case of it is looked for (see Dos::removeAsNamed).
    [[nodiscard]] static bool removeOwn(const std::string& path);
    // openRead for such a file: null at once when it is not there as named.
    [[nodiscard]] static DosFile* openOwnRead(const std::string& path);

    // Reads up to the next line feed. A line longer than 79 characters keeps
    // its first 79; the rest up to the line feed is dropped so that files of
    // fixed line counts stay aligned. At the end of the file the text is empty
    // and atEnd() is true.
    const char* readLine(DosFile* handle);
    // True when the last readLine met the end of the file before any character.
    bool atEnd() const { return atEnd_; }
    // Writes the text and a line feed. A failed character is remembered.
    // Every text of a page file, TB.GNF and the launch files goes out here,
    // whichever way it came in (a desktop entry, a file name, the command
    // line, a pasted button), and as one line: its control characters are
    // written as blanks (oneLine), so that no line end inside a field shifts
    // the lines after it (a path of "/tmp\nrm -rf ~" would otherwise become
    // the next field, or a command of the launch file) and no character
    // ends a DOS text file early.
    void writeLine(const std::string& text, DosFile* handle);
    // The text with each control character (0 to 31, and 127) a blank.
    static std::string oneLine(const std::string& text);

    // Touches the current drive so that a drive that is not ready raises a
    // critical error; the caller tests DeskState.diskError.noted afterwards.
    static void probeDrive();

    // The last line read as it stands in the file, up to 4096 characters,
    // for records that must write back what they did not change.
    const std::string& fullLine() const { return fullLine_; }
    static constexpr std::size_t fullLineCapacity = 4096;

    // Safe replacement of a whole file: openReplace creates a scratch file of
    // this process in the same directory; commitReplace flushes it to the
    // disk and, only if every line went out, renames it over the old file in
    // one step. On any failure the old file stays as it was and the result
    // is 0.
    [[nodiscard]] DosFile* openReplace(const std::string& path);
    [[nodiscard]] bool commitReplace(DosFile* handle, const std::string& path);

    // The decimal conversion used for numeric lines: leading blanks skipped,
    // an optional sign, digits up to the first other character; no digits
    // give 0. The 16-bit form keeps the low 16 bits.
    static std::int32_t toInt32(const std::string& text);
    static std::int16_t toInt16(const std::string& text);

  protected:
    std::array<char, lineCapacity + 1> line_{};
    bool atEnd_ = false;
    bool writeFailed_ = false;
    std::string fullLine_;
};
