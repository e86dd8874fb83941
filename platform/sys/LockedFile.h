#pragma once
// A file held open and locked for the whole run, read and rewritten in place
// through its descriptor (the settings file).

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Opens path for reading and writing, creating it (mode 0666 less the umask)
// when missing, and takes an exclusive lock without waiting. Returns the
// descriptor, or -1 when the file cannot be opened or another process holds it.
int OpenLockedFile(const std::string& path);

// Reads up to size bytes from offset; returns the count read (less at the end
// of the file) or -1 on error.
long ReadFileAt(int fd, std::size_t offset, std::uint8_t* data, std::size_t size);

// Writes all size bytes at offset; false on any error (including fd -1).
bool WriteFileAt(int fd, std::size_t offset, const std::uint8_t* data, std::size_t size);

// Releases the lock and closes the descriptor; -1 is ignored.
void CloseLockedFile(int fd);

} // namespace platform
