#pragma once
// A 32 x 32 picture backed by an icon or toolbar file: drawn from the file
// pixel by pixel the first time, captured from the screen, and from then on
// put back as one block. A missing file draws nothing and is tried again at
// the next draw.

#include <cstdint>
#include <string>
#include <vector>

class IconImage {
  public:
    explicit IconImage(const std::string& fileName);
    IconImage(const IconImage&) = delete;
    IconImage& operator=(const IconImage&) = delete;
    ~IconImage();

    void draw(int x, int y);
    bool isCached() const { return !cache_.empty(); }
    const std::string& fileName() const { return fileName_; }

  private:
    std::string fileName_; // at most 54 characters
    std::vector<std::uint8_t> cache_;
};
