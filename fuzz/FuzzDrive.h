#pragma once
// The scratch disk every fuzz entry works on: a fresh host directory mapped
// as drive D: and as the only drive, so that no name an input carries can
// reach a file outside it. Made on first use, removed when the process ends.

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzDrive {
  public:
    // Maps the scratch directory as D: (again, should a test have changed
    // the drive table), makes D:\ current and empties it: every input starts
    // on a bare disk, whatever the input before left there and however its
    // entry returned.
    static FuzzDrive& enter();

    // Writes, reads and removes files of the scratch directory by host name.
    void put(const std::string& name, const std::uint8_t* data, std::size_t size) const;
    void put(const std::string& name, const std::string& bytes) const;
    std::string get(const std::string& name) const;
    bool has(const std::string& name) const;
    void remove(const std::string& name) const;

    FuzzDrive(const FuzzDrive&) = delete;
    FuzzDrive& operator=(const FuzzDrive&) = delete;
    ~FuzzDrive();

  private:
    FuzzDrive();
    void clear() const;
    std::string root_;
};
