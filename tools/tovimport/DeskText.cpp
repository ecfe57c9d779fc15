#include "tools/tovimport/DeskText.h"

#include <glib.h>

namespace {

bool plainAscii(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 128) return false;
    return true;
}

} // namespace

std::string DeskText::fromUtf8(const std::string& text) {
    // ASCII is the same in both, and most names are ASCII: no converter
    // need be opened for them (thousands of entries each open one).
    if (plainAscii(text)) return text;
    gchar* converted =
        g_convert_with_fallback(text.c_str(), -1, "CP437", "UTF-8", "?", nullptr, nullptr, nullptr);
    if (!converted) {
        // Not UTF-8 after all: keep the plain ASCII of it.
        std::string out;
        for (unsigned char c : text)
            out += c < 128 ? static_cast<char>(c) : '?';
        return out;
    }
    std::string out = converted;
    g_free(converted);
    return out;
}
