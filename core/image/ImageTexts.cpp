/*
 * Reads and writes zero-terminated texts within fixed image fields, with Field as the one bounds
 * check before any access. The system-name and firmware-text calls are built on those two
 * functions.
 */
#include "core/image/ImageTexts.h"

#include "core/image/ConfigurationImage.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace core {

namespace {

std::uint8_t* Field(std::size_t offset, std::size_t size)
{
    // Testing size > kImageSize - offset only after offset <= kImageSize is known keeps the test
    // from wrapping. Refusing size 0 also keeps size - 1 in SetImageText from wrapping.
    if (size == 0 || offset > kImageSize || size > kImageSize - offset)
        throw std::out_of_range("image text field");
    return ConfigurationImage + offset;
}

} // namespace

platform::AnsiString ImageText(std::size_t offset, std::size_t size)
{
    const std::uint8_t* begin = Field(offset, size);
    const std::uint8_t* end = std::find(begin, begin + size, 0);
    return platform::AnsiString(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin));
}

void SetImageText(std::size_t offset, std::size_t size, const platform::AnsiString& text)
{
    std::uint8_t* field = Field(offset, size);
    std::memset(field, 0, size);
    // The last byte of the field always stays zero, so a 40-character name keeps its first 30.
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

platform::AnsiString SystemName()
{
    return ImageText(kSystemNameOffset, kSystemNameSize);
}

void SetSystemName(const platform::AnsiString& name)
{
    SetImageText(kSystemNameOffset, kSystemNameSize, name);
}

platform::AnsiString FirmwareText()
{
    const std::uint8_t first = ConfigurationImage[0];
    return first == 'V' || first == 'v' ? ImageText(0, kFirmwareTextSize) : platform::AnsiString();
}

} // namespace core
