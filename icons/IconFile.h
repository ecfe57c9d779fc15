#pragma once
// Reading and writing icon files (.ICN, .TBI: 515 bytes, 32 columns of 16
// bytes, two pixels a byte) and importing 32 x 32 16-colour Windows icons.
// Shared by the desk and icnconv.

#include <string>

#include "icons/IconBuffer.h"

enum IconReadResult { Failed = 0, Loaded = 1, Reserved = 30 };

class IconFile {
  public:
    // A name without an extension gets ".ICN"; any other name is used as typed.
    static std::string withDefaultExtension(const std::string& name);
    // On Loaded the pixels hold the picture; otherwise they are unchanged.
    static IconReadResult read(const std::string& name, IconPixels& pixels);
    static IconReadResult read(const std::string& name) { return read(name, IconBuffer::pixels()); }
    // 1 when written, 0 when the file cannot be created.
    static int write(const std::string& name, const IconPixels& pixels);
    static int write(const std::string& name) { return write(name, IconBuffer::pixels()); }
};
