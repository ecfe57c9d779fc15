/*
 * Holds the desk's lock file for one scope; configDir must be set before.
 */
#include "core/DeskLock.h"

#include "core/DeskFiles.h"
#include "core/DeskState.h"
#include "platform/dos/Dos.h"

DeskLock::DeskLock() : handle_(Dos::lock(deskState().configDir + DeskFiles::lock)) {}

DeskLock::~DeskLock() {
    Dos::unlock(handle_);
}
