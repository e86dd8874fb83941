/*
 * Reads and writes the customer block's zero-terminated text fields at the offsets given in
 * kCustomerFields. A write that changes the stored bytes sets CustomerDetailsEdited.
 */
#include "core/files/CustomerDetails.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace core {

std::uint8_t CustomerDetailsEdited = 0;

std::uint8_t CustomerDetails[kCustomerDetailsSize]{};

platform::AnsiString CustomerFieldText(std::size_t index)
{
    // at() throws std::out_of_range for an index above 12.
    const CustomerField& f = kCustomerFields.at(index);
    const std::uint8_t* begin = CustomerDetails + f.offset;
    // A field with no zero yields all of its bytes.
    const std::uint8_t* end = std::find(begin, begin + f.size, 0);
    return platform::AnsiString(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin));
}

void SetCustomerFieldText(std::size_t index, const platform::AnsiString& text)
{
    const CustomerField& f = kCustomerFields.at(index);
    std::uint8_t* field = CustomerDetails + f.offset;
    // The whole field is built first and cut to size - 1, so the last byte stays zero. Forty
    // characters written to "Nom" (31 bytes) keep 30.
    std::vector<std::uint8_t> stored(f.size, 0);
    std::memcpy(stored.data(), text.data(), std::min(text.size(), f.size - 1));
    // Whole fields are compared, so writing back the same text does not mark the block as edited.
    if (std::memcmp(field, stored.data(), f.size) != 0)
        CustomerDetailsEdited = 1;
    std::memcpy(field, stored.data(), f.size);
}

} // namespace core
