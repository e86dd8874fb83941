#pragma once
// The access-control users 1-96: a 4-byte UserRecord, an access code, a
// badge identifier and a name each, held in two banks, users 1-48 in one and
// users 49-96 in another, lower in the image; users 41-48 also have the
// alarms that alone make their code and badge valid.

#include "core/image/RecordView.h"
#include "platform/sys/Cp1252.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

inline constexpr int kAccessUsers = 96;
inline constexpr int kUsersPerBank = 48;
inline constexpr std::size_t kUserRecordSize = 4;
inline constexpr std::size_t kUserRecords1 = 1536;  // users 1-48
inline constexpr std::size_t kUserRecords49 = 1024; // users 49-96
inline constexpr std::size_t kUserNames1 = 8581;    // kNameSize bytes each
inline constexpr std::size_t kUserNames49 = 96;
inline constexpr std::size_t kUserCodes1 = 6144; // AccessCode, 3 bytes each
inline constexpr std::size_t kUserCodes49 = 720;
inline constexpr std::size_t kBadgeIds1 = 6704; // 24-bit big-endian, 3 bytes each
inline constexpr std::size_t kBadgeIds49 = 864;
inline constexpr std::size_t kBadgeIdSize = 3;
inline constexpr std::size_t kUserAlarmValidity = 1728; // users 41-48, 2 bytes each
inline constexpr int kFirstAlarmValidUser = 41;
inline constexpr unsigned kMaxBadgeId = 65535;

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
constexpr std::size_t UserCodeOffset(int u)
{
    return UserEntryOffset(kUserCodes1, kUserCodes49, 3, u);
}
constexpr std::size_t BadgeIdOffset(int u)
{
    return UserEntryOffset(kBadgeIds1, kBadgeIds49, kBadgeIdSize, u);
}
// The bank (0 users 1-48, 1 users 49-96) and the user of a bank's item k (1-48).
constexpr int UserBank(int u)
{
    return u > kUsersPerBank ? 1 : 0;
}
constexpr int BankUser(int k, int bank)
{
    return k + kUsersPerBank * bank;
}

// User u (1-96).
RecordView UserRecord(int u);

namespace userrecord {
inline constexpr BitField BadgeValid{0, 0, 1};
inline constexpr BitField BadgeEnrolled{0, 1, 1};
inline constexpr BitField StrikeOneOnly{0, 2, 1};
inline constexpr BitField SuperUser{0, 3, 1};
inline constexpr BitField SecondaryReaders{0, 4, 1};
inline constexpr BitField IndividualGroups{0, 5, 1};
inline constexpr BitField BadgeAction{0, 6, 2}; // 0 scenario only .. 3 toggle without strike
inline constexpr BitField Groups{1, 0, 8};
inline constexpr BitField BadgeConfirm{2, 0, 8};
inline constexpr BitField Scenario{3, 0, 6};
} // namespace userrecord

// The alarm-validity bytes of user u: 41-48 only.
std::optional<RecordView> UserAlarmValidity(int u);
namespace alarmvalidity {
inline constexpr BitField Alarms{0, 0, 8}; // technical inputs by eights, N.U, thresholds, distress, mains
inline constexpr BitField Groups{1, 0, 8};
} // namespace alarmvalidity

bool IsSuperUser(int u);
platform::AnsiString AccessUserName(int u);
// "u : name", the users' entry in every user list.
platform::AnsiString UserListText(int u);

// The badge identifier of user u, and the one stored: 0-65535, byte 0 zero.
unsigned BadgeId(int u);
void WriteBadgeId(int u, unsigned id);
// The number five typed positions make, a blank or any other character
// counting 0; above 65535 it is held at 65535.
unsigned ParseBadgeId(std::string_view text);

} // namespace core
