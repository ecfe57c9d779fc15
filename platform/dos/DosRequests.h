#pragma once
// What the source files of the DOS services share: the machine a request
// reaches, its file system, and the checks a request makes of the path it
// resolved before it touches the disk.

#include <string>

#include "platform/dos/DosPathResolver.h"

class DosMachine;
class FileSystem;

class DosRequests {
  public:
    static DosMachine& machine();
    static FileSystem& files();
    // NUL, with any extension, is the null device in every directory.
    static bool isNullDevice(const ResolvedPath& path);
    static bool isDirectory(const std::string& hostPath);
    // The host directory that holds the path.
    static std::string parentOf(const ResolvedPath& path);
    // Resolves a path for a request that touches its drive; an unmapped drive,
    // or one whose medium is missing, is reported as not ready, and a look on
    // the way that failed as its own critical error: a failed read, whatever
    // the request.
    [[nodiscard]] static bool touch(const ResolvedPath& path, bool writing);
};
