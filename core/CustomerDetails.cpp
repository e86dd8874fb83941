/*
 * Keeps the customer's text fields in one flat zero-filled buffer, each at the offset and size
 * kCustomerFields gives; at() throws on a bad index.
 */
#include "core/CustomerDetails.h"

#include <algorithm>
#include <cstring>

namespace core {

std::uint8_t CustomerDetails[kCustomerDetailsSize]{};

platform::AnsiString CustomerFieldText(std::size_t index)
{
    const CustomerField& f = kCustomerFields.at(index);
    const std::uint8_t* begin = CustomerDetails + f.offset;
    const std::uint8_t* end = std::find(begin, begin + f.size, 0);
    return platform::AnsiString(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin));
}

void SetCustomerFieldText(std::size_t index, const platform::AnsiString& text)
{
    const CustomerField& f = kCustomerFields.at(index);
    std::uint8_t* field = CustomerDetails + f.offset;
    std::memset(field, 0, f.size);
    // Clearing first and copying at most size - 1 bytes leaves a zero after the text, so a 20-byte
    // field holds 19 characters.
    std::memcpy(field, text.data(), std::min(text.size(), f.size - 1));
}

} // namespace core
