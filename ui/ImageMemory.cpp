#include "ui/ImageMemory.h"

#include <new>

namespace {
struct Budget {
    bool limited = false;
    std::size_t bytes = 0;
};

Budget& budget() {
    static Budget b;
    return b;
}
} // namespace

int ImageMemory::obtain(std::vector<std::uint8_t>& buffer, std::size_t bytes) {
    Budget& b = budget();
    if (b.limited) {
        if (bytes > b.bytes) return 0;
        b.bytes -= bytes;
    }
    // The standard library reports exhausted memory by throwing; here it is a
    // plain refusal, like a failed allocation on the old machine.
    try {
        buffer.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        release(buffer);
        return 0;
    }
    return 1;
}

void ImageMemory::release(std::vector<std::uint8_t>& buffer) {
    std::vector<std::uint8_t>().swap(buffer);
}

void ImageMemory::setBudget(std::size_t bytes) {
    budget() = Budget{true, bytes};
}

void ImageMemory::unlimited() {
    budget() = Budget{};
}
