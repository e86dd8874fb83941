/*
 * Tests FeedScreens, which turns a Sample into a FeedResult: an ordered list of
 * LiveStateNotification notes (kind, relation, text, value) plus control views, for one ScreenFeed
 * section at a time. It also tests SendFeed and NotifyCustomScreens, which pass notes on to a
 * PhotoScreenOverview. Expectations compare whole vectors, so the order of notes is part of what
 * is tested. Only narrows a list to one relation while keeping its order.
 */
#include "DecoderSample.h"

#include "core/image/ValueFormat.h"
#include "core/supervision/InputWiring.h"
#include "core/supervision/PhotoScreenFeed.h"
#include "core/supervision/StatusDecoders.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using namespace dectest;
using N = LiveStateNotification;

// The overview as the photo screens see it: every call recorded.
struct RecordingOverview : PhotoScreenOverview {
    // Keeps every refreshfunction call in arrival order, so a test can compare the calls with the
    // notes it sent.
    std::vector<N> calls;
    void refreshfunction(int kind, int relation, const AnsiString& text, int value) override
    {
        calls.push_back(N{kind, relation, text, value});
    }
};

std::vector<N> Only(const std::vector<N>& notes, int relation)
{
    std::vector<N> out;
    for (const N& n : notes)
        if (n.relation == relation)
            out.push_back(n);
    return out;
}

// In page-1 byte 16, 0x80 | 0x40 gives cell value 2 and 0x80 alone gives value 1. For zones, the
// low bits of byte 16 with byte 17 give the outdoor value 0x190 (relation 117). Relations 109-116
// follow for the eight zones with their pictures, then relations 73-76 for the water heaters.
TEST(PhotoScreenFeed, CellZonesAndWaterHeaters)
{
    Sample s;
    s.pages.Page1[16] = 0x80 | 0x40;
    EXPECT_EQ(FeedScreens(ScreenFeed::Cell, s.Source()).notes, (std::vector<N>{{0, 118, "0", 2}}));
    s.pages.Page1[16] = 0x80;
    EXPECT_EQ(FeedScreens(ScreenFeed::Cell, s.Source()).notes, (std::vector<N>{{0, 118, "0", 1}}));

    s.pages.Page1[16] = 0x01; // winter off, outdoor high bits
    s.pages.Page1[17] = 0x90;
    s.pages.Page1[0] = 0x40;       // zone 1 absence
    s.pages.Page1[2] = 0x80;       // zone 2 presence
    s.pages.Page1[4] = 0xC0;       // zone 3 comfort: picture 0
    s.pages.Page1[6] = 0x40 | 0x4; // zone 4 anti-waste
    s.pages.Page1[15] = 100;
    s.Img(kValveZoneFlag.offset) = 0x80;
    s.pages.Page1[18] = 0x40 | 0x03; // heater 1 on, heater 4 forced on
    const FeedResult r = FeedScreens(ScreenFeed::Zones, s.Source());
    const AnsiString outdoor = FormatTemperature(0x190);
    std::vector<N> expected{{0, 117, outdoor, -1}};
    const int pictures[] = {2, 3, 0, 4, 0, 0, 0, 0};
    for (int z = 1; z <= 8; ++z)
        expected.push_back({0, 108 + z, FormatTemperature(ZoneTemperature(s.Source(), z)), pictures[z - 1]});
    expected.push_back({1, 73, "0", 1});
    expected.push_back({1, 74, "0", 0});
    expected.push_back({1, 75, "0", 0});
    expected.push_back({1, 76, "0", 1});
    EXPECT_EQ(r.notes, expected);
    // Index 8 is zone 8, because the outdoor note comes first.
    EXPECT_EQ(r.notes[8].text, FormatTemperature(540));
    EXPECT_EQ(Text(r.views, "Temp_Ext_Gen"), outdoor);

    // Frost-free: every zone picture 1 unless anti-waste (4).
    s.pages.Page1[16] = 3 << 2;
    const FeedResult frost = FeedScreens(ScreenFeed::Zones, s.Source());
    for (int z = 1; z <= 8; ++z)
        EXPECT_EQ(Only(frost.notes, 108 + z).at(0).value, z == 4 ? 4 : 1);
}

// Input 3 reports under relation 35. Page-2 bytes 0x81 and 40 decode to 0x01 * 256 + 40 = 296, so
// bit 0x80 is not part of the value, while the UV text uses only the low byte. Every assigned
// source ends with a value-1 note, and some add a value note first: -3 for a plain value, -2 for
// analog technical and -4 for humidity technical.
TEST(PhotoScreenFeed, TechnicalInputsBySource)
{
    struct Case {
        const char* what;
        std::function<void(Sample&)> wire;
        std::vector<N> notes;
    };
    const int t = 3, c = 35;
    const Case table[] = {
        {"not assigned", [](Sample&) {}, {}},
        {"UV above 25", [](Sample& s) { s.Img(kOregonChannels + 13) = t; }, {{0, c, "UV : 40", -3}, {0, c, "0", 1}}},
        {"EIB 8 bits",
         [](Sample& s) { s.Img(kEibInputFunctions) = 89 + t, s.Img(kEibInputDataTypes) = 2; },
         {{0, c, "296", -3}, {0, c, "0", 1}}},
        {"EIB temperature",
         [](Sample& s) { s.Img(kEibInputFunctions) = 89 + t, s.Img(kEibInputDataTypes) = 6; },
         {{0, c, FormatTemperature(296), -3}, {0, c, "0", 1}}},
        {"anemometer",
         [](Sample& s) { s.Img(kOregonChannels + 15) = t; },
         {{0, c, FormatSpeedKmh(296), -3}, {0, c, "0", 1}}},
        {"analog, technical scale",
         [](Sample& s) {
             s.Img(kCentralInputs) = 32 + t;
             s.Img(kTechInputRecords + 18 * 2 + 2) = 0x80;
         },
         {{0, c, "0", -2}, {0, c, "0", 1}}},
        {"humidity, technical scale",
         [](Sample& s) {
             s.Img(kOregonChannels + 10) = t;
             s.Img(kTechInputRecords + 18 * 2 + 2) = 0x80;
         },
         {{0, c, "0", -4}, {0, c, "0", 1}}},
        {"contact, technical scale",
         [](Sample& s) {
             s.Img(kCentralInputs + 10) = 32 + t;
             s.Img(kTechInputRecords + 18 * 2 + 2) = 0x80;
         },
         {{0, c, "0", 1}}},
        {"temperature probe",
         [](Sample& s) { s.Img(kOregonChannels) = t; },
         {{0, c, FormatTemperature(296), -3}, {0, c, "0", 1}}},
        {"X10 only", [](Sample& s) { s.Img(kX10RadioInputs + 3) = 0x04; }, {{0, c, "0", 1}}},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.what);
        Sample s;
        k.wire(s);
        s.pages.Page2[4] = 0x81;
        s.pages.Page2[5] = 40;
        EXPECT_EQ(FeedScreens(ScreenFeed::InputsLow, s.Source()).notes, k.notes);
    }
    // Input 32 is skipped while its slot carries an extreme.
    Sample s;
    s.Img(kCentralInputs + 8) = 64;
    EXPECT_EQ(FeedScreens(ScreenFeed::InputsHigh, s.Source()).notes, (std::vector<N>{{0, 64, "0", 0}}));
    s.pages.Page3[30] = 0x04;
    EXPECT_TRUE(FeedScreens(ScreenFeed::InputsHigh, s.Source()).notes.empty());
}

TEST(PhotoScreenFeed, LoopsStrikesAndGroups)
{
    Sample s;
    auto loop = [&](int l) -> std::uint8_t& { return s.Img(kLoopRecords + 8 * std::size_t(l - 1)); };
    auto bit = [&](int offset, int l) { s.pages.Page4[offset + 3 - (l - 1) / 8] |= std::uint8_t(1 << ((l - 1) % 8)); };
    loop(1) = 0x02;               // not in service
    loop(2) = 0x40;               // radio, no group
    loop(3) = 0x40 | 0x30 | 0x02; // in service, tamper-watched, double balanced, group 2
    bit(8, 3);
    bit(20, 3);
    loop(4) = 0x40 | 0x10 | 0x40 | 0x01; // radio counts as a tamper circuit
    s.Img(kEibInputFunctions) = 154 + 3; // loop 4's tamper comes from the bus: no picture 5
    bit(20, 4);
    bit(8, 4);
    bit(12, 4);
    s.pages.Page4[25] = 0x81;
    s.pages.Page4[26] = 0x04;
    const FeedResult r = FeedScreens(ScreenFeed::Loops, s.Source());
    // Loop 3's tamper short adds a second note, value 5. Loop 4's tamper comes from the bus, so it
    // gets none.
    EXPECT_EQ(Only(r.notes, 1), (std::vector<N>{{0, 1, "0", 4}}));
    EXPECT_EQ(Only(r.notes, 2), (std::vector<N>{{0, 2, "0", 4}}));
    EXPECT_EQ(Only(r.notes, 3), (std::vector<N>{{0, 3, "0", 2}, {0, 3, "0", 5}}));
    EXPECT_EQ(Only(r.notes, 4), (std::vector<N>{{0, 4, "0", 1}}));
    // The count is 32 loops, one extra note, 8 strikes and 8 groups. The last 16 are the strikes
    // (kind 1, relations 84-91, where 0x04 lights strike 3) and the groups (relations 101-108,
    // where 0x81 gives value 0 for groups 1 and 8).
    EXPECT_EQ(r.notes.size(), 32u + 1 + 8 + 8);
    const std::vector<N> tail(r.notes.end() - 16, r.notes.end());
    std::vector<N> expected;
    for (int st = 1; st <= 8; ++st)
        expected.push_back({1, 83 + st, "0", st == 3 ? 1 : 0});
    for (int g = 1; g <= 8; ++g)
        expected.push_back({0, 100 + g, "0", g == 1 || g == 8 ? 0 : 1});
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(r.views.groupState, 0x81);
}

// Outputs report under relation 192 + n, walked from output 48 down, so the first note is relation
// 240. A down half reports under its up half's relation, kind 3. A down half with no matching up
// half produces nothing.
TEST(PhotoScreenFeed, OutputsFromFortyEightDownAndShutters)
{
    Sample s;
    s.Img(kOutputKindBase + 5) = 1;
    s.SetOutput(5, 3);
    s.Img(kOutputKindBase + 10) = 7;  // shutter 3 up half
    s.Img(kOutputKindBase + 11) = 8;  // its down half
    s.Img(kOutputKindBase + 12) = 10; // down half of shutter 4, no partner
    s.SetOutput(11, 1);
    s.SetOutput(12, 1);
    const std::vector<N> notes = FeedScreens(ScreenFeed::Outputs, s.Source()).notes;
    EXPECT_EQ(notes.front(), (N{1, 240, "0", 0}));
    EXPECT_EQ(Only(notes, 197), (std::vector<N>{{1, 197, "0", 1}}));
    EXPECT_EQ(Only(notes, 202), (std::vector<N>{{3, 202, "0", 0}}));
    EXPECT_TRUE(Only(notes, 203).empty());
    EXPECT_TRUE(Only(notes, 204).empty());
    EXPECT_EQ(notes.size(), 45u + 1);
    // Turning on up-half output 10 adds its own note after its down half's, because the walk runs
    // downward.
    s.SetOutput(10, 1);
    EXPECT_EQ(Only(FeedScreens(ScreenFeed::Outputs, s.Source()).notes, 202),
              (std::vector<N>{{3, 202, "0", 0}, {3, 202, "0", 1}}));
}

// When two outputs hold the same up half, the down half reports under the lower one, output 4
// (relation 196). Output 20 has no partner and stays silent.
TEST(PhotoScreenFeed, ADownHalfNotifiesTheLowestUpHalf)
{
    Sample s;
    s.Img(kOutputKindBase + 4) = 3;  // up half of pair 1
    s.Img(kOutputKindBase + 9) = 3;  // the same up half again
    s.Img(kOutputKindBase + 12) = 4; // the down half
    s.Img(kOutputKindBase + 20) = 6; // down half of pair 2, no output holds 5
    s.SetOutput(12, 1);
    s.SetOutput(20, 1);
    const std::vector<N> notes = FeedScreens(ScreenFeed::Outputs, s.Source()).notes;
    EXPECT_EQ(Only(notes, 196), (std::vector<N>{{3, 196, "0", 0}}));
    EXPECT_TRUE(Only(notes, 201).empty());
    EXPECT_TRUE(Only(notes, 204).empty());
    EXPECT_TRUE(Only(notes, 212).empty());
}

TEST(PhotoScreenFeed, RadioFrameBadgesUvAndWind)
{
    Sample s;
    // User names are 13-byte slots counted from 1, so badge 7's name starts at 13 * 6.
    s.SetImageText(kUserNames1 + 13 * 6, "Luc");
    s.pages.Page5[22] = 7;
    s.pages.Page5[23] = 0x14;
    s.pages.Page5[24] = 0x66;
    s.pages.Uv = 13;
    s.pages.WindDirection = 45;
    s.pages.WindSpeed = 100;
    FeedResult r = FeedScreens(ScreenFeed::RadioFrame, s.Source());
    // Badge and X10 lines use relation 0 and value -5. UV 13 reports its colour as the value, and
    // wind reports its direction 45.
    EXPECT_EQ(r.notes, (std::vector<N>{{0, 0, "Badge 7 : Luc", -5},
                                       {0, 0, "X10 CP : A1 ON ", -5},
                                       {0, 190, "13", ViewRgb(255, 255, 0)},
                                       {0, 191, FormatSpeedKmh(100), 45}}));
    EXPECT_EQ(Text(r.views, "Dernier_Badge"), "7 : Luc");
    EXPECT_EQ(r.views.Find("Radio"), nullptr);
    EXPECT_EQ(r.views.Find("Dernier_Code"), nullptr);

    // Badge 0 gives no badge line, and UV 30 gives no UV note. The frame shows up in the Radio
    // text with no font colour set.
    s.pages.Page5[22] = 0;
    s.pages.Page5[23] = 9;
    s.pages.Uv = 30;
    r = FeedScreens(ScreenFeed::RadioFrame, s.Source());
    EXPECT_EQ(r.notes, (std::vector<N>{{0, 191, FormatSpeedKmh(100), 45}}));
    EXPECT_EQ(Text(r.views, "Radio"), "OREGON UV");
    EXPECT_EQ(At(r.views, "Radio").fontColor, std::nullopt);
}

// Each FeedScreens call produces a fresh badge line, so three feeds of an unchanged page 5 reach
// the overview three times.
TEST(PhotoScreenFeed, OneBadgeLinePerPageFive)
{
    Sample s;
    s.pages.Page5[22] = 1;
    RecordingOverview overview;
    for (int i = 0; i < 3; ++i)
        SendFeed(&overview, FeedScreens(ScreenFeed::RadioFrame, s.Source()));
    EXPECT_EQ(Only(overview.calls, 0).size(), 3u);
}

TEST(PhotoScreenFeed, NotificationsReachTheOverviewInOrderAndNothingWithoutIt)
{
    Sample s;
    s.pages.Page1[16] = 0x40;
    const FeedResult r = FeedScreens(ScreenFeed::Zones, s.Source());
    RecordingOverview overview;
    SendFeed(&overview, r);
    EXPECT_EQ(overview.calls, r.notes);
    // A null overview is accepted and the notes go nowhere. The call count below proves that
    // neither null call reached the recorder.
    SendFeed(nullptr, r); // no overview: dropped
    NotifyCustomScreens(nullptr, N{0, 140, "0", 3});
    NotifyCustomScreens(&overview, N{0, 140, "0", 3});
    EXPECT_EQ(overview.calls.back(), (N{0, 140, "0", 3}));
    EXPECT_EQ(overview.calls.size(), r.notes.size() + 1);
}

} // namespace
