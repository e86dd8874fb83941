/*
 * Finds each user's record, alarm-validity bytes, name and badge identifier in the bank that holds
 * the user. It also converts a badge identifier between its three stored bytes, a number and typed
 * text.
 */
#include "core/user/UserRecord.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace core {

RecordView UserRecord(int u)
{
    // UserRecordOffset does no checking itself, so the range is enforced here.
    if (u < 1 || u > kAccessUsers)
        throw std::out_of_range("user " + std::to_string(u));
    return RecordView(ImageField(ImageAt{UserRecordOffset(u)}, kUserRecordSize));
}

std::optional<RecordView> UserAlarmValidity(int u)
{
    if (u < kFirstAlarmValidUser || u > kUsersPerBank)
        return std::nullopt;
    // Users 41-48 map to entries 1-8 of the table: user 43 uses entry 3.
    return TableRecord(kUserAlarmValidity, 2, kUsersPerBank - kFirstAlarmValidUser + 1, u - kFirstAlarmValidUser + 1);
}

bool IsSuperUser(int u)
{
    return UserRecord(u).Test(userrecord::SuperUser);
}

platform::AnsiString AccessUserName(int u)
{
    // Unlike UserRecord, an out-of-range user gives an empty name instead of throwing.
    if (u < 1 || u > kAccessUsers)
        return {};
    return NameText(ConfigurationImage + UserNameOffset(u));
}

platform::AnsiString UserListText(int u)
{
    return platform::AnsiString(std::to_string(u)) + " : " + AccessUserName(u);
}

unsigned BadgeId(int u)
{
    const std::uint8_t* p = ImageField(ImageAt{BadgeIdOffset(u)}, kBadgeIdSize);
    // Big-endian: bytes 0x00, 0x12, 0x34 give 4660.
    return unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
}

void WriteBadgeId(int u, unsigned id)
{
    std::uint8_t* p = ImageField(ImageAt{BadgeIdOffset(u)}, kBadgeIdSize);
    // Held at 65535, so byte 0 is always written as zero.
    id = std::min(id, kMaxBadgeId);
    p[0] = 0;
    p[1] = static_cast<std::uint8_t>(id >> 8);
    p[2] = static_cast<std::uint8_t>(id);
}

unsigned ParseBadgeId(std::string_view text)
{
    unsigned value = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        // Only the first five characters count, and missing ones count as blanks, so "12" reads as
        // 12000.
        const char c = i < text.size() ? text[i] : ' ';
        value = value * 10 + (c >= '0' && c <= '9' ? unsigned(c - '0') : 0u);
    }
    return std::min(value, kMaxBadgeId);
}

} // namespace core
