/*
 * Checks the status decoders that turn bytes of a polled controller image into control views for
 * the power, energy and General tabs. Each test fills bytes of a default Sample and calls a Show
 * function on s.Source(). It then reads back the text, colour, picture, gauge position, visibility
 * or list index of named controls through the Text, At, Picture and Find helpers. The last test
 * passes the views through ApplyWithGuard to show how the shared Supervision.GuardMask blocks
 * operator commands while views are applied.
 */
#include "DecoderSample.h"

#include "core/image/ValueFormat.h"
#include "core/install/PhysicalIO.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/StatusDecoders.h"
#include "core/supervision/SupervisionRecord.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using namespace dectest;

TEST(PowerSupplyDecoder, MainsBatteryAndTwilightCell)
{
    struct Case {
        std::uint8_t battery;
        char separator;
        const char* text;
    };
    // Page1[31] is the battery byte, and the separator field picks the decimal mark. The cases fit
    // a linear scale where 255 reads 15,11 V, so 170 gives 170 × 15,11 / 255 ≈ 10,07 V and 0 gives
    // 0,00 V.
    for (const Case& c :
         {Case{0, ',', "0,00 V"}, Case{170, ',', "10,07 V"}, Case{255, ',', "15,11 V"}, Case{170, '.', "10.07 V"}}) {
        Sample s;
        s.separator = c.separator;
        s.pages.Page1[31] = c.battery;
        EXPECT_EQ(Text(ShowPowerSupply(s.Source()), "Batterie_Sys"), c.text);
    }
    Sample s;
    // Bit 0x08 of Page1[19] is read as mains present: set, it gives a white "Présent"; cleared
    // further down, it gives a red "Absent".
    s.pages.Page1[19] = 0x08;
    // With Page1[16] at 0x40 the two twilight-cell LEDs differ, the first inverted and the second
    // lit, while Page1[30] goes straight to the gauge position.
    s.pages.Page1[16] = 0x40;
    s.pages.Page1[30] = 200;
    ControlViews v = ShowPowerSupply(s.Source());
    EXPECT_EQ(Text(v, "Secteur_Sys"), A("Présent"));
    EXPECT_EQ(At(v, "Secteur_Sys").color, colours::White);
    EXPECT_EQ(At(v, "Cellule_Jauge_Sys").position, 200);
    EXPECT_EQ(Picture(v, "Cellule_Seuil1_Sys"), "IMG_LED_INV");
    EXPECT_EQ(Picture(v, "Cellule_Seuil2_Sys"), "IMG_LED_ON");
    s.pages.Page1[19] = 0;
    v = ShowPowerSupply(s.Source());
    EXPECT_EQ(Text(v, "Secteur_Sys"), "Absent");
    EXPECT_EQ(At(v, "Secteur_Sys").color, colours::Red);
}

TEST(EnergyDecoders, CurrentInHalfAmperesColouredWhenShed)
{
    // Both the energy tab and the General tab decode Page1[20] in half-amperes, so 49 gives 24,5
    // A. Bit 0x04 of Page1[19] turns the current yellow even at 0,0 A; without it the SystemWindow
    // colour is kept.
    for (bool general : {false, true}) {
        const char* name = general ? "Conso_Gen" : "Conso_nrj";
        Sample s;
        s.pages.Page1[20] = 49;
        ControlViews v = general ? ShowGeneralEnergy(s.Source()) : ShowEnergyState(s.Source());
        EXPECT_EQ(Text(v, name), "24,5 A");
        EXPECT_EQ(At(v, name).color, colours::SystemWindow);
        s.pages.Page1[20] = 0;
        s.pages.Page1[19] = 0x04;
        v = general ? ShowGeneralEnergy(s.Source()) : ShowEnergyState(s.Source());
        EXPECT_EQ(Text(v, name), "0,0 A");
        EXPECT_EQ(At(v, name).color, colours::Yellow);
    }
}

// Bits 2-3 of Page1[16] hold the season. Values 1 to 3 each show exactly one of the three season
// buttons on each tab, and 0 shows none.
TEST(EnergyDecoders, SeasonButtonsWaitWhileTheUsersSeasonIsPending)
{
    for (int season = 0; season <= 3; ++season) {
        Sample s;
        s.pages.Page1[16] = static_cast<std::uint8_t>(season << 2);
        s.pages.Page1[0] = 0x40; // zone 1 regulated in absence
        const ControlViews energy = ShowEnergyState(s.Source());
        const ControlViews general = ShowGeneralEnergy(s.Source());
        const char* energyNames[] = {"Mode_hiver", "Mode_ete", "Mode_h_gel"};
        const char* generalNames[] = {"Hiver_Gen", "Ete_Gen", "HorsGel_Gen"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(energy.Find(energyNames[i]) != nullptr, season == i + 1) << season;
            EXPECT_EQ(general.Find(generalNames[i]) != nullptr, season == i + 1) << season;
        }
        // Zone 1's level reads Abs in every season except 3, the frost-free one, where it reads
        // H-G.
        EXPECT_EQ(Text(general, "Regul_Z1"), season == 3 ? "H-G" : "Abs");

        // Setting the Sample's pending field to 0x02 hides every season button on both tabs,
        // whatever season is decoded. Regul_Z1 then reads Abs and Derog_Z1 stays shown, even in
        // season 3.
        s.pending = 0x02;
        const ControlViews pendingEnergy = ShowEnergyState(s.Source());
        const ControlViews pendingGeneral = ShowGeneralEnergy(s.Source());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pendingEnergy.Find(energyNames[i]), nullptr);
            EXPECT_EQ(pendingGeneral.Find(generalNames[i]), nullptr);
        }
        // The General tab shows the regulation levels even in the frost-free season.
        EXPECT_EQ(Text(pendingGeneral, "Regul_Z1"), "Abs");
        EXPECT_TRUE(At(pendingGeneral, "Derog_Z1").visible.value_or(false));
    }
}

// Each row sets zone 1's byte Page1[0], whose top two bits give the level: 0x40 Abs, 0x80 Pré,
// 0xC0 Conf. It also sets the shed byte Page1[29] and the season. In the rows, 0x10 lights the
// threshold LED, 0x20 alone turns it off, and neither leaves it inverted. Bit 0x08 lights the
// output unless the zone is shed. Bit 0x04 shows the anti-gaspi thermometer in aqua with or
// without shedding, and shedding without 0x04 turns the temperature yellow.
TEST(EnergyDecoders, ZonePicturesAndColours)
{
    struct Case {
        std::uint8_t h, shed, season;
        const char *term, *threshold, *output;
        ViewColor colour;
        const char* regulation;
    };
    const Case table[] = {
        {0x40, 0, 1, "IMG_THERM_ABS", "IMG_LED_INV", "IMG_LED_INV", colours::SystemWindow, "Abs"},
        {0x80 | 0x10 | 0x20, 0, 1, "IMG_THERM_PRE", "IMG_LED_ON", "IMG_LED_INV", colours::SystemWindow, "Pré"},
        {0xC0 | 0x20 | 0x08, 0, 1, "IMG_THERM_CONF", "IMG_LED_OFF", "IMG_LED_ON", colours::SystemWindow, "Conf"},
        {0x08, 0x01, 2, "<none>", "IMG_LED_INV", "IMG_LED_OFF", colours::Yellow, ""},
        {0x40 | 0x04, 0x01, 1, "IMG_THERM_ANTI_GASPI", "IMG_LED_INV", "IMG_LED_INV", colours::Aqua, "Abs"},
        {0x40, 0, 3, "IMG_THERM_HG", "IMG_LED_INV", "IMG_LED_INV", colours::SystemWindow, "H-G"},
        {0x44, 0, 3, "IMG_THERM_ANTI_GASPI", "IMG_LED_INV", "IMG_LED_INV", colours::Aqua, "H-G"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << "h " << int(c.h) << " season " << int(c.season));
        Sample s;
        s.pages.Page1[0] = c.h;
        s.pages.Page1[1] = 0xF6; // 502 with no high bits: +14,8 °
        s.pages.Page1[29] = c.shed;
        s.pages.Page1[16] = static_cast<std::uint8_t>(c.season << 2);
        const ControlViews v = ShowEnergyState(s.Source());
        EXPECT_EQ(At(v, "Term_1").picture.value_or("<none>"), c.term);
        EXPECT_EQ(Picture(v, "Seuil_nrj_Z1"), c.threshold);
        EXPECT_EQ(Picture(v, "etat_ch_1"), c.output);
        EXPECT_EQ(At(v, "Temp_nrj_Z1").color, c.colour);
        // The low two bits of Page1[0] are the high bits of the temperature code above Page1[1].
        // Every row leaves them at 0, so the code is 0xF6 each time.
        EXPECT_EQ(Text(v, "Temp_nrj_Z1"), FormatTemperature(static_cast<std::uint16_t>((c.h & 3) * 256 + 0xF6)));
        // Only season 3 hides the derogation group and the General tab's derogation list.
        EXPECT_EQ(At(v, "GroupBox_Derog_Z1").visible, c.season != 3);
        const ControlViews g = ShowGeneralEnergy(s.Source());
        EXPECT_EQ(Text(g, "Regul_Z1"), A(c.regulation));
        EXPECT_EQ(Picture(g, "Sortie_Z1"), c.output);
        EXPECT_EQ(At(g, "Temp_Z1").color, c.colour);
        EXPECT_EQ(At(g, "Derog_Z1").visible, c.season != 3);
    }
}

// Page1[23] is zone 3's mode byte: the low three bits pick the mode and the bits from 3 up hold a
// cycle number. Modes 1-4 tick one button each and pick General entries 0-3. Mode 5 with cycle 2
// and mode 6 with cycle 7 tick the cycle button and set the cycle list to their cycle. For the
// first the General list goes to 6; for the second it is left unchanged.
TEST(EnergyDecoders, ZoneModesTickTheirButtonsAndLists)
{
    struct Case {
        std::uint8_t mode;
        const char* ticked; // energy tab; null: nothing
        int cycleEntry;     // energy tab's cycle list; -1 unchanged
        int generalEntry;   // General tab's list; -1 unchanged
    };
    const Case table[] = {
        {0, nullptr, -1, -1},
        {1, "Derog_SP_3", -1, 0},
        {2, "Derog_abs_3", -1, 1},
        {3, "Derog_pre_3", -1, 2},
        {4, "Derog_conf_3", -1, 3},
        {5 | (2 << 3), "Derog_Cycle_Z3", 2, 6},
        {6 | (7 << 3), "Derog_Cycle_Z3", 7, -1},
        // A cycle number past the zone's list of eight changes nothing.
        {5 | (9 << 3), nullptr, -1, 5},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(int(c.mode));
        Sample s;
        s.pages.Page1[23] = c.mode; // zone 3
        const ControlViews v = ShowEnergyState(s.Source());
        for (const char* prefix : {"Derog_SP_", "Derog_abs_", "Derog_pre_", "Derog_conf_", "Derog_Cycle_Z"}) {
            const std::string name = Family(prefix, 3);
            // Only the control named in the row may be present; every other button is absent from
            // the views, not just unticked.
            EXPECT_EQ(v.Find(name) != nullptr, c.ticked && name == c.ticked) << name;
        }
        const ControlView* combo = v.Find("Derog_cycle_combo_3");
        // A missing cycle list is read as -1, the same as an unchanged entry.
        EXPECT_EQ(combo ? combo->itemIndex.value_or(-1) : -1, c.cycleEntry);
        EXPECT_EQ(At(ShowGeneralEnergy(s.Source()), "Derog_Z3").itemIndex.value_or(-1), c.generalEntry);
    }
}

// Page1[18] holds two bits per water heater, heater 1 in bits 6-7 and heater 4 in bits 0-1, so k =
// 2 with state 3 gives 3 << 4 = 0x30. State 3 ticks the derogation box and state 2 turns it
// yellow. States 1 and 3 show the heater picture and its General LED as on.
TEST(EnergyDecoders, WaterHeaters)
{
    struct Case {
        int state;
        bool checked;
        ViewColor colour;
        const char *picture, *led;
    };
    const Case table[] = {
        {0, false, colours::PaleGreen, "IMG_ECS_OFF", "IMG_LED_OFF"},
        {1, false, colours::PaleGreen, "IMG_ECS_ON", "IMG_LED_ON"},
        {2, false, colours::Yellow, "IMG_ECS_OFF", "IMG_LED_OFF"},
        {3, true, colours::PaleGreen, "IMG_ECS_ON", "IMG_LED_ON"},
    };
    for (const Case& c : table) {
        for (int k = 1; k <= 4; ++k) {
            Sample s;
            s.pages.Page1[18] = static_cast<std::uint8_t>(c.state << (2 * (4 - k)));
            const ControlViews e = ShowEnergyState(s.Source());
            EXPECT_EQ(At(e, Family("Cumulus_", k)).checked, c.checked);
            EXPECT_EQ(At(e, Family("Cumulus_", k)).color, c.colour);
            EXPECT_EQ(Picture(e, Family("Img_Cumulus_", k)), c.picture);
            const ControlViews g = ShowGeneralEnergy(s.Source());
            EXPECT_EQ(At(g, "ECS_" + std::to_string(k) + "_Derog_Gen").checked, c.checked);
            EXPECT_EQ(At(g, "ECS_" + std::to_string(k) + "_Derog_Gen").color, c.colour);
            EXPECT_EQ(Picture(g, "ECS_" + std::to_string(k) + "_Gen"), c.led);
        }
    }
}

// Setting the byte at kValveZoneFlag.offset to 0x80 turns zone 8 into the three-way valve. Its
// temperature then no longer follows Page1[15], and its output follows Page1[19]: 0x20 lit, 0x10
// alone off, neither inverted. Captions, hints and the General heating layout switch to the valve
// as well.
TEST(EnergyDecoders, ZoneEightAsTheThreeWayValve)
{
    Sample s;
    s.SetName(kZoneNames, 8, "Garage");
    s.pages.Page1[14] = 0x08; // zone 8's output bit, not read with the valve
    s.pages.Page1[15] = 100;
    s.pages.Page1[19] = 0x20 | 0x10; // opening wins
    ControlViews e = ShowEnergyState(s.Source());
    EXPECT_EQ(Text(e, "Temp_nrj_Z8"), FormatTemperature(100));
    EXPECT_EQ(Picture(e, "etat_ch_8"), "IMG_LED_ON");
    // SetName stored "Garage" for zone 8, so the caption shows it until the valve flag replaces it
    // with the valve label.
    EXPECT_EQ(Text(ShowEnergyCaptions(s.Source()), "Nom_Zone_8"), " Zone 8 : Garage ");
    EXPECT_EQ(At(ShowValveHints(s.Source()), "Ch_Cl_Z8").height, 120);

    s.Img(kValveZoneFlag.offset) = 0x80;
    e = ShowEnergyState(s.Source());
    EXPECT_EQ(Text(e, "Temp_nrj_Z8"), "+18,6 " + A("°"));
    EXPECT_EQ(Picture(e, "etat_ch_8"), "IMG_LED_ON");
    // The valve has no zone mode: its derogation controls stay hidden.
    EXPECT_EQ(At(e, "GroupBox_Derog_Z8").visible, false);
    EXPECT_EQ(At(ShowGeneralEnergy(s.Source()), "Derog_Z8").visible, false);
    s.pages.Page1[19] = 0x10;
    EXPECT_EQ(Picture(ShowEnergyState(s.Source()), "etat_ch_8"), "IMG_LED_OFF");
    EXPECT_EQ(Picture(ShowGeneralEnergy(s.Source()), "Sortie_Z8"), "IMG_LED_OFF");
    s.pages.Page1[19] = 0;
    EXPECT_EQ(Picture(ShowEnergyState(s.Source()), "etat_ch_8"), "IMG_LED_INV");

    EXPECT_EQ(Text(ShowEnergyCaptions(s.Source()), "Nom_Zone_8"), " Vanne 3 voies ");
    const ControlViews hints = ShowValveHints(s.Source());
    EXPECT_EQ(At(hints, "Term_8").visible, false);
    EXPECT_EQ(At(hints, "Ch_Cl_Z8").height, 50);
    EXPECT_EQ(At(hints, "Temp_nrj_Z8").hint, A("Température actuelle de départ eau de la vanne 3 voies"));
    const ControlViews heating = ShowGeneralHeating(s.Source());
    EXPECT_EQ(Text(heating, "Label_Z8"), "Vanne 3 voies : ");
    EXPECT_EQ(At(heating, "Temp_Z8").left, 180);
    EXPECT_EQ(At(heating, "Temp_Z8").width, 43);
    EXPECT_EQ(At(heating, "Regul_Z8").visible, false);
}

// Page1[17] is the low byte of the outdoor temperature code and bit 0x01 of Page1[16] its high
// bit, giving 0x190. With Page3 left at zero, none of the three extremes of input 32 is present.
TEST(EnergyDecoders, OutdoorTemperatureAndTheExtremesOfInputThirtyTwo)
{
    Sample s;
    s.pages.Page1[16] = 0x10 | 0x20 | 0x01; // high threshold wins; high bits of the outdoor code
    s.pages.Page1[17] = 0x90;
    ControlViews g = ShowGeneralEnergy(s.Source());
    EXPECT_EQ(Picture(g, "Temp_Seuil_Gen"), "IMG_LED_ON");
    EXPECT_EQ(Text(g, "Temp_Ext_Gen"), FormatTemperature(0x190));
    EXPECT_EQ(g.Find("Max_vent"), nullptr);
    EXPECT_EQ(g.Find("Mini_temp"), nullptr);
    EXPECT_EQ(g.Find("Max_temp"), nullptr);
    struct Case {
        int slot;
        const char* name;
        AnsiString text;
    };
    for (const Case& c : {Case{1, "Max_vent", FormatSpeedKmh(0x120)}, Case{2, "Mini_temp", FormatTemperature(0x120)},
                          Case{3, "Max_temp", FormatTemperature(0x120)}}) {
        // Bits from 2 up of Page3[30] select the extreme: 1 maximum wind, 2 minimum and 3 maximum
        // temperature. Bit 0x01 is the high bit over Page3[31], so 0x20 gives 0x120.
        s.pages.Page3[30] = static_cast<std::uint8_t>(c.slot << 2 | 0x01);
        s.pages.Page3[31] = 0x20;
        EXPECT_EQ(Text(ShowGeneralEnergy(s.Source()), c.name), c.text);
    }
}

// While its callback runs, ApplyWithGuard sets the low guard bits, and every Post handler returns
// false without queuing a request. The energy tab's apply gives 0x17 inside and restores the
// earlier 0x10 afterwards. The General tab's apply gives 0x07 inside and leaves 0x00 afterwards.
TEST(EnergyDecoders, GuardBitsSilenceTheCommandHandlersWhileViewsAreApplied)
{
    // The record is reset on both sides because Supervision is one object shared by every test.
    ResetSupervisionRecord();
    Sample s;
    s.pages.Page1[16] = 1 << 2;
    Supervision.GuardMask = 0x10;
    const ControlViews energy = ShowEnergyState(s.Source());
    ApplyWithGuard(energy, [] {
        EXPECT_EQ(Supervision.GuardMask, 0x17);
        EXPECT_FALSE(PostSeason(1));
        EXPECT_FALSE(PostHotWater(1, true));
        EXPECT_FALSE(PostZoneMode(1, 2));
    });
    EXPECT_EQ(Supervision.GuardMask, 0x10);

    Supervision.GuardMask = 0x10;
    ApplyWithGuard(ShowGeneralEnergy(s.Source()), [] { EXPECT_EQ(Supervision.GuardMask, 0x07); });
    EXPECT_EQ(Supervision.GuardMask, 0x00);
    EXPECT_EQ(Supervision.RequestByte, 0);
    ResetSupervisionRecord();
}

} // namespace
