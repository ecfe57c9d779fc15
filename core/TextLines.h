#pragma once
// A whole text file read at once and handed out line by line, with the
// rules of TextFile::readLine: a line ends at its line feed (a carriage
// return right before it is part of the line end), a line keeps at most
// TextFile::fullLineCapacity characters, and the last line may lack its
// line feed. For files read whole (the page files, by the hundred when Find
// reads the desk), where a read of each line through the stream would cost
// more than the file itself.

#include <string>
#include <string_view>

class DosFile;

class TextLines {
  public:
    // Reads the rest of the file from an open handle; false on a read error.
    bool read(DosFile* handle);
    // The next line; false (and an empty line) at the end of the text.
    bool next(std::string& line);
    bool empty() const { return text_.empty(); }

  private:
    std::string text_;
    std::size_t at_ = 0;
};
