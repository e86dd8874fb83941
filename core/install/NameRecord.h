#pragma once
// The 13-byte NameRecord in its two readings, the table of the 132 object
// names, and the phone-app naming mode. Normal mode: a text of at most 12
// characters and a zero byte. Phone-app mode: 9 name characters padded with
// blanks, an app code of up to 3 characters, zeros to the end. The mode
// only changes how the bytes are read and written; switching it never
// rewrites a name.

#include "core/image/RecordView.h"
#include "platform/sys/Cp1252.h"

namespace core {

inline constexpr std::size_t kNormalNameLength = 12;
inline constexpr std::size_t kAppCodeLength = 3;

// Normal reading: up to the zero byte, at most 12 characters.
platform::AnsiString NormalName(const std::uint8_t* record);
// Phone-app reading: bytes 0-8 up to a zero byte (blanks kept), and bytes
// 9-11 up to a zero byte.
platform::AnsiString PhoneAppName(const std::uint8_t* record);
platform::AnsiString AppCode(const std::uint8_t* record);

// The text (at most 12 characters) and its zero byte; the bytes after it stay.
void WriteNormalName(std::uint8_t* record, const platform::AnsiString& text);
// The first 9 characters padded with blanks into bytes 0-8; the code stays.
void WritePhoneAppName(std::uint8_t* record, const platform::AnsiString& text);
// Up to 3 characters into bytes 9-11, zeros in the rest of bytes 9-12.
void WriteAppCode(std::uint8_t* record, const platform::AnsiString& code);

// The name lists of the naming page, numbered as the page numbers them.
enum class NameList : std::uint8_t {
    Outputs = 0, // universal outputs 1-24
    Loops = 1,
    TechInputs = 3,
    Zones = 4,
    Groups = 5,
    WaterHeaters = 6,
    Outputs2 = 7, // universal outputs 25-48
};
// How many objects a list holds, and the number of its first one.
int NameListCount(NameList list);
int NameListFirstNumber(NameList list);
// The record of item index (0-based) of a list; std::out_of_range outside it.
std::uint8_t* ObjectNameRecord(NameList list, int index);

// Image byte 43 bit 0; bit 1: the app is of version 2 (never set here).
bool PhoneAppMode();
bool PhoneAppVersion2();
// On: byte 43 bit 0 and its copy, byte 6137 bit 4. Off: with version 2 the
// first byte of the names of scenarios 33-48 zeroed first; byte 43 bits 0-1
// and 6137 bit 4 cleared, 6137 bits 1-3 set.
void SwitchPhoneAppMode(bool on);

} // namespace core
