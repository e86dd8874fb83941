// The per-user instance lock: held by one open file at a time, released with
// the process, and never taken through a link or a file of another kind.
#include "platform/sys/InstanceLock.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstGoes)
{
    testkit::TempDir dir;
    const std::string path = dir.File("veltrix.lock");
    int first = -1, second = -1;
    ASSERT_EQ(LockInstanceFile(path, first), TInstanceLock::Acquired);
    // A second descriptor in the same process is refused too, so the lock belongs to the open
    // file. The failed call leaves the descriptor at -1.
    EXPECT_EQ(LockInstanceFile(path, second), TInstanceLock::HeldElsewhere);
    EXPECT_EQ(second, -1);
    // Another process sees it held too.
    pid_t pid = ::fork();
    // The child reports through its exit code and leaves with _exit, so none of the parent's test
    // teardown runs in it.
    if (pid == 0) {
        int fd = -1;
        ::_exit(LockInstanceFile(path, fd) == TInstanceLock::HeldElsewhere ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The lock can be acquired again only once the first descriptor is released.
    UnlockInstanceFile(first);
    EXPECT_EQ(LockInstanceFile(path, second), TInstanceLock::Acquired);
    UnlockInstanceFile(second);
}

TEST(InstanceLock, LinkOrFolderIsNotUsed)
{
    testkit::TempDir dir;
    const std::string target = dir.File("ailleurs");
    const std::string link = dir.File("veltrix.lock");
    std::filesystem::create_symlink(target, link);
    int fd = -1;
    // A symlink at the lock path is refused, and its target is not created.
    EXPECT_EQ(LockInstanceFile(link, fd), TInstanceLock::Unavailable);
    EXPECT_FALSE(std::filesystem::exists(target)) << "the link was followed";
    std::filesystem::create_directory(dir.File("dossier"));
    // A folder at the lock path is refused as well.
    EXPECT_EQ(LockInstanceFile(dir.File("dossier"), fd), TInstanceLock::Unavailable);
}

TEST(InstanceLock, PathIsPerUser)
{
    const std::string p = InstanceLockPath("veltrix");
    EXPECT_NE(p.find("veltrix"), std::string::npos);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Without XDG_RUNTIME_DIR the path falls back to /tmp and is made per user by the user id.
    if (!runtime || !*runtime) {
        EXPECT_EQ(p, "/tmp/veltrix-" + std::to_string(::getuid()) + ".lock");
    }
}
