#include "ui/ImageMemory.h"

#include <new>

bool ImageMemory::obtain(std::vector<std::uint8_t>& buffer, std::size_t bytes) {
    if (left_ != unlimited) {
        if (bytes > left_) return false;
        left_ -= bytes;
    }
    // The standard library reports exhausted memory by throwing; here it is a
    // plain refusal, like a failed allocation on the old machine.
    try {
        buffer.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        release(buffer);
        return false;
    }
    return true;
}

void ImageMemory::release(std::vector<std::uint8_t>& buffer) {
    std::vector<std::uint8_t>().swap(buffer);
}
