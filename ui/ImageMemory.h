#pragma once
// Memory for the screen images that windows keep of what lies beneath them.
// A request either gets all its bytes or nothing, so a window can refuse to
// open instead of drawing over a screen it could not save.
//
// The program's top makes the one its windows use (useImageMemory in
// WindowStack.h); a budget plays a machine that runs out of memory.

#include <cstddef>
#include <cstdint>
#include <vector>

class ImageMemory {
  public:
    static constexpr std::size_t unlimited = SIZE_MAX;

    // Only `budget` bytes can be obtained in all (released memory does not
    // come back to the budget); beyond it, what the machine has.
    explicit ImageMemory(std::size_t budget = unlimited) : left_(budget) {}

    // Sizes the buffer to bytes; true on success, false (buffer left empty)
    // when the memory is not there.
    [[nodiscard]] bool obtain(std::vector<std::uint8_t>& buffer, std::size_t bytes);
    // Gives the buffer's memory back.
    static void release(std::vector<std::uint8_t>& buffer);

  private:
    std::size_t left_;
};
