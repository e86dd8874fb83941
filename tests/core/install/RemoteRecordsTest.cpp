// The remotes' records over the image: where each lies, its fields keeping
// their neighbours, and the numbers outside the tables refused.
#include "core/install/RemoteRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace core;

namespace {

TEST(RemoteRecords, WhereTheyLieAndWhatTheirFieldsTouch)
{
    std::memset(ConfigurationImage, 0, kImageSize);
    EXPECT_EQ(ZekoRemoteRecord(1).Bytes(), ConfigurationImage + 6291);
    EXPECT_EQ(ZekoRemoteRecord(12).Bytes(), ConfigurationImage + 6357);
    EXPECT_EQ(PendantRecord(0).Bytes(), ConfigurationImage + 6400);
    EXPECT_EQ(PendantRecord(79).Bytes(), ConfigurationImage + 6558);
    EXPECT_EQ(MakerRemoteByte().Bytes(), ConfigurationImage + 6848);
    EXPECT_THROW(ZekoRemoteRecord(13), std::out_of_range);
    EXPECT_THROW(PendantRecord(80), std::out_of_range);
    EXPECT_THROW(PendantRecord(-1), std::out_of_range);

    const RecordView z = ZekoRemoteRecord(2);
    z.Bytes()[5] = 0x80;                  // button 4 confirmed by the output
    z.Set(zeko::ButtonScenario(4), 0x7F); // cut to six bits
    z.Write(zeko::ButtonSiren(1), true);
    EXPECT_EQ(z.Bytes()[5], 0xBF);
    EXPECT_EQ(z.Bytes()[2], 0x40);
    MakerRemoteByte().Bytes()[0] = 0xEE;
    MakerRemoteByte().Write(maker::Used, false);
    EXPECT_EQ(ConfigurationImage[6848], 0xEE & ~0x10);
}

} // namespace
