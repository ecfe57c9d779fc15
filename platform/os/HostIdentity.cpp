/*
 * Each id is read from the system on the first call and kept in a function's static, so later
 * calls return the same string without another read. A failed read is kept just the same, until
 * the process ends.
 */
#include "platform/os/HostIdentity.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// The first line of a small system file, without blanks; empty when unread.
std::string firstWord(const char* path) {
    std::FILE* file = std::fopen(path, "re");
    if (!file) return {};
    char buffer[128] = {};
    // Takes at most 127 characters; an empty file gives null here and ends as an empty string.
    const bool got = std::fgets(buffer, sizeof buffer, file) != nullptr;
    std::fclose(file);
    std::string text = got ? buffer : "";
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return c == ' ' || c == '\n' || c == '\t'; }),
               text.end());
    return text;
}

} // namespace

const std::string& HostIdentity::hostName() {
    static const std::string name = [] {
        char text[256] = {};
        // The last byte stays zero, since a name cut to fit may come back unterminated.
        if (gethostname(text, sizeof text - 1) != 0 || !text[0]) return std::string("unknown");
        std::string out(text);
        // Holder files separate their fields by blanks: "my host" becomes "my_host", one field.
        std::replace(out.begin(), out.end(), ' ', '_');
        return out;
    }();
    return name;
}

const std::string& HostIdentity::machineId() {
    static const std::string id = [] {
        std::string text = firstWord("/etc/machine-id");
        return text.empty() ? firstWord("/var/lib/dbus/machine-id") : text;
    }();
    return id;
}

const std::string& HostIdentity::bootId() {
    static const std::string id = firstWord("/proc/sys/kernel/random/boot_id");
    return id;
}

const std::string& HostIdentity::mountSpace() {
    static const std::string space = [] {
        char link[128] = {};
        const ssize_t n = readlink("/proc/self/ns/mnt", link, sizeof link - 1);
        // readlink adds no terminating zero, so its count sets the length.
        return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : std::string();
    }();
    return space;
}
