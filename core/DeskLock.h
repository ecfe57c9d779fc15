#pragma once
// The desk's advisory lock: held around every read-modify-write of a desk
// file, so that two desks on one configuration directory (two windows, two
// users, two machines on a network drive) change its files one at a time.
// A desk that only reads never takes it. When the lock file cannot be made
// (a read-only desk directory) the change goes ahead unlocked and its save
// fails and is reported as any other. Never take it twice at once in one
// process: record locks belong to the process, so letting go of the inner
// one would let go of the outer one too.

#include "core/Desk.h"

class DeskLock {
  public:
    explicit DeskLock(const Desk& desk);
    ~DeskLock();
    DeskLock(const DeskLock&) = delete;
    DeskLock& operator=(const DeskLock&) = delete;

    bool held() const { return handle_ >= 0; }

  private:
    int handle_ = -1;
};
