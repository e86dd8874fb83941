/*
 * Keeps the instance lock's descriptor in one process-wide slot that starts at -1.
 * RefuseSecondInstance takes the lock and stores it there. AnotherInstanceRuns tests the lock for
 * a caller that keeps its own descriptor. ReleaseInstanceLock unlocks and resets the slot.
 */
#include "platform/host/SingleInstance.h"

#include "platform/host/MessageBox.h"
#include "platform/sys/InstanceLock.h"

namespace platform {
namespace {

int& heldLock()
{
    static int fd = -1;
    return fd;
}

} // namespace

bool RefuseSecondInstance(const std::string& programName, const std::string& lockPath)
{
    // A lock this process already holds means no other copy runs, so the file is not asked again.
    if (heldLock() >= 0)
        return false;
    int fd = -1;
    TInstanceLock r = LockInstanceFile(lockPath.empty() ? InstanceLockPath(programName) : lockPath, fd);
    if (r == TInstanceLock::HeldElsewhere) {
        MessageBox("D\xE9j\xE0 en cours d'ex\xE9"
                   "cution",
                   "Sorbel Control", MB_OK);
        return true;
    }
    // Any result other than HeldElsewhere lets the program go on, keeping whatever descriptor the
    // lock call gave back.
    heldLock() = fd;
    return false;
}

bool AnotherInstanceRuns(const std::string& programName, int& fd)
{
    fd = -1;
    if (heldLock() >= 0)
        return false;
    return LockInstanceFile(InstanceLockPath(programName), fd) == TInstanceLock::HeldElsewhere;
}

void ReleaseInstanceLock()
{
    UnlockInstanceFile(heldLock());
    heldLock() = -1;
}

} // namespace platform
