/*
 * Tests the loop and technical-input decoders by writing bytes into a Sample's configuration image
 * and live pages, then reading the control views that ShowLoopStates, ShowGeneralSurveillance,
 * ShowAutoTechValues, ShowGeneralInputs and the caption builders return. FindTechInputSource is
 * checked directly and through the assignment text it feeds. Every table row builds its own
 * Sample, so one row's writes never reach the next. The helpers below turn 1-based loop and input
 * numbers into image offsets and page-4 bit positions. The group-state test resets the shared
 * supervision record before and after, because applying views writes into it.
 */
#include "DecoderSample.h"

#include "core/image/ValueFormat.h"
#include "core/supervision/InputWiring.h"
#include "core/supervision/StatusDecoders.h"
#include "core/supervision/SupervisionRecord.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using namespace dectest;

// Returns the first byte of loop l's 8-byte record, with l counted from 1; loop 7 lands on
// kLoopRecords + 48.
std::uint8_t& LoopByte0(Sample& s, int l)
{
    return s.Img(kLoopRecords + 8 * std::size_t(l - 1));
}

// Technical input records are 18 bytes wide and numbered from 1; input 20, byte 2 is
// kTechInputRecords + 38 * 9 = kTechInputRecords + 344.
std::uint8_t& TechRecord(Sample& s, int t, int byte)
{
    return s.Img(kTechInputRecords + 18 * std::size_t(t - 1) + std::size_t(byte));
}

// Each per-loop bit field is four bytes starting at offset, with loops 1-8 in the last byte and
// loops 25-32 in the first.
void SetLoopBit(Sample& s, int offset, int l)
{
    // Loop 12 with offset 8 sets byte 8 + 3 - 1 = 10, mask 1 << 3 = 0x08. Loop 17 with offset 16
    // sets byte 17, mask 0x01.
    s.pages.Page4[offset + 3 - (l - 1) / 8] |= static_cast<std::uint8_t>(1 << ((l - 1) % 8));
}

// Checks which source names loop 7 when several inputs carry it. A radio loop yields "Détecteur
// radio" over a contact input but not over an analog one. Of two EIB inputs, the later one is
// named. A contact input wins over EIB. The receive mask alone gives empty text.
TEST(LoopDecoders, WhereEachLoopIsWired)
{
    struct Case {
        const char* what;
        std::function<void(Sample&)> wire;
        const char* text;
    };
    const Case table[] = {
        {"nowhere", [](Sample&) {}, "Boucle non affectée"},
        {"analog 3", [](Sample& s) { s.Img(kCentralInputs + 2) = 7; }, "UC : Entrée analogique 3"},
        {"contact 2", [](Sample& s) { s.Img(kCentralInputs + 9) = 7; }, "UC : Entrée TOR 2"},
        {"radio, on a contact input further down",
         [](Sample& s) {
             LoopByte0(s, 7) = 0x40;
             s.Img(kCentralInputs + 12) = 7;
         },
         "Détecteur radio"},
        {"radio on analog input 1",
         [](Sample& s) {
             LoopByte0(s, 7) = 0x40;
             s.Img(kCentralInputs) = 7;
         },
         "UC : Entrée analogique 1"},
        {"EIB inputs 5 and 9",
         [](Sample& s) { s.Img(kEibInputFunctions + 4) = s.Img(kEibInputFunctions + 8) = 122 + 6; },
         "UC : Entrée EIB n°9"},
        {"EIB and a contact input",
         [](Sample& s) {
             s.Img(kEibInputFunctions + 4) = 122 + 6;
             s.Img(kCentralInputs + 8) = 7;
         },
         "UC : Entrée TOR 1"},
        {"only in the receive mask", [](Sample& s) { s.Img(kLoopEibReceiveMask + 3) = 0x40; }, ""},
    };
    // SCOPED_TRACE labels any failure with the row's description, because every row checks the
    // same control.
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        Sample s;
        c.wire(s);
        EXPECT_EQ(Text(ShowLoopStates(s.Source()), "Affectation_Bc_7"), A(c.text));
    }
}

// Loop 12 is in group 3 and wired to contact input 2. The offset-8 bit field gives the open state
// and the offset-12 field the ejected state, crossed here into four pictures per tab.
TEST(LoopDecoders, StatePicturesOnBothTabs)
{
    struct Case {
        bool open, ejected;
        const char *surveillance, *general;
    };
    const Case table[] = {
        {false, false, "IMG_BC_SURV_OFF", "IMG_BC_OFF"},
        {true, false, "IMG_BC_SURV_ON", "IMG_BC_ON"},
        {false, true, "IMG_BC_SURV_EJECT_OFF", "IMG_BC_EJECT_OFF"},
        {true, true, "IMG_BC_SURV_EJECT_ON", "IMG_BC_EJECT_ON"},
    };
    for (const Case& c : table) {
        Sample s;
        LoopByte0(s, 12) = 3; // group 3
        s.Img(kCentralInputs + 9) = 12;
        s.pages.Page4[25] = 0x04; // group 3 armed
        if (c.open)
            SetLoopBit(s, 8, 12);
        if (c.ejected)
            SetLoopBit(s, 12, 12);
        // The same Sample feeds both tabs, so the two expectations describe one loop state.
        const ControlViews v = ShowLoopStates(s.Source());
        EXPECT_EQ(Picture(v, "Etat_Bc_12"), c.surveillance);
        EXPECT_EQ(Text(v, "Etat_Grp_Surv_12"), "3");
        EXPECT_EQ(At(v, "Etat_Grp_Surv_12").color, colours::Green);
        EXPECT_EQ(At(v, "Label_Bc_Surv_12").fontColor, colours::Black);
        EXPECT_EQ(Picture(v, "AP_BC_12"), "IMG_BC_SURV_NON"); // no tamper circuit
        const ControlViews g = ShowGeneralSurveillance(s.Source());
        // The general tab is a matrix with one column per group, 1 to 8. Only the loop's own group
        // column shows its state, and every other column shows IMG_BC_NON.
        for (int group = 1; group <= 8; ++group)
            EXPECT_EQ(Picture(g, "Image_bc_gr" + std::to_string(group) + "_12"), group == 3 ? c.general : "IMG_BC_NON");
    }
}

// Loop 17 is in group 2 (low nibble of byte0) and wired to analog input 2. The offset-16 bits mark
// an open tamper, offset 20 a short and offset 12 ejection. The upper bits of byte0 decide whether
// the tamper circuit is watched and how it is read.
TEST(LoopDecoders, TamperCircuits)
{
    struct Case {
        const char* what;
        std::uint8_t byte0;
        bool eibTamper, tamperOpen, tamperShort, ejected;
        const char *tamper, *state, *generalTamper, *cell;
    };
    // Ejection overrides a short circuit: the short shows IMG_BC_SURV_AP_CC on both pictures, but
    // turns into the eject pictures once the loop is ejected. With the EIB tamper row, the short
    // bit leaves every picture OFF.
    const Case table[] = {
        {"not watched", 0x20 | 2, false, true, false, false, "IMG_BC_SURV_NON", "IMG_BC_SURV_OFF", "IMG_BC_NON",
         "IMG_BC_OFF"},
        {"open", 0x30 | 2, false, true, false, false, "IMG_BC_SURV_ON", "IMG_BC_SURV_OFF", "IMG_BC_ON", "IMG_BC_OFF"},
        {"open, ejected", 0x30 | 2, false, true, false, true, "IMG_BC_SURV_EJECT_ON", "IMG_BC_SURV_EJECT_OFF",
         "IMG_BC_EJECT_ON", "IMG_BC_EJECT_OFF"},
        {"EIB tamper", 0x10 | 2, true, false, true, false, "IMG_BC_SURV_OFF", "IMG_BC_SURV_OFF", "IMG_BC_OFF",
         "IMG_BC_OFF"},
        {"short circuit", 0x30 | 2, false, false, true, false, "IMG_BC_SURV_AP_CC", "IMG_BC_SURV_AP_CC", "IMG_BC_AP_CC",
         "IMG_BC_AP_CC"},
        {"short circuit, ejected", 0x30 | 2, false, false, true, true, "IMG_BC_SURV_EJECT_ON", "IMG_BC_SURV_EJECT_OFF",
         "IMG_BC_EJECT_ON", "IMG_BC_EJECT_OFF"},
        {"closed", 0x70 | 2, false, false, false, false, "IMG_BC_SURV_OFF", "IMG_BC_SURV_OFF", "IMG_BC_OFF",
         "IMG_BC_OFF"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        Sample s;
        LoopByte0(s, 17) = c.byte0;
        s.Img(kCentralInputs + 1) = 17;
        // Tamper code 154 + 16 on EIB input 31 ties loop 17's tamper to the bus instead of the
        // wired circuit.
        if (c.eibTamper)
            s.Img(kEibInputFunctions + 30) = 154 + 16;
        if (c.tamperOpen)
            SetLoopBit(s, 16, 17);
        if (c.tamperShort)
            SetLoopBit(s, 20, 17);
        if (c.ejected)
            SetLoopBit(s, 12, 17);
        const ControlViews v = ShowLoopStates(s.Source());
        EXPECT_EQ(Picture(v, "AP_BC_17"), c.tamper);
        EXPECT_EQ(Picture(v, "Etat_Bc_17"), c.state);
        const ControlViews g = ShowGeneralSurveillance(s.Source());
        EXPECT_EQ(Picture(g, "Image_bc_A_P_17"), c.generalTamper);
        EXPECT_EQ(Picture(g, "Image_bc_gr2_17"), c.cell);
    }
}

// Loop 1 has a group but no wiring, so its caption label is never created while its group field
// stays visible. Loops 2 and 3 are open but have no usable group, so their group field is hidden
// and their label turns red.
TEST(LoopDecoders, LoopsOutOfServiceOrWithoutGroup)
{
    Sample s;
    LoopByte0(s, 1) = 0x02;        // group 2 but wired nowhere
    LoopByte0(s, 2) = 0x40;        // radio, no group
    // Group field 11 is outside 1-8, so the loop is drawn like one with no group.
    LoopByte0(s, 3) = 0x40 | 0x0B; // group field 11: drawn as a loop without group
    SetLoopBit(s, 8, 2);
    SetLoopBit(s, 8, 3);
    const ControlViews v = ShowLoopStates(s.Source());
    EXPECT_EQ(Picture(v, "Etat_Bc_1"), "IMG_BC_SURV_NON");
    EXPECT_EQ(Picture(v, "AP_BC_1"), "IMG_BC_SURV_NON");
    EXPECT_EQ(At(v, "Etat_Grp_Surv_1").visible, true);
    EXPECT_EQ(v.Find("Label_Bc_Surv_1"), nullptr);
    for (int l : {2, 3}) {
        EXPECT_EQ(At(v, Family("Etat_Grp_Surv_", l)).visible, false);
        EXPECT_EQ(Picture(v, Family("Etat_Bc_", l)), "IMG_BC_SURV_NON");
        EXPECT_EQ(At(v, Family("Label_Bc_Surv_", l)).fontColor, colours::Red);
    }
    // None of the three loops places a picture in any group column, including loop 3 with group
    // 11.
    const ControlViews g = ShowGeneralSurveillance(s.Source());
    for (int l : {1, 2, 3})
        for (int group = 1; group <= 8; ++group)
            EXPECT_EQ(Picture(g, "Image_bc_gr" + std::to_string(group) + "_" + std::to_string(l)), "IMG_BC_NON");
    // No picture past the matrix's eighth column.
    for (const auto& [name, view] : g.All())
        EXPECT_EQ(name.rfind("Image_bc_gr9", 0), std::string::npos) << name;
}

// Page-4 byte 0 drives the central-unit tamper, byte 24 the remote units (bit n-1 for unit n, so
// 0x81 lights units 1 and 8), and byte 26 the strikes (0x02 is strike 2). Byte 25 is the group
// state, where 0x05 arms groups 1 and 3.
TEST(LoopDecoders, UnitsStrikesGroupsAndTheGroupState)
{
    // Supervision is shared global state that ApplyWithGuard writes below, so it is cleared before
    // and after to keep other tests independent.
    ResetSupervisionRecord();
    Sample s;
    s.SetName(kLoopNames, 4, "Entrée");
    s.pages.Page4[0] = 0x08;
    s.pages.Page4[24] = 0x81;
    s.pages.Page4[25] = 0x05;
    s.pages.Page4[26] = 0x02;
    const ControlViews v = ShowLoopStates(s.Source());
    EXPECT_EQ(Picture(v, "AP_UC_Surv"), "IMG_BC_ON");
    EXPECT_EQ(Picture(v, "AP_UD_Surv_1"), "IMG_BC_ON");
    EXPECT_EQ(Picture(v, "AP_UD_Surv_2"), "IMG_BC_OFF");
    EXPECT_EQ(Picture(v, "AP_UD_Surv_8"), "IMG_BC_ON");
    EXPECT_EQ(Picture(v, "Gache_gr_surv_2"), "IMG_GACHE_SURV_ON");
    EXPECT_EQ(Picture(v, "Gache_gr_surv_1"), "IMG_GACHE_SURV_OFF");
    EXPECT_EQ(Picture(v, "etat_gr_1_surv"), "IMG_GRP_EN_SURV");
    EXPECT_EQ(Picture(v, "etat_gr_2_surv"), "IMG_GRP_HORS_SURV");
    EXPECT_EQ(v.groupState, 0x05);
    const ControlViews g = ShowGeneralSurveillance(s.Source());
    EXPECT_EQ(Picture(g, "A_P_UC"), "IMG_BC_ON");
    EXPECT_EQ(Picture(g, "Gache2"), "IMG_GACHE_ON");
    EXPECT_EQ(Picture(g, "Etat_Groupe3"), "IMG_GRP_EN_SURV");
    // Seeding 0xF0 shows that applying the general views overwrites the command block's group
    // state with the decoded 0x05 rather than merging with it.
    Supervision.CommandBlock.GroupState = 0xF0;
    ApplyWithGuard(g, {});
    EXPECT_EQ(Supervision.CommandBlock.GroupState, 0x05);
    EXPECT_EQ(Text(ShowSurveillanceCaptions(s.Source()), "Label_Bc_Surv_4"), A("4 : Entrée"));
    ResetSupervisionRecord();
}

// Technical input 5 is looked for in central-unit bytes as 32 + t, in Oregon channels as t and in
// EIB functions as 89 + t. The rows pin the priority: an Oregon channel beats a contact input, and
// EIB beats the central unit. KESTO and X10 sources add their texts one after another.
TEST(TechInputSources, SearchOrderAndTexts)
{
    struct Case {
        const char* what;
        std::function<void(Sample&)> wire;
        const char* text;
        bool assigned;
    };
    const int t = 5;
    const Case table[] = {
        {"nowhere", [](Sample&) {}, "", false},
        {"analog 2", [](Sample& s) { s.Img(kCentralInputs + 1) = 32 + t; }, "UC : Entrée analogique 2", true},
        {"contact 10", [](Sample& s) { s.Img(kCentralInputs + 17) = 32 + t; }, "UC : Entrée TOR 10", true},
        {"THR 2", [](Sample& s) { s.Img(kOregonChannels + 1) = t; }, "Entrée Oregon : THR 2", true},
        {"THGR-T 5", [](Sample& s) { s.Img(kOregonChannels + 7) = t; }, "Entrée Oregon : THGR-T 5", true},
        {"THGR-H 1", [](Sample& s) { s.Img(kOregonChannels + 8) = t; }, "Entrée Oregon : THGR-H 1", true},
        {"UV", [](Sample& s) { s.Img(kOregonChannels + 13) = t; }, "Entrée Oregon : Sonde UV ", true},
        {"anemometer 2", [](Sample& s) { s.Img(kOregonChannels + 15) = t; }, "Entrée Oregon : Seuil 2 de l'anémomètre",
         true},
        {"channel 3 before contact input 3",
         [](Sample& s) {
             s.Img(kOregonChannels + 2) = t;
             s.Img(kCentralInputs + 10) = 32 + t;
         },
         "Entrée Oregon : THR 3", true},
        {"central unit and EIB",
         [](Sample& s) {
             s.Img(kCentralInputs) = 32 + t;
             s.Img(kEibInputFunctions + 41) = 89 + t;
         },
         "Entrée EIB n°42", true},
        {"KESTO and X10 both ways",
         [](Sample& s) {
             TechRecord(s, t, 0) = 0x40;
             s.Img(kX10RadioInputs + 3) = 0x10;
             s.Img(kX10PowerlineInputs + 3) = 0x10;
         },
         "Radio KESTO Radio X10 CP X10", true},
        {"X10 by powerline alone", [](Sample& s) { s.Img(kX10PowerlineInputs + 3) = 0x10; }, " CP X10", true},
        // The remote units' tables are not searched: their bytes belong to
        // users 49-96 and the cameras.
        {"remote-unit table bytes", [](Sample& s) { s.Img(160 - 32 + 3) = 32 + t; }, "", false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        Sample s;
        c.wire(s);
        // Source and screen must agree: an unassigned input has empty text here but shows "Entrée
        // non affectée" on the screen.
        const TechInputSource src = FindTechInputSource(s.Source(), t);
        EXPECT_EQ(src.text, A(c.text));
        EXPECT_EQ(src.assigned, c.assigned);
        EXPECT_EQ(Text(ShowAutoTechValues(s.Source(), false), "Affectation_auto_5"),
                  c.assigned ? A(c.text) : A("Entrée non affectée"));
    }
}

// Page-3 bytes 6 and 7 hold input 20's live value as high and low bytes, so 0x01, 0xF6 is 0x1F6.
// Bit 0x80 in record byte 2 selects the technical scale, which shows a gauge instead of a text
// panel. Its maximum depends on the source: 1023 for analog and 100 for humidity.
TEST(TechInputDecoders, ValuesBySource)
{
    struct Case {
        const char* what;
        std::function<void(Sample&)> wire;
        std::uint8_t high, low;
        std::optional<bool> panelShown, gaugeShown;
        std::optional<AnsiString> text;
        // std::nullopt means the field is left unset by the decoder, and for the gauge it also
        // covers a gauge control that is absent.
        std::optional<int> maximum;
    };
    const int t = 20;
    const Case table[] = {
        {"not assigned", [](Sample&) {}, 0x01, 0x10, false, false, std::nullopt, std::nullopt},
        {"analog, temperature scale", [](Sample& s) { s.Img(kCentralInputs + 3) = 32 + t; }, 0x01, 0xF6, true, false,
         FormatTemperature(0x1F6), std::nullopt},
        {"analog, technical scale",
         [](Sample& s) {
             s.Img(kCentralInputs + 3) = 32 + t;
             TechRecord(s, t, 2) = 0x80;
         },
         0x02, 0x00, false, true, std::nullopt, 1023},
        {"humidity, technical scale",
         [](Sample& s) {
             s.Img(kOregonChannels + 9) = t;
             TechRecord(s, t, 2) = 0x80;
         },
         0x00, 0x40, false, true, std::nullopt, 100},
        {"contact input, technical scale",
         [](Sample& s) {
             s.Img(kCentralInputs + 12) = 32 + t;
             TechRecord(s, t, 2) = 0x80;
         },
         0x00, 0x40, false, false, std::nullopt, std::nullopt},
        {"contact input", [](Sample& s) { s.Img(kCentralInputs + 12) = 32 + t; }, 0x00, 0x40, false, false,
         std::nullopt, std::nullopt},
        {"temperature probe", [](Sample& s) { s.Img(kOregonChannels + 4) = t; }, 0x01, 0x90, true, false,
         FormatTemperature(0x190), std::nullopt},
        {"anemometer 1", [](Sample& s) { s.Img(kOregonChannels + 14) = t; }, 0x00, 100, true, std::nullopt,
         FormatSpeedKmh(100), std::nullopt},
        {"UV index 7", [](Sample& s) { s.Img(kOregonChannels + 13) = t; }, 0x03, 7, true, std::nullopt, AnsiString("7"),
         std::nullopt},
        {"EIB 8 bits 0-255", [](Sample& s) { s.Img(kEibInputFunctions) = 89 + t, s.Img(kEibInputDataTypes) = 2; }, 0x00,
         200, true, std::nullopt, AnsiString("200"), 100},
        {"EIB 0-100 %", [](Sample& s) { s.Img(kEibInputFunctions) = 89 + t, s.Img(kEibInputDataTypes) = 3; }, 0x00, 42,
         false, true, AnsiString("42"), 100},
        {"EIB temperature", [](Sample& s) { s.Img(kEibInputFunctions) = 89 + t, s.Img(kEibInputDataTypes) = 6; }, 0x01,
         0x90, true, std::nullopt, FormatTemperature(0x190), 100},
        {"EIB wind", [](Sample& s) { s.Img(kEibInputFunctions) = 89 + t, s.Img(kEibInputDataTypes) = 8; }, 0x00, 50,
         true, std::nullopt, FormatSpeedKmh(50), std::nullopt},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        Sample s;
        c.wire(s);
        s.pages.Page3[6] = c.high;
        s.pages.Page3[7] = c.low;
        // Each row must decode the same way on the general-inputs tab and the automation tab,
        // which use different control names.
        for (bool general : {false, true}) {
            const ControlViews v = general ? ShowGeneralInputs(s.Source(), true) : ShowAutoTechValues(s.Source(), true);
            const ControlView panel = At(v, general ? "Val_Auto_Tech_20" : "Val_aut_20");
            const ControlView* gauge = v.Find(general ? "Bar_Auto_Tech_20" : "Gauge_aut_20");
            EXPECT_EQ(panel.visible, c.panelShown);
            EXPECT_EQ(gauge ? gauge->visible : std::nullopt, c.gaugeShown);
            EXPECT_EQ(panel.text, c.text);
            EXPECT_EQ(gauge ? gauge->maximum : std::nullopt, c.maximum);
        }
    }
}

// One Sample is built up through four situations, so later checks run with the earlier writes
// still in place.
TEST(TechInputDecoders, EdgeCasesOfTheRows)
{
    Sample s;
    // Input 3 fed by the UV channel with an index of 26: white, text unchanged.
    s.Img(kOregonChannels + 13) = 3;
    // Page-2 bytes 4 and 5 are input 3's value. 26 leaves the white colour and unset text, and it
    // lights the threshold LED on both tabs.
    s.pages.Page2[4] = 0x80;
    s.pages.Page2[5] = 26;
    ControlViews v = ShowAutoTechValues(s.Source(), false);
    EXPECT_EQ(At(v, "Val_aut_3").color, colours::White);
    EXPECT_EQ(At(v, "Val_aut_3").text, std::nullopt);
    EXPECT_EQ(Picture(v, "Seuil_aut_3"), "IMG_LED_ON");
    ControlViews g = ShowGeneralInputs(s.Source(), false);
    EXPECT_EQ(Picture(g, "Seuil_UV"), "IMG_LED_ON");
    EXPECT_EQ(At(g, "Val_Auto_Tech_3").width, 50);

    // An alarm-type input's label is red.
    s.Img(kCentralInputs + 4) = 32 + 1;
    // Bit 0x20 in record byte 2 marks the alarm type, which turns the label red and narrows the
    // general-tab value to 42.
    TechRecord(s, 1, 2) = 0x20;
    EXPECT_EQ(At(ShowAutoTechValues(s.Source(), false), "Indice_aut_1").fontColor, colours::Red);
    EXPECT_EQ(At(ShowGeneralInputs(s.Source(), false), "Val_Auto_Tech_1").width, 42);

    // Input 32 carrying the outdoor maximum: only its gauge is hidden.
    s.Img(kCentralInputs + 5) = 32 + 32;
    // With page-3 byte 30 at 0x0C, input 32's slot holds the outdoor maximum. Only the gauge and
    // the general value are touched, and the other controls are not produced.
    s.pages.Page3[30] = 0x0C;
    v = ShowAutoTechValues(s.Source(), true);
    EXPECT_EQ(At(v, "Gauge_aut_32").visible, false);
    EXPECT_EQ(v.Find("Val_aut_32"), nullptr);
    EXPECT_EQ(v.Find("Affectation_auto_32"), nullptr);
    EXPECT_EQ(v.Find("Seuil_aut_32"), nullptr);
    g = ShowGeneralInputs(s.Source(), true);
    EXPECT_EQ(At(g, "Val_Auto_Tech_32").visible, false);
    EXPECT_EQ(g.Find("Bar_Auto_Tech_32"), nullptr);

    // Inputs 29-31 are shown only with their min/max option.
    s.Img(kCentralInputs + 6) = 32 + 30;
    v = ShowAutoTechValues(s.Source(), true);
    EXPECT_EQ(At(v, "Seuil_aut_30").visible, false);
    EXPECT_EQ(At(v, "Val_aut_30").visible, false);
    // Option bit 0x04 makes inputs 29-31 visible again. The threshold picture then goes back to
    // unset instead of true.
    s.Img(kTechInputOptionByte) = 0x04;
    v = ShowAutoTechValues(s.Source(), true);
    EXPECT_EQ(At(v, "Seuil_aut_30").visible, std::nullopt);
    EXPECT_EQ(At(v, "Val_aut_30").visible, true);
}

// Record byte 10 packs a multiplier in bits 3 and up and a unit in bits 0-2. Input 2's 24-bit
// counter index sits big-endian at kCounterIndexes + 3..5, which is 3 bytes per input. The largest
// index, 16777215, with multiplier 19 shows 3355443000 kL, beyond the 32-bit signed range. Input 1
// has no counter, so its counter text and reset button stay hidden.
TEST(TechInputDecoders, CaptionsAndPulseCounters)
{
    struct Case {
        int multiplier, unit;
        long index;
        const char* text;
    };
    const Case table[] = {
        {0, 1, 1234, "123,4 mL"}, {8, 3, 5, "5 Wh"}, {12, 4, 7, "0,7 kkWh"}, {20, 2, 3, "3 Mm3"},
        {6, 0, 15, "1,5"},        {9, 6, 21, "42 "}, {23, 5, 9, "9W"},       {19, 1, 16777215, "3355443000 kL"},
    };
    for (const Case& c : table) {
        Sample s;
        s.SetName(kTechInputNames, 2, "Eau");
        TechRecord(s, 2, 4) = 3;
        TechRecord(s, 2, 10) = static_cast<std::uint8_t>(c.multiplier << 3 | c.unit);
        s.Img(kCounterIndexes + 3) = static_cast<std::uint8_t>(c.index >> 16);
        s.Img(kCounterIndexes + 4) = static_cast<std::uint8_t>(c.index >> 8);
        s.Img(kCounterIndexes + 5) = static_cast<std::uint8_t>(c.index);
        const ControlViews v = ShowAutoTechCaptions(s.Source());
        EXPECT_EQ(Text(v, "Indice_aut_2"), "2 : Eau");
        EXPECT_EQ(Text(v, "CP_aut_2"), c.text);
        EXPECT_EQ(At(v, "btn_Raz_2").visible, true);
        EXPECT_EQ(At(v, "CP_aut_1").visible, false);
        EXPECT_EQ(At(v, "btn_Raz_1").visible, false);
    }
}

} // namespace
