// The start-up check: a second copy is told so and refused.
#include "platform/host/SingleInstance.h"
#include "platform/sys/InstanceLock.h"
#include "testkit/TempDir.h"
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

TEST(SingleInstance, SecondCopyIsRefusedWithTheMessage)
{
    testkit::TempDir dir;
    const std::string path = dir.File("veltrix.lock");
    // The first copy, in another process, holds the lock until told to go.
    int toChild[2], fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        int fd = -1;
        char c = LockInstanceFile(path, fd) == TInstanceLock::Acquired ? 'y' : 'n';
        (void)!::write(fromChild[1], &c, 1);
        (void)!::read(toChild[0], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(fromChild[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    {
        testkit::MessageBoxResponder boxes;
        boxes.Answer(IDOK);
        EXPECT_TRUE(RefuseSecondInstance("veltrix", path));
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Last().Text, "D\xE9j\xE0 en cours d'ex\xE9"
                                     "cution");
        EXPECT_EQ(boxes.Last().Caption, "Sorbel Control");
        EXPECT_EQ(boxes.Last().Flags, MB_OK);
    }

    (void)!::write(toChild[1], &c, 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Once the first copy has ended, this one starts and keeps the lock.
    EXPECT_FALSE(RefuseSecondInstance("veltrix", path));
    int fd = -1;
    EXPECT_EQ(LockInstanceFile(path, fd), TInstanceLock::HeldElsewhere);
    ReleaseInstanceLock();
    for (int p : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
        ::close(p);
}

TEST(SingleInstance, AskingWithoutShowingTakesAFreeLockAndCountsThisProcessAsNone)
{
    testkit::TempDir dir;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string before = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);

    int first = -1, second = -1;
    EXPECT_FALSE(AnotherInstanceRuns("veltrix", first)) << "nobody holds it";
    EXPECT_GE(first, 0) << "the free lock is taken for the asker's lifetime";
    EXPECT_TRUE(AnotherInstanceRuns("veltrix", second)) << "the first holder is seen";
    EXPECT_EQ(second, -1);
    UnlockInstanceFile(first);

    // Once the program holds the lock, its own objects see no other copy.
    EXPECT_FALSE(RefuseSecondInstance("veltrix"));
    EXPECT_FALSE(AnotherInstanceRuns("veltrix", second));
    EXPECT_EQ(second, -1) << "nothing more is held";
    ReleaseInstanceLock();

    if (saved)
        ::setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}
