/*
 * Keeps DisplayNames as a copy of the image's name table and reads 13-byte names out of it by
 * block and 1-based index.
 */
#include "core/image/NamesCopy.h"

#include "core/image/Bits.h"

#include <algorithm>
#include <cstring>

namespace core {

void RefreshDisplayNames()
{
    std::memcpy(DisplayNames, ConfigurationImage + kNameTableOffset, kDisplayNamesSize);
    if (!TestBit8(ImageAt{kPhoneAppModeByte}, 0))
        return;
    for (std::size_t i = 0; i < kNameCount; ++i) {
        std::uint8_t* name = DisplayNames + i * kNameSize;
        // Fills bytes 9 to 11 of each record; byte 12 keeps its copied value.
        std::fill(name + kPhoneAppNameLength, name + kNameSize - 1, 0);
    }
}

platform::AnsiString NameText(const std::uint8_t* record)
{
    const std::uint8_t* end = std::find(record, record + kNameSize, 0);
    return platform::AnsiString(reinterpret_cast<const char*>(record), static_cast<std::size_t>(end - record));
}

platform::AnsiString DisplayName(const NameBlock& block, std::size_t n)
{
    if (n < 1 || n > block.count)
        return {};
    // Output 2 is read at 832 + 13 = 845.
    return NameText(DisplayNames + block.offset + kNameSize * (n - 1));
}

} // namespace core
