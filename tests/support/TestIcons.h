#pragma once
// Icon files for tests that draw pictures: one colour in each quarter, so a
// probe tells where the picture landed and whether it moved.

#include <cstdio>
#include <random>
#include <string>

#include "iconfile/IconFile.h"

namespace testicons {

// Upper left, upper right, lower left, lower right.
inline constexpr int quarterColours[4] = {1, 4, 2, 14};

inline IconPixels quarterPixels() {
    IconPixels pixels{};
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            pixels[x][y] =
                static_cast<std::int16_t>(quarterColours[(y < 16 ? 0 : 2) + (x < 16 ? 0 : 1)]);
    return pixels;
}

// A fresh file under /tmp, removed again when the object goes.
class TempIcon {
  public:
    explicit TempIcon(const std::string& stem)
        : path_("/tmp/tv-" + stem + "-" + std::to_string(runId()) + "-" +
                std::to_string(counter()++) + ".ICN") {
        // The name is no DOS name, so the file is made on the host directly.
        const IconBytes bytes = IconFile::encode(quarterPixels(), IconFile::currentVersion);
        if (std::FILE* f = std::fopen(path_.c_str(), "wb")) {
            written_ = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
            written_ = std::fclose(f) == 0 && written_;
        }
    }
    ~TempIcon() { std::remove(path_.c_str()); }
    TempIcon(const TempIcon&) = delete;
    TempIcon& operator=(const TempIcon&) = delete;

    const std::string& path() const { return path_; }
    // Test programs run side by side: each run names its files apart.
    static unsigned runId() {
        static const unsigned id = std::random_device{}();
        return id;
    }
    bool written() const { return written_; }

  private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::string path_;
    bool written_ = false;
};

} // namespace testicons
