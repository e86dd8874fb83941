#pragma once
// The access-control users 1-96: a 4-byte UserRecord and a name each, held
// in two banks, users 1-48 in one and users 49-96 in another, lower in the
// image.

#include "core/ConfigurationImage.h"

#include <cstddef>

namespace core {

inline constexpr int kAccessUsers = 96;
inline constexpr int kUsersPerBank = 48;
inline constexpr std::size_t kUserRecordSize = 4;
inline constexpr std::size_t kUserRecords1 = 1536;  // users 1-48
inline constexpr std::size_t kUserRecords49 = 1024; // users 49-96
inline constexpr std::size_t kUserNames1 = 8581;    // kNameSize bytes each
inline constexpr std::size_t kUserNames49 = 96;

// The offset of user u's entry (1-96) in a table of `size`-byte entries whose
// banks start at bank1 and bank49.
constexpr std::size_t UserEntryOffset(std::size_t bank1, std::size_t bank49, std::size_t size, int u)
{
    return u <= kUsersPerBank ? bank1 + size * static_cast<std::size_t>(u - 1)
                              : bank49 + size * static_cast<std::size_t>(u - 1 - kUsersPerBank);
}
constexpr std::size_t UserRecordOffset(int u)
{
    return UserEntryOffset(kUserRecords1, kUserRecords49, kUserRecordSize, u);
}
constexpr std::size_t UserNameOffset(int u)
{
    return UserEntryOffset(kUserNames1, kUserNames49, kNameSize, u);
}

} // namespace core
