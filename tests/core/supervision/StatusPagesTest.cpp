/*
 * StoreStatusPage stores a 32-byte page into the global Supervision.StatusPages, then passes it on
 * according to DisplayMode. Mode 8 calls the decoders for the tab on view, mode 9 feeds the photo
 * screens, mode 10 the architecture screens, and mode 0 only stores. Each test builds a Sinks of
 * fakes and checks what each one received.
 */
#include "SupervisionRig.h"

#include "core/supervision/StatusPages.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using D = StatusDecoder;
using F = ScreenFeed;

// Resets the shared globals at both ends so that no page or mode leaks between cases.
struct Sinks {
    suptest::FakeDisplay display;
    suptest::FakePhotos photos;
    suptest::FakeArchitecture architecture;
    StatusSinks all() { return {&display, &photos, &architecture}; }
    Sinks() { suptest::ResetAll(); }
    ~Sinks() { suptest::ResetAll(); }
};

// The fill wraps modulo 256 and differs from page to page: Page(1) starts 1, 8, 15.
std::array<std::uint8_t, 32> Page(std::uint8_t seed)
{
    std::array<std::uint8_t, 32> p{};
    for (int i = 0; i < 32; ++i)
        p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(seed + i * 7);
    return p;
}

TEST(StatusPages, EachPageGoesToTheDecodersOfTheTabOnView)
{
    struct Case {
        int page, tab;
        std::vector<D> decoders;
    };
    // The RadioFrame decoder runs on every tab listed for page 5, after the tab's own decoder.
    // Page 3 on the outputs tab calls nothing.
    const Case table[] = {
        {1, TabGeneral, {D::PowerSupply, D::GeneralEnergy}},
        {1, TabEnergy, {D::PowerSupply, D::EnergyState}},
        {1, TabAlarms, {D::PowerSupply}},
        {2, TabGeneral, {D::GeneralInputsLow}},
        {2, TabAutoTech, {D::AutoTechValuesLow}},
        {3, TabAutoTech, {D::AutoTechValuesHigh}},
        {3, TabOutputs, {}},
        {4, TabValidity, {D::Validity}},
        {4, TabGeneral, {D::GeneralSurveillance}},
        {4, TabSurveillance, {D::LoopStates}},
        {5, TabGeneral, {D::GeneralOutputs, D::RadioFrame}},
        {5, TabOutputs, {D::OutputStates, D::RadioFrame}},
        {5, TabSurveillance, {D::LastUsers, D::RadioFrame}},
        {5, TabCameras, {D::AutoZoomOnTrigger, D::RadioFrame}},
        {5, TabStatistics, {D::RadioFrame}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " tab " << c.tab);
        Sinks s;
        DisplayMode = 8;
        s.display.tab = c.tab;
        StoreStatusPage(c.page, Page(1).data(), s.all());
        EXPECT_EQ(s.display.decoders, c.decoders);
        EXPECT_TRUE(s.photos.feeds.empty());
        EXPECT_TRUE(s.architecture.kinds.empty());
    }
}

TEST(StatusPages, PhotoAndArchitectureScreensGetTheirShareAndModeZeroOnlyStores)
{
    const std::vector<std::vector<F>> feeds = {
        {F::Cell, F::Zones}, {F::InputsLow}, {F::InputsHigh}, {F::Loops}, {F::Outputs, F::RadioFrame}};
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        for (int mode : {0, 9, 10}) {
            Sinks s;
            DisplayMode = mode;
            StoreStatusPage(page, Page(3).data(), s.all());
            EXPECT_TRUE(s.display.decoders.empty());
            // In mode 9 each page gets its own photo feeds, and in mode 10 the architecture sink
            // receives the page number.
            EXPECT_EQ(s.photos.feeds, mode == 9 ? feeds[static_cast<std::size_t>(page - 1)] : std::vector<F>{});
            EXPECT_EQ(s.architecture.kinds, mode == 10 ? std::vector<int>{page} : std::vector<int>{});
        }
    }
    // Mode 10 without architecture screens: stored, nothing else.
    Sinks s;
    DisplayMode = 10;
    // With no architecture sink, mode 10 only stores the page: Page(9)[0] is 9.
    StoreStatusPage(2, Page(9).data(), {&s.display, &s.photos, nullptr});
    EXPECT_EQ(Supervision.StatusPages.Page2[0], 9);
    EXPECT_TRUE(s.photos.feeds.empty());
}

TEST(StatusPages, PagesAreStoredAsTheirFieldsSay)
{
    Sinks s;
    auto p4 = Page(20);
    p4[0] = 0xFF;
    p4[1] = 0;
    StoreStatusPage(4, p4.data(), s.all());
    // Page 4 is stored raw for its first 27 bytes.
    EXPECT_TRUE(std::equal(p4.begin(), p4.begin() + 27, Supervision.StatusPages.Page4));
    // In every mode, 0 included: the programs-processed bits, the whole byte written.
    EXPECT_EQ(ConfigurationImage[kProgramsProcessedByte], 0x07);
    // Scenario 0 is not reported. The next case, scenario 12, reaches both the display and the
    // photo notes.
    EXPECT_TRUE(s.display.scenarios.empty());
    EXPECT_TRUE(s.photos.notes.empty());

    p4[0] = 0xF8;
    p4[1] = 12;
    StoreStatusPage(4, p4.data(), s.all());
    EXPECT_EQ(ConfigurationImage[kProgramsProcessedByte], 0x00);
    EXPECT_EQ(s.display.scenarios, std::vector<int>{12});
    EXPECT_EQ(s.photos.notes, std::vector<std::string>{"0/140/0/12"});

    auto p5 = Page(40);
    p5[18] = 0x6B; // device 11, size 2, one-bit value 1
    p5[25] = 0xFE;
    p5[26] = 0x12;
    p5[27] = 0x2D;
    // 0xAD has 10101 = 21 in its top five bits and 101 = 5 in its low three.
    p5[28] = 0xAD; // main 21, middle 5
    StoreStatusPage(5, p5.data(), s.all());
    const auto& st = Supervision.StatusPages;
    // Only 25 bytes of page 5 are stored raw; the rest is split into named fields.
    EXPECT_TRUE(std::equal(p5.begin(), p5.begin() + 25, st.Page5));
    // Uv 63 is 0xFE shifted right by two. Wind speed 530 is the low two bits of 0xFE, 2 × 256 =
    // 512, plus 0x12 = 18.
    EXPECT_EQ(st.Uv, 63);
    EXPECT_EQ(st.WindSpeed, 530);
    EXPECT_EQ(st.WindDirection, 45);
    EXPECT_EQ(st.RadioDevice, 11);
    EXPECT_EQ(st.EibSize, 2);
    EXPECT_EQ(st.EibBit, 1);
    EXPECT_EQ(st.EibMain, 21);
    EXPECT_EQ(st.EibMiddle, 5);
    EXPECT_EQ(st.EibSub, p5[29]);
    EXPECT_EQ(st.EibData1, p5[30]);
    EXPECT_EQ(st.EibData2, p5[31]);
}

} // namespace
