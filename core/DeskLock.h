#pragma once
// The desk's lock: held around every read-modify-write of a desk file (a
// page, TB.GNF, the usage log, the import's files), so that two desks on one
// configuration directory (two windows, two users, two machines on a network
// drive) change its files one at a time. A desk that only reads never takes
// it. It is an advisory lock on TB.LCK and a holder file, TB.HLD, which
// names the desk holding it and reaches across machines on any network file
// system (see Dos::lock). When another desk keeps it for the whole wait of a
// few seconds, busy() is true and the caller changes nothing and shows
// busyMessage. When the lock files cannot be made (a read-only desk
// directory) the change goes ahead unlocked and its save fails and is
// reported as any other. Never take it twice at once in one process: the
// second take waits for the first and ends busy.

#include "core/Desk.h"

class DeskLock {
  public:
    static constexpr const char* busyMessage =
        "Another desk is changing this desk: nothing was changed. Try again.";

    explicit DeskLock(const Desk& desk);
    ~DeskLock();
    DeskLock(const DeskLock&) = delete;
    DeskLock& operator=(const DeskLock&) = delete;

    bool held() const { return handle_ >= 0; }
    bool busy() const { return busy_; }

  private:
    int handle_ = -1;
    bool busy_ = false;
};
