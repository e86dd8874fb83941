/*
 * Allows one running copy per user through an flock on a lock file. InstanceLockPath picks the
 * file, and LockInstanceFile opens and locks it without waiting. The descriptor it hands out holds
 * the lock until UnlockInstanceFile or the end of the process closes it.
 */
#include "platform/sys/InstanceLock.h"

#include "platform/sys/IoRetry.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string InstanceLockPath(const std::string& programName)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    // The runtime folder is used only when it is an absolute path to a directory owned by this
    // user. Otherwise the uid in the /tmp name keeps users apart: "app" for uid 1000 gives
    // "/tmp/app-1000.lock".
    if (runtime && *runtime == '/' && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
        return std::string(runtime) + "/" + programName + ".lock";
    return "/tmp/" + programName + "-" + std::to_string(::getuid()) + ".lock";
}

TInstanceLock LockInstanceFile(const std::string& path, int& fd)
{
    fd = -1;
    // No link is followed: in a shared folder another user could point one
    // anywhere.
    const int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (f < 0)
        return TInstanceLock::Unavailable;
    struct stat st {};
    if (::fstat(f, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        ::close(f);
        return TInstanceLock::Unavailable;
    }
    if (RetryInterrupted([&] { return ::flock(f, LOCK_EX | LOCK_NB); }) != 0) {
        // EWOULDBLOCK is the one sign that another process holds the lock; any other flock error
        // makes the file unusable.
        const bool held = errno == EWOULDBLOCK;
        ::close(f);
        return held ? TInstanceLock::HeldElsewhere : TInstanceLock::Unavailable;
    }
    fd = f;
    return TInstanceLock::Acquired;
}

void UnlockInstanceFile(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace platform
