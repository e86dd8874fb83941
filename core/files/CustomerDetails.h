#pragma once
// The customer and installer texts kept behind the image in the configuration
// file. They never travel to the controller.

#include "platform/sys/Cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

constexpr std::size_t kCustomerDetailsSize = 591;

// One zero-terminated text field; size counts the terminator.
struct CustomerField {
    const char* edit; // the edit of the customer-details dialog that shows it
    std::size_t offset;
    std::size_t size;
};

inline constexpr std::array<CustomerField, 13> kCustomerFields{{
    {"Nom", 0, 31},
    {"Adresse", 31, 81},
    {"Adresse_siege", 112, 81},
    {"Telephone", 193, 17},
    {"Telephone_siege", 210, 17},
    {"Tel_install", 227, 17},
    {"Resp_client", 244, 31},
    {"Nom_install", 275, 31},
    {"Date_inst", 306, 21},
    {"Commentaire", 327, 81},
    {"Date_interv", 408, 21},
    {"Intervention", 429, 81},
    {"Coor_install", 510, 81},
}};

// The fields tile the block without gap or overlap.
constexpr bool CustomerFieldsTile()
{
    std::size_t next = 0;
    for (const auto& f : kCustomerFields) {
        if (f.offset != next)
            return false;
        next += f.size;
    }
    return next == kCustomerDetailsSize;
}
static_assert(CustomerFieldsTile());

// The one customer block of the run.
extern std::uint8_t CustomerDetails[kCustomerDetailsSize];

// Text of field `index` (0-12) up to its zero, never past the field.
platform::AnsiString CustomerFieldText(std::size_t index);
// Stores at most size - 1 characters, zero-terminated, zero-filling the field.
// A change of the stored bytes sets CustomerDetailsEdited.
void SetCustomerFieldText(std::size_t index, const platform::AnsiString& text);
// The customer block was edited since the last New, Open or save: the image's
// byte sum cannot see these edits, so they are counted apart.
extern std::uint8_t CustomerDetailsEdited;

} // namespace core
