#pragma once
// Holds the desk's lock (the record lock on TB.LCK in the desk directory
// that the desk takes around its own changes) while an import changes the
// desk, so that a desk open meanwhile never reads a page half written.

#include <string>

class DeskLockHold {
  public:
    static constexpr const char* fileName = "TB.LCK";
    // Waits for the lock; held() is false when the lock file cannot be made.
    explicit DeskLockHold(const std::string& deskDir);
    ~DeskLockHold();
    DeskLockHold(const DeskLockHold&) = delete;
    DeskLockHold& operator=(const DeskLockHold&) = delete;
    bool held() const { return handle_ >= 0; }

  private:
    int handle_ = -1;
};
