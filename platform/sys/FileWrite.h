#pragma once
// Every file the program saves is written whole through this helper: the bytes
// go to a temporary file in the same folder, which is flushed to disk and then
// renamed over the target. A write that fails half-way therefore never leaves a
// truncated file behind: the previous file stays as it was.

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// path is a native (UTF-8) path. Returns true when the file now holds exactly
// `bytes`; otherwise the previous file (if any) is untouched and `error`, when
// given, receives the system's reason.
bool WriteFileWhole(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error = nullptr);

} // namespace platform
