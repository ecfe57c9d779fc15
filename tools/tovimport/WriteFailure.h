#pragma once
// Why a file could not be written, in words a user can act on: the
// directory is missing or closed to this user, the name is no DOS name, the
// file is read-only, or the disk took no more.

#include <string>

class WriteFailure {
  public:
    // The file (a DOS path) that a write has just failed to make or replace.
    static std::string reasonFor(const std::string& path);
};
