#pragma once
// Memory for the screen images that windows keep of what lies beneath them.
// A request either gets all its bytes or nothing, so a window can refuse to
// open instead of drawing over a screen it could not save.
//
// Tests can set a budget of bytes to play a machine that runs out of memory.

#include <cstddef>
#include <cstdint>
#include <vector>

class ImageMemory {
  public:
    // Sizes the buffer to bytes; 1 on success, 0 (buffer left empty) when the
    // memory is not there.
    static int obtain(std::vector<std::uint8_t>& buffer, std::size_t bytes);
    // Gives the buffer's memory back.
    static void release(std::vector<std::uint8_t>& buffer);

    // From now on only this many bytes can be obtained in all (released
    // memory does not come back to the budget).
    static void setBudget(std::size_t bytes);
    static void unlimited();
};
