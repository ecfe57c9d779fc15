#pragma once
// The lines of one batch file, read through the DOS layer. A line longer than
// a DOS command line is cut at that length, and the cut is reported on
// stderr, so nothing beyond the boundary reaches the interpreter.

#include <cstddef>
#include <string>
#include <vector>

class BatchScript {
  public:
    // Reads the file (DOS path). False when it cannot be opened.
    bool load(const std::string& dosPath);
    std::size_t size() const { return lines_.size(); }
    const std::string& line(std::size_t index) const { return lines_[index]; }
    // Index of the line after ":label" (first eight characters compared
    // without regard to case, as DOS does), or -1 when there is none.
    long lineAfterLabel(const std::string& label) const;

  private:
    std::vector<std::string> lines_;
};
