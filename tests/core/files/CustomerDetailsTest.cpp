#include "core/files/CustomerDetails.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace core;

TEST(CustomerDetails, FieldTextsStayWithinTheirFields)
{
    // A block from a file whose fields carry no terminator at all.
    std::memset(CustomerDetails, 'x', kCustomerDetailsSize);
    for (std::size_t i = 0; i < kCustomerFields.size(); ++i)
        EXPECT_EQ(CustomerFieldText(i), std::string(kCustomerFields[i].size, 'x')) << kCustomerFields[i].edit;

    // Storing truncates to the field, keeps a terminator and touches no neighbour.
    SetCustomerFieldText(3, std::string(40, 'T')); // Telephone, 17 bytes at 193
    EXPECT_EQ(CustomerFieldText(3), std::string(16, 'T'));
    EXPECT_EQ(CustomerDetails[193 + 16], 0);
    EXPECT_EQ(CustomerDetails[192], 'x');
    EXPECT_EQ(CustomerDetails[210], 'x');

    SetCustomerFieldText(0, "Dupont");
    EXPECT_EQ(CustomerFieldText(0), "Dupont");
    EXPECT_EQ(CustomerDetails[30], 0); // the rest of the field is cleared
    std::memset(CustomerDetails, 0, kCustomerDetailsSize);
}
