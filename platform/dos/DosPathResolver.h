#pragma once
// Turns a DOS path into the host path it names: drive letter and colon
// (optional), '\' or '/' separators, '.' and '..' (never above the root),
// relative to the drive's own current directory. Each existing component is
// matched to its host name (exactly, else without regard to case, else by its
// short name); the components from the first missing one on stay as given,
// which is how new files get the name the program chose.

#include <string>
#include <vector>

struct ResolvedPath {
    int drive = -1;                 // 0 = A; -1 when the drive letter is not one
    bool mapped = false;            // the drive has a host directory
    bool ready = false;             // ... and that directory exists (a diskette is in)
    std::vector<std::string> parts; // host names below the drive's root
    std::size_t missing = 0;        // index of the first part not found
    std::string host;               // the drive's root joined with the parts
    bool directory = false;         // found, and a directory (links followed)
    // The host's error when a look on the way failed as a device fails (a
    // sector that cannot be read, a medium gone): then nothing is known of
    // the path, neither that it is there nor that it is missing, so that no
    // request takes an unreadable file for a missing one and writes over it.
    int failure = 0;
    bool found() const { return ready && failure == 0 && missing == parts.size(); }
    // True when every part but the last exists: the place to create it.
    bool parentFound() const { return ready && failure == 0 && missing + 1 >= parts.size(); }
};

class DosPathResolver {
  public:
    static ResolvedPath resolve(const std::string& dosPath);
    // The host path of the names exactly as given, without a look at the
    // disk: what resolve() gives whenever that path exists and is not the
    // current directory itself (`belowCurrent`). False for a bad or
    // unmapped drive.
    static bool asNamed(const std::string& dosPath, std::string& host, bool& belowCurrent);
    // resolve, and a drive that is not ready or a look that failed raises
    // the critical error as DOS does before the call fails.
    static ResolvedPath resolveOrRaise(const std::string& dosPath);
    // Splits off "X:" when present; drive -1 when absent, -2 when the
    // character before the colon is not a letter.
    static int splitDrive(const std::string& path, std::string& rest);
    // The components of a path after the drive, separators '\' and '/'.
    static std::vector<std::string> split(const std::string& path);
    // Splits a path into its directory (with the drive, if any, so that it
    // resolves on its own) and its last name. False for a bad drive letter.
    [[nodiscard]] static bool splitName(const std::string& path, std::string& directory,
                                        std::string& name);
    static bool isSeparator(char c) { return c == '\\' || c == '/'; }
};
