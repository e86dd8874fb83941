/*
 * Reads at most a given number of bytes from the start of a file into a vector. The buffer is
 * sized from fstat and doubled up to the limit while reads keep returning data. Interrupted reads
 * are retried through RetryInterrupted. On failure the vector is emptied and the system's message
 * goes to error.
 */
#include "platform/sys/FileRead.h"

#include "platform/sys/IoRetry.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool ReadFileHead(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out, std::string* error)
{
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return false;
    }
    // The buffer starts at the file's size and grows only while bytes keep
    // coming: a small file never costs the whole limit.
    struct stat st {};
    std::size_t room = 4096;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        room = static_cast<std::size_t>(st.st_size) + 1;
    out.resize(std::min(limit, room));
    std::size_t got = 0;
    while (got < limit) {
        if (got == out.size())
            out.resize(std::min(limit, out.size() * 2));
        const ssize_t n = RetryInterrupted([&] { return ::read(fd, out.data() + got, out.size() - got); });
        if (n < 0) {
            // errno is saved first, because close may change it.
            const int err = errno;
            ::close(fd);
            out.clear();
            if (error)
                *error = path + ": " + std::strerror(err);
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return true;
}

} // namespace platform
