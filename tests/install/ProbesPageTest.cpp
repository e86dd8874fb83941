// The temperature probes page acted on as a user does, against the whole image.
#include "core/install/PhysicalIO.h"
#include "core/install/ProbeThresholdRecord.h"
#include "install/Inst_Sondes.h"
#include "testkit/forms/PageRig.h"

#include <cstring>

using install::TForm_Inst_Sondes;
using testkit::ImageDiff;
using namespace platform;

namespace {

// Tab index of the probes page. It is also the rights bit in OpensOnlyWhenItsTabIsAllowed.
constexpr int kProbesPage = 8;
// Low-threshold records start at 4010, 13 bytes per probe. Since 4127 - 4010 = 117 = 9 * 13, the
// high records follow the nine low ones, and the calibration bytes follow at 4244.
constexpr std::size_t kLow = 4010;
constexpr std::size_t kHigh = 4127;
constexpr std::size_t kSize = 13;

// For example, LowAt(2) is 4036 and HighAt(2) is 4153.
std::size_t LowAt(int p)
{
    return kLow + kSize * std::size_t(p);
}
std::size_t HighAt(int p)
{
    return kHigh + kSize * std::size_t(p);
}

class ProbesPage : public testkit::PageRig {
protected:
    // A fresh page on the image as it is now.
    TForm_Inst_Sondes* OpenOnProbe(int p)
    {
        if (page) {
            page->Close();
            Application->ProcessMessages();
        }
        page = Open<TForm_Inst_Sondes>(kProbesPage);
        EXPECT_NE(page, nullptr);
        if (page && p >= 0)
            Choose(page->Select_ent_sonde, p);
        return page;
    }
    // thresholds[0] is the low side and thresholds[1] the high side.
    install::ProbeThresholdControls& Low() { return page->thresholds[0]; }
    install::ProbeThresholdControls& High() { return page->thresholds[1]; }
    // Diff restricted to bytes the probes page does not own; it must stay empty after each edit.
    ImageDiff Foreign() const { return NotOwned(core::ImageOwner::InstallProbes); }
    // The static cast assumes the caller passes a panel.
    std::string Text(const TControl* c) const { return AnsiToUtf8(static_cast<const TPanel*>(c)->Caption()); }

    TForm_Inst_Sondes* page = nullptr;
};

TEST_F(ProbesPage, ViewingEveryProbeAndClickingPanelsChangesNothing)
{
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        ResetImage();
        if (odd) {
            // 2 * 9 * 13 + 9 = 243 bytes from 4010 cover both record sets and the nine calibration
            // bytes up to 4252.
            std::memset(core::ConfigurationImage + kLow, 0xFF, 2 * 9 * kSize + 9); // records and calibrations
            core::WriteImageBit(core::kValveZoneFlag, true);
        }
        page = Open<TForm_Inst_Sondes>(kProbesPage);
        for (int p = 0; p < core::kProbeCount; ++p) {
            Choose(page->Select_ent_sonde, p);
            for (const auto& side : page->thresholds)
                for (TControl* c : {static_cast<TControl*>(side.threshold), static_cast<TControl*>(side.scenario),
                                    static_cast<TControl*>(side.sirens), static_cast<TControl*>(side.window)})
                    Click(c, 2, 2);
            Click(page->Val_decal_sonde);
        }
        if (odd) {
            // A scenario byte of all ones reads as 63, its low six bits; the top bits hold row
            // banks.
            EXPECT_EQ(Text(Low().scenario), "63");
        }
        for (TControl* c : {static_cast<TControl*>(page->Panel1), static_cast<TControl*>(page->Panel3),
                            static_cast<TControl*>(High().window), static_cast<TControl*>(page)})
            MoveTo(c, 2, 2);
        EXPECT_EQ(Diff(), ImageDiff{});
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(ProbesPage, BeforeAProbeIsChosenNothingAnswers)
{
    OpenOnProbe(-1);
    // The combo holds nine entries. With none chosen, the controls are disabled and clicks write
    // nothing.
    EXPECT_EQ(page->SelectedProbe(), TForm_Inst_Sondes::kNoProbe);
    EXPECT_EQ(page->Select_ent_sonde->ItemIndex(), -1);
    EXPECT_EQ(page->Select_ent_sonde->Items()->Count(), 9);
    EXPECT_FALSE(Low().window->Enabled());
    EXPECT_FALSE(page->Reglage_decal_Scroll->Enabled());
    for (TControl* c : {static_cast<TControl*>(Low().used), static_cast<TControl*>(Low().rows[0]->Box(1)),
                        static_cast<TControl*>(High().automation), static_cast<TControl*>(High().response.buzzer)})
        Click(c);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(ProbesPage, AFactoryProbe)
{
    std::memcpy(core::ConfigurationImage + 6865 + 13 * (112 + 2), "Salon", 6); // zone 3
    OpenOnProbe(2);
    EXPECT_EQ(AnsiToUtf8(page->Select_ent_sonde->Items()->Strings(2)), "Sonde Température N° 3 : Salon");
    EXPECT_EQ(AnsiToUtf8(page->Select_ent_sonde->Items()->Strings(8)), "Sonde Extérieure");
    EXPECT_EQ(page->ProbeLabel(), "Sonde 3 [Salon]");
    // A threshold code is (first byte & 3) * 256 + second byte, shown as tenths minus 35,4. Low
    // 0x41, 0xA8 gives 424, shown as +7,0; high 0x42, 0xC0 gives 704, shown as +35,0.
    EXPECT_EQ(Text(Low().threshold), "+7,0 °");
    EXPECT_EQ(Text(High().threshold), "+35,0 °");
    EXPECT_EQ(Text(page->Val_decal_sonde), "+0,0 °");
    EXPECT_EQ(Text(Low().scenario), "Non");
    EXPECT_TRUE(Low().alarm->Checked());
    EXPECT_TRUE(Low().sirens->Visible());
    EXPECT_FALSE(Low().used->Checked());
    EXPECT_TRUE(Low().rows[0]->LowerBankRadio()->Checked());
    // The hints state the range the code really covers.
    EXPECT_EQ(AnsiToUtf8(Low().threshold->Hint()), "Seuil bas de température de -35,4° à +66,9°C");
    EXPECT_EQ(AnsiToUtf8(High().threshold->Hint()), "Seuil haut de température de -35,4° à +66,9°C");
    EXPECT_TRUE(Low().window->Enabled());
    EXPECT_TRUE(page->Reglage_decal_Scroll->Enabled());
}

// Each probe edits its own two records and calibration byte, nothing else.
TEST_F(ProbesPage, EachProbeEditsItsRecordsAndCalibration)
{
    page = Open<TForm_Inst_Sondes>(kProbesPage);
    for (int p = 0; p < core::kProbeCount; ++p) {
        SCOPED_TRACE(p);
        Choose(page->Select_ent_sonde, p);
        // A new snapshot per probe keeps each probe's diff separate.
        snapshot.Take();
        // Used sets bit 7 of the low record's first byte (0x41 becomes 0xC1). ON's box 1 is bit 0
        // of byte +4.
        Click(Low().used);
        Click(Low().rows[0]->Box(1));
        // The bar top 1023 writes 0x43, 0xFF. Scenario 3 goes into byte +12, and calibration
        // position 481 stores 481 - 226 = 255.
        ScrollTo(High().thresholdBar, 1023);
        ScrollTo(High().scenarioBar, 3);
        ScrollTo(page->Reglage_decal_Scroll, 481);
        EXPECT_EQ(Diff(), (ImageDiff{{LowAt(p), 0x41, 0xC1},
                                     {LowAt(p) + 4, 0x00, 0x01},
                                     {HighAt(p), 0x42, 0x43},
                                     {HighAt(p) + 1, 0xC0, 0xFF},
                                     {HighAt(p) + 12, 0x00, 0x03},
                                     {4244 + std::size_t(p), 0x80, 0xFF}}));
        EXPECT_EQ(Foreign(), ImageDiff{});
    }
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Traitement du Scénario N°3 [] sur seuil haut");
}

TEST_F(ProbesPage, CalibrationAndThresholdTexts)
{
    struct Case {
        std::uint8_t calibration;
        const char* shown;
    };
    // The shown calibration is (byte - 128) tenths: 0 shows -12,8 and 255 shows +12,7. The bar
    // position is the byte plus 226.
    for (const Case& c : {Case{128, "+0,0 °"}, Case{0, "-12,8 °"}, Case{255, "+12,7 °"}}) {
        core::ProbeCalibration(8) = c.calibration;
        OpenOnProbe(8);
        EXPECT_EQ(Text(page->Val_decal_sonde), c.shown);
        EXPECT_EQ(page->Reglage_decal_Scroll->Position(), c.calibration + 226);
    }
    ScrollTo(Low().thresholdBar, 0);
    EXPECT_EQ(Text(Low().threshold), "-35,4 °");
    ScrollTo(Low().thresholdBar, 1023);
    EXPECT_EQ(Text(Low().threshold), "+66,9 °");
    ScrollTo(page->Reglage_decal_Scroll, 226);
    // LowAt(8) is 4114. Probe 8's calibration byte is 4252, left at 255 by the last case and
    // brought to 0 by position 226.
    EXPECT_EQ(Diff(), (ImageDiff{{4114, 0x41, 0x43}, {4115, 0xA8, 0xFF}, {4252, 0xFF, 0x00}}));
}

// Zone 8's probe measures the valve's water: shown 44,0 degrees higher,
// stored on the same scale.
TEST_F(ProbesPage, TheValveProbeShowsItsCodesHigher)
{
    struct Case {
        bool valve;
        int probe;
        const char* atZero;
        const char* atMax;
        const char* range;
    };
    // Only probe 7 with the valve flag shifts the display, by 44,0: code 0 shows -35,4 + 44,0 =
    // +8,6. The stored bytes change identically in every case.
    const Case cases[] = {
        {true, 7, "+8,6 °", "+110,9 °", "+8,6° à +110,9°C"},
        {false, 7, "-35,4 °", "+66,9 °", "-35,4° à +66,9°C"},
        {true, 6, "-35,4 °", "+66,9 °", "-35,4° à +66,9°C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        ResetImage();
        core::WriteImageBit(core::kValveZoneFlag, c.valve);
        OpenOnProbe(c.probe);
        // rfind at position 0 checks that the hint starts with the range text.
        EXPECT_EQ(AnsiToUtf8(High().threshold->Hint()).rfind("Seuil haut de température de " + std::string(c.range), 0),
                  0u);
        ScrollTo(High().thresholdBar, 0);
        EXPECT_EQ(Text(High().threshold), c.atZero);
        ScrollTo(High().thresholdBar, 1023);
        EXPECT_EQ(Text(High().threshold), c.atMax);
        EXPECT_EQ(Diff(), (ImageDiff{{HighAt(c.probe), 0x42, 0x43}, {HighAt(c.probe) + 1, 0xC0, 0xFF}}));
    }
}

TEST_F(ProbesPage, WiringShowsTheAnalogRadioAndBusInputs)
{
    struct Case {
        int probe;
        int analog; // input 1-8 given the probe's code, 0 none
        int radio;  // channel 1-8
        int bus;    // input variable 1-96
        const char* type;
        const char* number;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "Sonde non affectée", ""},    {0, 3, 0, 0, "Entrée analogique UC", "3"},
        {0, 3, 0, 12, "Entrée EIB", "12"},         {4, 0, 5, 0, "Oregon THGR-T", "2"},
        {4, 2, 3, 0, "Oregon THR", "3"},           {4, 2, 3, 96, "Entrée EIB", "96"},
        {8, 8, 0, 0, "Entrée analogique UC", "8"}, {8, 0, 8, 0, "Oregon THGR-T", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.probe << " " << c.type);
        ResetImage();
        // The test points analog inputs, radio channels and bus bytes (at 10715 + bus - 1) at a
        // probe with codes 65 + p, 33 + p and 65 + p. When a bus input is also set, the EIB wiring
        // is the one shown.
        if (c.analog)
            core::SetAnalogInputCode(c.analog, 65 + c.probe);
        if (c.radio)
            core::OregonChannel(c.radio) = std::uint8_t(33 + c.probe);
        if (c.bus)
            core::ConfigurationImage[10715 + c.bus - 1] = std::uint8_t(65 + c.probe);
        OpenOnProbe(c.probe);
        EXPECT_EQ(Text(page->Type_module), c.type);
        EXPECT_EQ(Text(page->Num_entree), c.number);
    }
}

TEST_F(ProbesPage, ExclusivityKeepsAnOutputInOneRowOfAThreshold)
{
    OpenOnProbe(1);
    auto& on = *Low().rows[0];
    auto& off = *Low().rows[1];
    auto& timed = *Low().rows[2];
    Click(off.UpperBankRadio());
    Click(off.Box(5));
    Click(on.Box(5)); // outputs 5 and 29 differ
    EXPECT_TRUE(off.Box(5)->Checked());
    Click(timed.Box(5)); // same bank as ON
    EXPECT_FALSE(on.Box(5)->Checked());
    Click(High().rows[0]->Box(5)); // the other threshold is free
    EXPECT_TRUE(timed.Box(5)->Checked());
    Click(off.Box(3));
    Click(timed.Box(3));
    Click(timed.UpperBankRadio()); // now outputs 27 and 29 in both: OFF gives them up
    EXPECT_FALSE(off.Box(3)->Checked());
    EXPECT_FALSE(off.Box(5)->Checked());
    EXPECT_TRUE(timed.Box(3)->Checked());
    // Expected bytes: byte 0 bit 5 is timed's bank (0x41 becomes 0x61). Byte +10 holds timed's
    // boxes 3 and 5 (0x14), byte +12 bit 6 is OFF's bank, and the high record's +4 is its ON box
    // 5.
    const std::size_t low = LowAt(1);
    const std::size_t high = HighAt(1);
    EXPECT_EQ(Diff(),
              (ImageDiff{{low, 0x41, 0x61}, {low + 10, 0x00, 0x14}, {low + 12, 0x00, 0x40}, {high + 4, 0x00, 0x10}}));
    MoveTo(timed.Box(3));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Seuil bas Sonde 2 [] -> Universelle Temporisée N° 27 []");
}

TEST_F(ProbesPage, KindResponsesAndScenario)
{
    core::ConfigurationImage[LowAt(0) + 12] = 60; // a scenario the bar cannot show
    // Scenario names are 13-byte records from 9205; +13 is scenario 2.
    std::memcpy(core::ConfigurationImage + 9205 + 13, "Nuit", 5);
    OpenOnProbe(0);
    EXPECT_EQ(Text(Low().scenario), "60");
    Click(Low().response.interiorSiren);
    Click(Low().response.endReport);
    Choose(Low().response.callCycle, 3);
    // Switching to automation hides the siren and telephone panels but keeps their values. Back on
    // alarm, the interior siren and cycle 3 remain and byte +11 reads 0x93.
    Click(Low().automation);
    EXPECT_FALSE(Low().sirens->Visible());
    EXPECT_FALSE(Low().telephone->Visible());
    Click(Low().alarm);
    EXPECT_TRUE(Low().response.interiorSiren->Checked());
    EXPECT_EQ(Low().response.callCycle->ItemIndex(), 3);
    EXPECT_EQ(Diff(), (ImageDiff{{LowAt(0) + 11, 0x00, 0x93}}));
    ScrollTo(Low().scenarioBar, 0);
    EXPECT_EQ(Text(Low().scenario), "Non");
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Aucun traitement de scénario sur seuil bas");
    ScrollTo(Low().scenarioBar, 2);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Traitement du Scénario N°2 [Nuit] sur seuil bas");
    Click(High().automation);
    // The scenario bar rewrites byte +12 whole (60 becomes 2). The high automation click clears
    // bit 6 of the high record (0x42 becomes 0x02).
    EXPECT_EQ(Diff(), (ImageDiff{{LowAt(0) + 11, 0x00, 0x93}, {LowAt(0) + 12, 60, 2}, {HighAt(0), 0x42, 0x02}}));
}

TEST_F(ProbesPage, HoverTextsAndPanels)
{
    std::memcpy(core::ConfigurationImage + 7697 + 13 * 26, "Volet", 6); // output 27
    // 0x80 sets bit 7 of byte +12, ON's bank, so ON's box 3 is output 27.
    core::ConfigurationImage[LowAt(8) + 12] = 0x80;                     // low ON row on outputs 25-48
    OpenOnProbe(8);
    MoveTo(Low().rows[0]->Box(3));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Seuil bas Sonde extérieure -> Universelle ON N° 27 [Volet]");
    MoveTo(High().rows[1]->Box(1));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Seuil haut Sonde extérieure -> Universelle OFF N° 1 []");
    // Hovering Panel3 lowers Panel2's bevel but keeps the last info line. The window panel then
    // takes the bevel and clears the line.
    MoveTo(page->Panel3, 2, 2);
    EXPECT_EQ(page->Panel2->BevelInner(), bvLowered);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Seuil haut Sonde extérieure -> Universelle OFF N° 1 []");
    MoveTo(Low().window, 2, 2);
    EXPECT_EQ(page->Panel2->BevelInner(), bvNone);
    EXPECT_EQ(Low().window->BevelInner(), bvLowered);
    EXPECT_EQ(InfoLine(), "");
    MoveTo(page, 1, 1);
    EXPECT_EQ(Low().window->BevelInner(), bvNone);
}

TEST_F(ProbesPage, OpensOnlyWhenItsTabIsAllowed)
{
    for (bool allowed : {false, true}) {
        main->RadioButton_Util->SetChecked(true);
        core::FirstSelectionFlags = 0x01;
        main->RememberedInstallationPage = kProbesPage;
        // Bit 9 is set in both runs, and bit 8 (the probes page) only when allowed. The high byte
        // goes into Installation[0]: 0x03 when allowed, 0x02 when not.
        const std::uint16_t mask = std::uint16_t((1u << 9) | (allowed ? 1u << kProbesPage : 0u));
        core::CurrentRights.Installation[0] = std::uint8_t(mask >> 8);
        core::CurrentRights.Installation[1] = std::uint8_t(mask);
        // Checking RadioButton_Util and then RadioButton_Inst makes the main form reopen the
        // remembered page 8, subject to the rights.
        main->RadioButton_Inst->SetChecked(true);
        Application->ProcessMessages();
        EXPECT_EQ(dynamic_cast<TForm_Inst_Sondes*>(main->ActiveMDIChild()) != nullptr, allowed);
    }
}

} // namespace
