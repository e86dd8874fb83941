#pragma once
// The start-up check for a copy of the program that runs already (for this
// user). The first copy keeps the lock for its whole run; a second one shows
// "Déjà en cours d'exécution" captioned "Sorbel Control" and is told to end.

#include <string>

namespace platform {

// True when another copy runs: the box has been shown and the caller ends.
// The lock file is InstanceLockPath(programName) unless lockPath is given.
bool RefuseSecondInstance(const std::string& programName, const std::string& lockPath = std::string());

// Lets the lock go (tests; the program keeps it until it ends).
void ReleaseInstanceLock();

} // namespace platform
