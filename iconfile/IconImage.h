#pragma once
// A 32 x 32 picture backed by an icon or toolbar file: drawn from the file
// pixel by pixel the first time, captured from the screen, and from then on
// put back as one block. A missing file draws nothing and is tried again at
// the next draw.

#include <cstdint>
#include <memory>
#include <string>

class IconImage {
  public:
    static constexpr std::size_t nameCapacity = 54;

    explicit IconImage(const std::string& fileName);
    IconImage(const IconImage&) = delete;
    IconImage& operator=(const IconImage&) = delete;
    ~IconImage();

    void draw(int x, int y);
    bool isCached() const { return cache_ != nullptr; }
    const std::string& fileName() const { return fileName_; }

  private:
    bool drawFromFile(int x, int y);
    void capture(int x, int y);

    std::string fileName_; // at most 54 characters
    std::unique_ptr<std::uint8_t[]> cache_;
};
