#pragma once
// Reading the head of a file: at most a given number of bytes, so that an
// oversized or hostile file never makes the program read more than it uses.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// path is a native (UTF-8) path. Fills `out` with the first bytes of the file,
// at most `limit` of them (fewer when the file is shorter). Returns false when
// the file cannot be opened or read; `out` is then empty and `error`, when
// given, receives the system's reason.
bool ReadFileHead(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                  std::string* error = nullptr);

} // namespace platform
