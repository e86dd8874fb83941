/*
 * Gives references into the configuration image for the X10 settings and builds their display
 * texts. The fields sit back to back: the 64 input address bytes run from 2528 to 2591, the three
 * bank bytes take 2592-2594, the 6-byte output bitmap takes 2595-2600, and the 32 three-byte
 * commands start at 2601.
 */
#include "core/install/X10Region.h"

#include "core/image/Bits.h"
#include "core/install/FunctionLabels.h"
#include "core/install/X10Codes.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {

constexpr std::size_t kInputAddresses = 2528;
constexpr std::size_t kBankHouseBytes = 2592;
constexpr std::size_t kCommandTable = 2601;
constexpr std::size_t kCommandSize = 3;

std::uint8_t& ByteOf(std::size_t first, int i, int count, const char* what)
{
    // An index outside 0..count-1 throws std::out_of_range, and its message names the field and
    // the index.
    if (i < 0 || i >= count)
        throw std::out_of_range(std::string(what) + " " + std::to_string(i));
    return *ImageField(ImageAt{first + static_cast<std::size_t>(i)}, 1);
}

} // namespace

std::uint8_t& X10InputAddress(int i)
{
    return ByteOf(kInputAddresses, i, kX10Inputs, "X10 input");
}

std::uint8_t& X10BankHouseByte(int b)
{
    return ByteOf(kBankHouseBytes, b - 1, kX10Banks, "X10 bank");
}

RecordView X10CustomCommand(int k)
{
    return TableRecord(kCommandTable, kCommandSize, kX10Commands, k);
}

platform::AnsiString X10AddressText(std::uint8_t address)
{
    // Address 0x06 gives house code 0, the letter 'M', and unit code 6, position 1, so the text is
    // "M-1".
    platform::AnsiString text(1, static_cast<char>(X10HouseLetter(address >> 4)));
    return text + "-" + std::to_string(X10UnitNumber(address & 0x0F));
}

platform::AnsiString X10LevelText(unsigned level)
{
    // Integer division truncates: level 7 gives 700 / 15 = 46, and level 15 gives 100.
    return std::to_string(level * 100 / x10::kLevelMax) + "%";
}

platform::AnsiString X10ObjectLabel(int code)
{
    // The mode is set only around the call: other lists read the codes as outputs.
    ScenarioNamingMode = 1;
    platform::AnsiString label = FormatOutputFunction(code);
    ScenarioNamingMode = 0;
    return label;
}

platform::AnsiString X10CommandLine(int k)
{
    const unsigned object = X10CustomCommand(k).Get(x10::Object);
    return "Commande " + std::to_string(k) + " : " +
           (object == 0 ? platform::AnsiString("Libre") : X10ObjectLabel(int(object)));
}

} // namespace core
