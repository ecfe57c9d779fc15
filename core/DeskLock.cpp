/*
 * Ties the lock to the object's lifetime: the constructor takes it, the destructor hands the
 * handle back.
 */
#include "core/DeskLock.h"

#include "core/DeskFiles.h"
#include "platform/dos/Dos.h"

DeskLock::DeskLock(const Desk& desk) {
    handle_ = Dos::lock(desk.file(DeskFiles::lock), desk.file(DeskFiles::lockHolder),
                        desk.file(DeskFiles::lockTakeover));
    busy_ = handle_ == Dos::lockBusy;
}

DeskLock::~DeskLock() {
    Dos::unlock(handle_);
}
