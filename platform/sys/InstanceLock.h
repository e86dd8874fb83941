#pragma once
// One running copy per user: a lock file held with flock for the whole run,
// in the user's runtime folder (XDG_RUNTIME_DIR) or else in /tmp under a
// name that carries the user's id. The lock goes with the process, however
// it ends.

#include <string>

namespace platform {

enum class TInstanceLock {
    Acquired,      // this process is the first; the lock is held
    HeldElsewhere, // another process holds it
    Unavailable,   // no lock file could be used (the program runs anyway)
};

// The lock file's path for a program name.
std::string InstanceLockPath(const std::string& programName);

// Takes the lock of the file at path without waiting. On Acquired, fd
// receives the descriptor that holds it (keep it open). A file that is not
// a plain file of this user, or a link, is not used.
TInstanceLock LockInstanceFile(const std::string& path, int& fd);

// Releases a lock taken by LockInstanceFile.
void UnlockInstanceFile(int fd);

} // namespace platform
