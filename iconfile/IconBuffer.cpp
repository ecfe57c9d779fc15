/*
 * Holds the shared picture as a function-local static, all zero until written.
 */
#include "iconfile/IconBuffer.h"

IconPixels& IconBuffer::pixels() {
    static IconPixels buffer{};
    return buffer;
}

void IconBuffer::fill(std::int16_t colour) {
    for (auto& column : pixels())
        column.fill(static_cast<std::int16_t>(colour & 15));
}
