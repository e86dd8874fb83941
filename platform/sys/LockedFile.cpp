/*
 * Opens the settings file once, under an exclusive lock taken without waiting, then reads and
 * writes it at explicit offsets with pread and pwrite, so the descriptor's own file position never
 * matters; closing the descriptor ends the lock.
 */
#include "platform/sys/LockedFile.h"

#include "platform/sys/IoRetry.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

int OpenLockedFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    // LOCK_NB makes a second holder fail at once instead of blocking; the descriptor is closed
    // here so that a failed lock leaves nothing open.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

long ReadFileAt(int fd, std::size_t offset, std::uint8_t* data, std::size_t size)
{
    if (fd < 0)
        return -1;
    const IoTransfer t = TransferAll(
        size, [&](std::size_t got) { return ::pread(fd, data + got, size - got, static_cast<off_t>(offset + got)); });
    return t.failed ? -1 : static_cast<long>(t.done);
}

bool WriteFileAt(int fd, std::size_t offset, const std::uint8_t* data, std::size_t size)
{
    if (fd < 0)
        return false;
    const auto write = [&](std::size_t done) {
        return ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + done));
    };
    return TransferAll(size, write).done == size;
}

void CloseLockedFile(int fd)
{
    if (fd >= 0)
        ::close(fd); // closing the last descriptor releases the lock
}

} // namespace platform
