#pragma once
// The access-control users' 4-byte UserRecords: users 1-48 in one bank,
// users 49-96 in another, lower in the image.

#include <cstddef>

namespace core {

inline constexpr int kAccessUsers = 96;
inline constexpr int kUsersPerBank = 48;
inline constexpr std::size_t kUserRecordSize = 4;
inline constexpr std::size_t kUserRecords1 = 1536;  // users 1-48
inline constexpr std::size_t kUserRecords49 = 1024; // users 49-96

// The image offset of user u's record (1-96).
constexpr std::size_t UserRecordOffset(int u)
{
    return u <= kUsersPerBank ? kUserRecords1 + kUserRecordSize * static_cast<std::size_t>(u - 1)
                              : kUserRecords49 + kUserRecordSize * static_cast<std::size_t>(u - 1 - kUsersPerBank);
}

} // namespace core
