/*
 * Replaces a file in one step. WriteFileWhole writes the bytes into a fresh temporary file that
 * CreateTemporary makes in the target's folder, copies the old file's mode onto it, flushes it,
 * renames it over the target and then syncs the folder. Every failure after creation removes the
 * temporary through the fail lambda, so only a completed rename changes the target.
 */
#include "platform/sys/FileWrite.h"

#include "platform/sys/IoRetry.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace platform {

namespace {

void SetError(std::string* error, const std::string& what, int err)
{
    if (error)
        *error = what + ": " + std::strerror(err);
}

std::string FolderOf(const std::string& path)
{
    // "name" gives ".", "/x" gives "/" and "a/b" gives "a". The folder is opened only to sync the
    // rename.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Opens a new, exclusively created file beside the target. Mode 0666 lets the
// process umask decide the permissions of a new file, as a plain create would.
int CreateTemporary(const std::string& path, std::string& tempPath)
{
    static std::atomic<unsigned> counter{0};
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name starts with a dot and carries the pid and a process-wide atomic counter; for
        // example, "/d/f.txt" from pid 42 becomes "/d/.f.txt.tmp42-0". It sits in the target's
        // folder because rename replaces in one step only within one file system.
        tempPath = folder + "." + base + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses a name that already exists. Only EEXIST moves on to the next counter
        // value; any other error returns at once with errno set.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    // The write counts as done only if every byte moved; an error or a zero-byte write leaves done
    // short of size.
    return TransferAll(size, [&](std::size_t done) { return ::write(fd, data + done, size - done); }).done == size;
}

} // namespace

bool WriteFileWhole(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error)
{
    if (path.empty()) {
        SetError(error, "empty file name", ENOENT);
        return false;
    }
    struct stat existing {};
    // stat follows links, and the mode it finds is copied onto the temporary below.
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode)) {
        SetError(error, path, EISDIR);
        return false;
    }

    std::string tempPath;
    const int fd = CreateTemporary(path, tempPath);
    if (fd < 0) {
        SetError(error, path, errno);
        return false;
    }
    auto fail = [&](const std::string& what, int err) {
        ::unlink(tempPath.c_str());
        SetError(error, what, err);
        return false;
    };

    // A replaced file keeps its permissions.
    if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(path, err);
    }
    // fsync comes before the rename, so the target name never points at data still held in cache.
    if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(path, err);
    }
    // close can report a deferred write error, so its result is checked as well.
    if (::close(fd) != 0)
        return fail(path, errno);
    if (::rename(tempPath.c_str(), path.c_str()) != 0)
        return fail(path, errno);

    // Make the rename itself durable; a folder that refuses fsync does not
    // undo a write that has already replaced the file.
    const int dirFd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace platform
