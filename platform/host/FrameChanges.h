#pragma once
// What changed on the screen since the last presented frame, as a short
// list of rectangles. The frame compared is the screen with the pointer's
// arrow laid over it (its pixels as colours 16 and 17), so a moved arrow is a
// change like any other. Comparing 16 x 16 tiles keeps a thin outline (a
// blanker step, a caret) to the tiles it crosses, not its bounding box.

#include <cstdint>
#include <vector>

struct FrameRect {
    int x, y, w, h; // screen pixels
};

class FrameChanges {
  public:
    static constexpr int tile = 16;
    static constexpr std::uint8_t pointerOutline = 16;
    static constexpr std::uint8_t pointerFill = 17;

    // The frame to present next, width x lines, one byte a pixel.
    std::vector<std::uint8_t>& next() { return next_; }
    // Starts over: the next compare reports the whole frame (first frame,
    // uncovered window, new size or palette).
    void forget() { known_ = false; }
    bool known() const { return known_; }
    // The rectangles where next() differs from the last frame compared, which
    // it then becomes. Empty when nothing changed.
    const std::vector<FrameRect>& compare(int width, int lines);
    // The frame last compared: what the window now shows.
    const std::vector<std::uint8_t>& last() const { return last_; }

  private:
    bool tileChanged(int x, int y, int w, int h, int width) const;

    std::vector<std::uint8_t> next_, last_;
    std::vector<FrameRect> rects_;
    bool known_ = false;
};
