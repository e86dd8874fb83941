/*
 * Reads and writes the 13-byte name records in their normal and phone-app layouts, finds the
 * record of an object in a naming list, and switches the phone-app mode bits. The list table gives
 * each list's image offset, size and first number. The lists sit back to back: for example, the
 * loops end at 6865 + 32 × 13 = 7281, where the technical inputs start. The name readers and
 * writers work on a raw record pointer, such as the one that ObjectNameRecord returns.
 */
#include "core/install/NameRecord.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/TechInputRecord.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace core {

namespace {

constexpr ImageBit kModeBit{kPhoneAppModeByte, 0};
constexpr ImageBit kVersion2Bit{kPhoneAppModeByte, 1};
constexpr ImageBit kControllerModeCopy{kTechInputOptionByte, 4};
// Bits of the option byte that switching the mode off sets (the
// technical-input page's min/max options; their default is set).
constexpr std::uint8_t kTechOptionBits = 0x0E;

struct ListRow {
    NameList list;
    std::size_t first; // image offset of its first record
    int count;
    int firstNumber;
};
// Outputs2 numbers its items from 25, so the two output lists read as 1-48; list value 2 has no
// row, and RowOf throws for it.
constexpr ListRow kLists[] = {
    {NameList::Outputs, 7697, 24, 1},   {NameList::Loops, 6865, 32, 1}, {NameList::TechInputs, 7281, 32, 1},
    {NameList::Zones, 8321, 8, 1},      {NameList::Groups, 8425, 8, 1}, {NameList::WaterHeaters, 8529, 4, 1},
    {NameList::Outputs2, 8009, 24, 25},
};

const ListRow& RowOf(NameList list)
{
    for (const ListRow& r : kLists)
        if (r.list == list)
            return r;
    throw std::out_of_range("name list " + std::to_string(static_cast<int>(list)));
}

// Stops at the first zero byte or after `most` bytes, whichever comes first, so a full field with
// no terminator still reads.
platform::AnsiString UpToZero(const std::uint8_t* p, std::size_t most)
{
    const std::uint8_t* end = std::find(p, p + most, 0);
    return platform::AnsiString(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p));
}

} // namespace

platform::AnsiString NormalName(const std::uint8_t* record)
{
    return UpToZero(record, kNormalNameLength);
}

platform::AnsiString PhoneAppName(const std::uint8_t* record)
{
    return UpToZero(record, kPhoneAppNameLength);
}

platform::AnsiString AppCode(const std::uint8_t* record)
{
    return UpToZero(record + kPhoneAppNameLength, kAppCodeLength);
}

void WriteNormalName(std::uint8_t* record, const platform::AnsiString& text)
{
    const std::size_t n = std::min(text.size(), kNormalNameLength);
    std::memcpy(record, text.data(), n);
    // The zero lands at byte n, which is at most byte 12, the record's last byte.
    record[n] = 0;
}

void WritePhoneAppName(std::uint8_t* record, const platform::AnsiString& text)
{
    const std::size_t n = std::min(text.size(), kPhoneAppNameLength);
    std::memcpy(record, text.data(), n);
    // No terminator is written: the blanks run to byte 8, and PhoneAppName keeps them.
    std::fill(record + n, record + kPhoneAppNameLength, ' ');
}

void WriteAppCode(std::uint8_t* record, const platform::AnsiString& code)
{
    std::uint8_t* p = record + kPhoneAppNameLength;
    const std::size_t n = std::min(code.size(), kAppCodeLength);
    std::memcpy(p, code.data(), n);
    // Example: code "AB" fills bytes 9-10 and zeros bytes 11-12.
    std::fill(p + n, record + kNameSize, 0);
}

int NameListCount(NameList list)
{
    return RowOf(list).count;
}

int NameListFirstNumber(NameList list)
{
    return RowOf(list).firstNumber;
}

std::uint8_t* ObjectNameRecord(NameList list, int index)
{
    const ListRow& r = RowOf(list);
    // TableRecord counts from 1, hence index + 1.
    return TableRecord(r.first, kNameSize, r.count, index + 1).Bytes();
}

bool PhoneAppMode()
{
    return TestImageBit(kModeBit);
}

bool PhoneAppVersion2()
{
    return TestImageBit(kVersion2Bit);
}

void SwitchPhoneAppMode(bool on)
{
    if (on) {
        WriteImageBit(kModeBit, true);
        WriteImageBit(kControllerModeCopy, true);
        return;
    }
    // Version 2 is tested before its bit is cleared below; zeroing the first byte empties those
    // scenario names in the normal reading.
    if (PhoneAppVersion2())
        for (int s = kFirstExtendedScenario; s <= static_cast<int>(kScenarioCount); ++s)
            ConfigurationImage[kScenarioNamesOffset + kNameSize * static_cast<std::size_t>(s - 1)] = 0;
    WriteImageBit(kModeBit, false);
    WriteImageBit(kVersion2Bit, false);
    WriteImageBit(kControllerModeCopy, false);
    // Sets bits 1-3 and leaves the other bits of the option byte as they are.
    ConfigurationImage[kTechInputOptionByte] |= kTechOptionBits;
}

} // namespace core
