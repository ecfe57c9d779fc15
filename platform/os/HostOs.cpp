#include "platform/os/HostOs.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

// The owner's write bit, not an access check: root passes every access
// check, and a file its owner marked read-only must stay so for everyone.
bool HostOs::writable(const std::string& hostPath) {
    struct stat info {};
    return stat(hostPath.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) != 0;
}

std::string HostOs::executablePath() {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    buffer.resize(static_cast<std::size_t>(n));
    return buffer;
}

std::string HostOs::workingDirectory() {
    std::string buffer(PATH_MAX, '\0');
    if (!getcwd(buffer.data(), buffer.size())) return {};
    buffer.resize(buffer.find('\0'));
    return buffer;
}

int HostOs::lastError() {
    return errno;
}

void HostOs::clearError() {
    errno = 0;
}

HostFailure HostOs::classify(int errorNumber) {
    switch (errorNumber) {
    case 0:
        return HostFailure::None;
    case EROFS:
        return HostFailure::ReadOnly;
    case EIO:
        return HostFailure::Device;
    default:
        return HostFailure::Plain;
    }
}
