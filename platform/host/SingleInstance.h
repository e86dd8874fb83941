#pragma once
// The start-up check for a copy of the program that runs already (for this
// user). The first copy keeps the lock for its whole run; a second one shows
// "Déjà en cours d'exécution" captioned "Sorbel Control" and is told to end.

#include <string>

namespace platform {

// True when another copy runs: the box has been shown and the caller ends.
// The lock file is InstanceLockPath(programName) unless lockPath is given.
bool RefuseSecondInstance(const std::string& programName, const std::string& lockPath = std::string());

// Asks the lock without showing anything, for an object that lives the
// whole run (the widget library's application object): true when another
// holder has it. A free lock is taken and fd receives the descriptor that
// holds it (give it back with UnlockInstanceFile); when this process holds
// the lock through RefuseSecondInstance already, fd stays -1.
bool AnotherInstanceRuns(const std::string& programName, int& fd);

// Lets the lock go (tests; the program keeps it until it ends).
void ReleaseInstanceLock();

} // namespace platform
