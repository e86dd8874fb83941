/*
 * Tests whole-file writing and bounded reading. WriteFileWhole replaces a file's contents and
 * keeps its permission bits. On failure it returns an error text and leaves the old contents
 * intact, with no extra entry in the folder. ReadFileHead reads at most a limit and fails on a
 * missing file or a folder. Its buffer follows the data rather than the limit, and it reads a pipe
 * to its end.
 */
#include "platform/sys/FileWrite.h"
#include "platform/sys/FileRead.h"
#include "platform/sys/IoRetry.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace platform;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads back up to 1 MiB, more than any file here holds, and marks a failed read in the calling
// test.
Bytes Read(const std::string& path)
{
    Bytes out;
    EXPECT_TRUE(ReadFileHead(path, 1 << 20, out));
    return out;
}

std::size_t EntriesIn(const std::filesystem::path& dir)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
}

} // namespace

TEST(FileWrite, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    testkit::TempDir dir;
    const std::string path = dir.File("a.bin");
    ASSERT_TRUE(WriteFileWhole(path, Bytes(100, 1)));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileWhole(path, Bytes{9, 8, 7}));
    EXPECT_EQ(Read(path), (Bytes{9, 8, 7}));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesIn(dir.Path()), 1u); // no temporary left behind
}

TEST(FileWrite, FailedWriteIsReportedAndThePreviousFileSurvives)
{
    testkit::TempDir dir;
    const std::string path = dir.File("a.bin");
    ASSERT_TRUE(WriteFileWhole(path, Bytes(10, 5)));

    // A full disk, made real by a file-size limit (root ignores permissions).
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which kills the process by default. Ignoring the
    // signal makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // 4096 bytes leaves room for the existing 10-byte file but stops the 10000-byte write partway.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = WriteFileWhole(path, Bytes(10000, 6), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // The limit and handler were put back before any check, so a failed expectation cannot leave
    // them set for later tests.
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    // The failed write left the ten bytes of 5 in place, with no partial file beside them.
    EXPECT_EQ(Read(path), Bytes(10, 5));
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);

    EXPECT_FALSE(WriteFileWhole(dir.File("no-such-folder/a.bin"), Bytes(1, 0), &error));
    EXPECT_FALSE(WriteFileWhole(dir.Path().string(), Bytes(1, 0), &error)); // a folder
}

TEST(FileRead, ReadsAtMostTheLimit)
{
    testkit::TempDir dir;
    const std::string path = dir.File("a.bin");
    ASSERT_TRUE(WriteFileWhole(path, Bytes(50, 3)));
    Bytes out;
    ASSERT_TRUE(ReadFileHead(path, 20, out));
    EXPECT_EQ(out, Bytes(20, 3));
    // A limit above the file size yields all 50 bytes.
    ASSERT_TRUE(ReadFileHead(path, 80, out));
    EXPECT_EQ(out.size(), 50u);
    EXPECT_FALSE(ReadFileHead(dir.File("missing"), 80, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(ReadFileHead(dir.Path().string(), 80, out)); // a folder
}

// A small file under a large limit costs its own size, not the limit; a
// stream whose size is unknown (a pipe) is read whole, past the first room.
TEST(FileRead, RoomFollowsTheData)
{
    testkit::TempDir dir;
    const std::string path = dir.File("small.ini");
    ASSERT_TRUE(WriteFileWhole(path, Bytes(10, 7)));
    Bytes out;
    ASSERT_TRUE(ReadFileHead(path, 16u << 20, out));
    EXPECT_EQ(out, Bytes(10, 7));
    // A capacity under 64 KiB shows that the buffer followed the 10-byte file and not the 16 MiB
    // limit.
    EXPECT_LT(out.capacity(), 1u << 16);

    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO blocks until both ends are open, so the writer runs on its own thread. It
    // writes 12000 bytes through TransferAll and then closes, which gives the reader its end of
    // file.
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        const Bytes data(12000, 9);
        if (fd >= 0)
            TransferAll(data.size(),
                        [&](std::size_t done) { return ::write(fd, data.data() + done, data.size() - done); });
        ::close(fd);
    });
    const bool read = ReadFileHead(fifo, 15000, out);
    writer.join();
    ASSERT_TRUE(read);
    // All 12000 bytes arrive even though a pipe has no size to read ahead of time.
    EXPECT_EQ(out, Bytes(12000, 9));
}
