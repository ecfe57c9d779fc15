#pragma once
// A 32 x 32 picture backed by an icon or toolbar file: read from the file
// into an image block the first time, and from then on put as that block. A
// missing file draws nothing and is tried again at the next draw. While the
// DOS layer holds its listings (a start), images of one name share one read
// of the file, a failed one included.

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
    void load();

    std::string fileName_; // at most 54 characters
    std::unique_ptr<std::uint8_t[]> cache_;
};
