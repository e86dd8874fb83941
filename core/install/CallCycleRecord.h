#pragma once
// The four alarm call cycles (56-byte CallCycleRecords at 1280) with their
// two e-mail recipients each (65-byte fields at 10003 and 10068, 130 bytes
// per cycle). The installation's telephone page and the user's page both
// write them by this layout; the user's page may change an item only while
// its "modifiable" bit in byte 0 is set.

#include "core/image/RecordView.h"
#include "core/image/ValueTypes.h"
#include "platform/sys/Cp1252.h"

namespace core {

inline constexpr int kCallCycleCount = 4;
inline constexpr int kCallNumberCount = 4;
inline constexpr int kRecipientCount = 2;
// Call cycle c (1-4).
RecordView CallCycleRecord(int c);

namespace callcycle {
// Byte 0: bit i - 1 number i may be changed from the user menu, bits 4-5
// recipient 1-2 may; bit 6 of cycle 1 only: the network and mail settings
// may (NetworkSettings.h); bit 7 the cycle works only while a group of
// byte 1 is under surveillance.
constexpr BitField NumberModifiable(int i)
{
    return {0, static_cast<std::uint8_t>(i - 1), 1};
}
constexpr BitField RecipientModifiable(int r)
{
    return {0, static_cast<std::uint8_t>(3 + r), 1};
}
inline constexpr BitField OnGroupsOnly{0, 7, 1};
inline constexpr std::size_t kGroups = 1; // ItemBitmap<1>, bit g - 1 = group g
constexpr BitField RecipientValid(int r)
{
    return {2, static_cast<std::uint8_t>(r - 1), 1};
}
// Number i (1-4): a PhoneNumber at NumberByte(i), its options after it.
constexpr std::size_t NumberByte(int i)
{
    return 6 + 12 * static_cast<std::size_t>(i - 1);
}
constexpr std::uint8_t OptionByte(int i)
{
    return static_cast<std::uint8_t>(NumberByte(i) + PhoneNumber::kSize);
}
constexpr BitField Mode(int i) // CallMode
{
    return {OptionByte(i), 3, 2};
}
constexpr BitField ListenIn(int i)
{
    return {OptionByte(i), 6, 1};
}
constexpr BitField Acknowledge(int i)
{
    return {OptionByte(i), 7, 1};
}
} // namespace callcycle

enum class CallMode : std::uint8_t { Unused = 0, Voice = 1, TextOnly = 2 };

// Number i (1-4) of cycle c.
PhoneNumber CallNumber(int c, int i);
void SetCallNumber(int c, int i, const PhoneNumber& number);

// E-mail recipient r (1-2) of cycle c: at most 63 characters and a zero
// byte; the field's 65th byte is never written.
inline constexpr std::size_t kRecipientLength = 63;
platform::AnsiString EmailRecipient(int c, int r);
// Stores the text and sets the recipient's valid bit when the text can be an
// address (more than five characters with an at sign), else clears it.
void SetEmailRecipient(int c, int r, const platform::AnsiString& text);
bool LooksLikeAddress(const platform::AnsiString& text);

} // namespace core
