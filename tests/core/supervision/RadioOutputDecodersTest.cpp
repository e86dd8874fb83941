/*
 * Tests the decoders that turn status page 5, page 4 and configuration-image bytes into control
 * views. Each test fills a Sample's pages or image, calls a Show function on s.Source() and checks
 * the controls by name through Text, At and Picture. A ControlViews holds only the controls a
 * decoder set, so Find returning nullptr means the decoder left that control as it was. The
 * validity test changes the global Supervision record and resets it before and after.
 */
#include "DecoderSample.h"

#include "core/image/ValueFormat.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/StatusDecoders.h"
#include "core/supervision/StatusPages.h"
#include "core/supervision/SupervisionRecord.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using namespace dectest;

// Device numbers are not shown the same way for every kind: kind 2 device 7 shows 7, but kind 3
// device 4 shows 5. For kind 6, devices 1 to 32 read as Vol1 to Vol32 and 40 to 47 as Tech8 to
// Tech15, so 40 − 32 = 8. Device 0 or 48 gives the bare name. Kinds 13 and 15 fall back to the
// unknown text.
TEST(RadioDecoder, KindTexts)
{
    struct Case {
        int kind, device;
        const char* text;
    };
    const Case table[] = {
        {1, 0, "ORVANE"},
        {2, 0, "ZEKO"},
        {2, 7, "ZEKO 7"},
        {3, 0, "DETRESSE"},
        {3, 4, "DETRESSE 5"},
        {5, 0, "OREGON THR-128"},
        {6, 1, "KESTO Vol1"},
        {6, 32, "KESTO Vol32"},
        {6, 40, "KESTO Tech8"},
        {6, 47, "KESTO Tech15"},
        {6, 48, "KESTO"},
        {6, 0, "KESTO"},
        {7, 0, "OREGON PISCINE"},
        {8, 0, "OREGON T/H 3 CAN"},
        {9, 0, "OREGON UV"},
        {10, 0, "OREGON PLUIE"},
        {11, 0, "OREGON T/H 5 CAN"},
        {12, 0, "OREGON ANEMOMETRE"},
        {13, 0, "RADIO INCONNUE"},
        {15, 3, "RADIO INCONNUE"},
    };
    for (const Case& c : table)
        EXPECT_EQ(RadioKindText(c.kind, c.device), c.text) << c.kind << "/" << c.device;
}

// The expected texts pin the exact spacing: each order word is followed by a trailing space, while
// the order-3 case has neither the word nor the space.
TEST(RadioDecoder, X10FramesNameHouseUnitAndOrder)
{
    struct Case {
        std::uint8_t kindByte, address;
        const char* text;
    };
    const Case table[] = {
        {0x04, 0x66, "X10 CP : A1 OFF "}, {0x94, 0x00, "X10 Radio : M13 ON "}, {0x24, 0xCC, "X10 CP : P16 BRIGHT "},
        {0x44, 0x6E, "X10 CP : A2 DIM "}, {0x34, 0x66, "X10 CP : A1"}, // order 3 has no word
    };
    for (const Case& c : table) {
        // A fresh Sample per case keeps each case from seeing the previous kind and address bytes.
        Sample s;
        s.pages.Page5[23] = c.kindByte;
        s.pages.Page5[24] = c.address;
        EXPECT_EQ(RadioFrameText(s.Source()).value_or("<none>"), c.text);
    }
}

TEST(RadioDecoder, LabelBlinksWhileFramesArriveAndKeepsStillWithout)
{
    Sample s;
    s.pages.Page5[23] = 3;
    s.pages.RadioDevice = 4;
    // The second argument is the label's current colour. Teal comes back as Red and Red as Teal,
    // so successive frames make the label blink.
    ControlViews v = ShowRadioFrame(s.Source(), colours::Teal, false);
    EXPECT_EQ(Text(v, "Radio"), "DETRESSE 5");
    EXPECT_EQ(At(v, "Radio").fontColor, colours::Red);
    v = ShowRadioFrame(s.Source(), colours::Red, false);
    EXPECT_EQ(At(v, "Radio").fontColor, colours::Teal);
    // Kind byte 0 means no frame, and the Radio control is then left untouched rather than
    // cleared.
    s.pages.Page5[23] = 0;
    EXPECT_EQ(ShowRadioFrame(s.Source(), colours::Red, false).Find("Radio"), nullptr);
}

TEST(RadioDecoder, UsersAlarmsUvWindAndTelegram)
{
    Sample s;
    // Names sit in 13-byte slots: slot 4 of the first bank is user 5, and slot 11 of the bank
    // starting at 49 is user 60.
    s.SetImageText(kUserNames1 + 13 * 4, "Marie");
    s.SetImageText(kUserNames49 + 13 * 11, "Paul");
    s.pages.Page5[20] = 3;
    // The Page5 bytes carry the last code user (5) and badge user (60), which are matched to the
    // names set above.
    s.pages.Page5[21] = 5;
    s.pages.Page5[22] = 60;
    s.pages.Uv = 12;
    // 530 becomes 190,8 km/h, that is 530 × 0.36 with a decimal comma.
    s.pages.WindSpeed = 530;
    // The direction shows as 90 ° on the label but stays 45 in windDirection, so the label shows
    // twice the stored value.
    s.pages.WindDirection = 45;
    s.pages.EibMain = 3;
    s.pages.EibMiddle = 2;
    s.pages.EibSub = 10;
    s.pages.EibData1 = 7;
    s.pages.EibData2 = 9;
    s.pages.EibBit = 1;
    // The third argument true means the access-control form is asking, so accessBadgeNumber is
    // filled.
    ControlViews v = ShowRadioFrame(s.Source(), colours::Teal, true);
    EXPECT_EQ(Text(v, "Dernier_Code"), "5 : Marie");
    EXPECT_EQ(Text(v, "Dernier_Badge"), "60 : Paul");
    EXPECT_EQ(v.accessBadgeNumber, "60");
    EXPECT_EQ(Text(v, "Alarme"), "3 Alarme(s)");
    EXPECT_EQ(Text(v, "Nbr_evt"), "3");
    EXPECT_EQ(Text(v, "UV"), "12");
    EXPECT_EQ(At(v, "UV").color, ViewRgb(228, 255, 0));
    EXPECT_EQ(Text(v, "Vitesse_Vent"), "190,8 km/h");
    EXPECT_EQ(Text(v, "Direction_Vent"), "90 " + A("°"));
    EXPECT_EQ(v.windDirection, 45);
    EXPECT_EQ(Text(v, "ad_2n_2"), "522");
    EXPECT_EQ(Text(v, "Data_0_1_EIB"), "ON");
    const ControlViews last = ShowLastUsers(s.Source());
    EXPECT_EQ(Text(last, "Code_surv"), "5 : Marie");
    EXPECT_EQ(Text(last, "Badge_surv"), "60 : Paul");

    // Users 0 and above 96 and UV indexes above 25 leave their controls alone.
    s.pages.Page5[21] = 0;
    // 97 is past the highest user, 96.
    s.pages.Page5[22] = 97;
    // 26 is past the highest UV index, 25.
    s.pages.Uv = 26;
    v = ShowRadioFrame(s.Source(), colours::Teal, true);
    EXPECT_EQ(v.Find("Dernier_Code"), nullptr);
    EXPECT_EQ(v.Find("Dernier_Badge"), nullptr);
    EXPECT_EQ(v.accessBadgeNumber, std::nullopt);
    EXPECT_EQ(v.Find("UV"), nullptr);
    EXPECT_TRUE(ShowLastUsers(s.Source()).Empty());
    // The access-control form gets the badge only while it asks.
    s.pages.Page5[22] = 60;
    EXPECT_EQ(ShowRadioFrame(s.Source(), colours::Teal, false).accessBadgeNumber, std::nullopt);
}

// Red rises by 19 for each index up to 12 (12 × 19 = 228) and is full from 13. Green then falls by
// 19 per step, reaching 255 − 12 × 19 = 27 at index 25. Index 26 gives no colour.
TEST(RadioDecoder, UvColourRunsFromGreenThroughYellowToRed)
{
    EXPECT_EQ(UvColour(0), ViewRgb(0, 255, 0));
    EXPECT_EQ(UvColour(12), ViewRgb(228, 255, 0));
    EXPECT_EQ(UvColour(13), ViewRgb(255, 255, 0));
    EXPECT_EQ(UvColour(25), ViewRgb(255, 27, 0));
    EXPECT_EQ(UvColour(26), std::nullopt);
}

// Telegram size 0 shows only the one-bit value, size 1 adds data1, and sizes 2 and 3 both show
// data1 and data2.
TEST(RadioDecoder, TelegramSizeChoosesTheDataShown)
{
    struct Case {
        int size;
        bool bit, data1, data2;
    };
    for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, true, true},
                          Case{3, false, true, true}}) {
        Sample s;
        s.pages.EibSize = static_cast<std::uint8_t>(c.size);
        const ControlViews v = ShowRadioFrame(s.Source(), colours::Teal, false);
        EXPECT_EQ(At(v, "Data_0_1_EIB").visible, c.bit);
        EXPECT_EQ(At(v, "data1_EIB").visible, c.data1);
        EXPECT_EQ(At(v, "data2_EIB").visible, c.data2);
    }
}

TEST(OutputDecoders, StatesPicturesAndShedding)
{
    Sample s;
    // Output names are indexed by output number, here output 48.
    s.SetName(kOutputNames, 48, "Portail");
    s.Img(kOutputKindBase + 2) = 1; // output 2 lighting
    s.Img(kOutputKindBase + 3) = 2; // output 3 shutter by X10
    // Outputs take two bits each, four to a byte, and the bytes run from high outputs down.
    // Outputs 1 to 3 land in Page5[11] as 1, 3 << 2 and 2 << 4. Output 48 in state 3 lands in the
    // top bits of Page5[0] as 0xC0.
    s.SetOutput(1, 1);
    s.SetOutput(2, 3);
    s.SetOutput(3, 2);
    s.SetOutput(48, 3);
    EXPECT_EQ(s.pages.Page5[11], 0x01 | 0x0C | 0x20);
    EXPECT_EQ(s.pages.Page5[0], 0xC0);
    // Bit 1 of the shedding byte marks output 2 as shed.
    s.pages.Page5[17] = 0x02; // output 2 shed
    const ControlViews v = ShowOutputStates(s.Source());
    // itemIndex mirrors the two-bit state, and the picture depends on the output's kind as well as
    // its state.
    EXPECT_EQ(At(v, "etat_aux_1").itemIndex, 1);
    EXPECT_EQ(Picture(v, "aux_1"), "IMG_ON");
    EXPECT_EQ(Picture(v, "aux_2"), "IMG_LAMPE_ON");
    EXPECT_EQ(Picture(v, "aux_3"), "IMG_PERSIENNE_OFF");
    EXPECT_EQ(Picture(v, "aux_4"), "IMG_OFF");
    EXPECT_EQ(At(v, "etat_aux_48").itemIndex, 3);
    EXPECT_EQ(At(v, "etat_aux_2").color, colours::Yellow);
    EXPECT_EQ(At(v, "etat_aux_1").color, colours::White);
    EXPECT_EQ(Text(ShowOutputCaptions(s.Source()), "Nom_aux_48"), "48 : Portail");

    // On the general tab, panel colours follow the state: 0 Blue, 1 Red, 2 DarkGreen, 3 Orange.
    // The LED is on only for output 2, in state 3. A shed output's label turns yellow; the others
    // stay pale green.
    const ControlViews g = ShowGeneralOutputs(s.Source());
    EXPECT_EQ(At(g, "Panel_Aux_4").color, colours::Blue);
    EXPECT_EQ(At(g, "Panel_Aux_1").color, colours::Red);
    EXPECT_EQ(At(g, "Panel_Aux_3").color, colours::DarkGreen);
    EXPECT_EQ(At(g, "Panel_Aux_2").color, colours::Orange);
    EXPECT_EQ(Picture(g, "Temoin_Aux_2"), "IMG_LED_ON");
    EXPECT_EQ(Picture(g, "Temoin_Aux_3"), "IMG_LED_OFF");
    EXPECT_EQ(At(g, "Label_Aux_2").color, colours::Yellow);
    EXPECT_EQ(At(g, "Label_Aux_1").color, colours::PaleGreen);
}

TEST(OutputDecoders, ShutterHalvesDrawOnTheUpHalfsPicture)
{
    struct Case {
        int upState, downState;
        bool withUp;
        const char* upPicture; // of output 10, the up half
    };
    // The down half is drawn on the up half's picture. With the up half on the picture is ON; with
    // the down half in state 1 or 3 it is OFF; with both off nothing is drawn. Without an up-half
    // partner, output 10 is a plain output and the down half has no effect.
    const Case table[] = {
        {1, 0, true, "IMG_PERSIENNE_ON"},  {0, 1, true, "IMG_PERSIENNE_OFF"},
        {0, 3, true, "IMG_PERSIENNE_OFF"}, {0, 0, true, "<none>"}, // both off: the last picture stays
        {0, 1, false, "<none>"},                                   // a down half without partner changes nothing
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.upState << c.downState << c.withUp);
        Sample s;
        s.Img(kOutputKindBase + 10) = c.withUp ? 5 : 0; // shutter 2, up half
        s.Img(kOutputKindBase + 20) = 6;                // shutter 2, down half
        s.SetOutput(10, c.upState);
        s.SetOutput(20, c.downState);
        const ControlViews v = ShowOutputStates(s.Source());
        const ControlView* up = v.Find("aux_10");
        if (c.withUp)
            EXPECT_EQ(up ? up->picture.value_or("<none>") : "<none>", c.upPicture);
        else
            EXPECT_EQ(At(v, "aux_10").picture, "IMG_OFF");
        // The down half's own control is never set.
        EXPECT_EQ(v.Find("aux_20"), nullptr);
    }
}

// When two outputs claim the same up half, the down half draws only on the lower-numbered one,
// output 4, and output 9 is left alone.
TEST(OutputDecoders, ADownHalfDrawsOnTheLowestUpHalf)
{
    Sample s;
    s.Img(kOutputKindBase + 4) = 3;  // up half of pair 1
    s.Img(kOutputKindBase + 9) = 3;  // the same up half again
    s.Img(kOutputKindBase + 12) = 4; // the down half
    s.SetOutput(12, 1);
    const ControlViews v = ShowOutputStates(s.Source());
    EXPECT_EQ(Picture(v, "aux_4"), "IMG_PERSIENNE_OFF");
    EXPECT_EQ(v.Find("aux_9"), nullptr);
    EXPECT_EQ(v.Find("aux_12"), nullptr);
}

TEST(ValidityDecoder, UsersOfTheBankOnViewAndProgramsProcessed)
{
    // Resetting the global record keeps GuardMask and command state from leaking into or out of
    // this test.
    ResetSupervisionRecord();
    Sample s;
    s.SetImageText(kUserNames1, "Anne");
    s.SetImageText(kUserNames49 + 13, "Bruno");
    // User records are 4 bytes long, so offset 4 × 2 is user 3 and offset 4 × 1 in the second bank
    // is user 50. Flag 0x08 shows as Super Utilisateur, which wins over the validity bit.
    s.Img(kUserRecords1 + 4 * 2) = 0x08;  // user 3 super user
    s.Img(kUserRecords49 + 4 * 1) = 0x08; // user 50 super user
    // In bank 1, bit 0 of Page4[7] makes user 1 valid and bit 2 would make user 3 valid. User 3
    // still reads as super user.
    s.pages.Page4[7] = 0x01 | 0x04;       // first and third of the bank valid
    // With 0x05 (bits 0 and 2), the auxiliary and on/off programs show as not processed and the
    // user programs as processed.
    s.Img(kProgramsProcessedByte) = 0x05;

    ControlViews v = ShowValidity(s.Source(), false);
    EXPECT_EQ(Text(v, "Etat_util_1"), A("Utilisateur 1 [Anne] : Validé"));
    EXPECT_EQ(Text(v, "Etat_util_2"), A("Utilisateur 2 [] : Invalidé"));
    EXPECT_EQ(Text(v, "Etat_util_3"), "Utilisateur 3 [] : Super Utilisateur");
    EXPECT_TRUE(At(v, "Prog_aux_non_traite").checked.value_or(false));
    EXPECT_TRUE(At(v, "Prog_util_traite").checked.value_or(false));
    EXPECT_TRUE(At(v, "Prog_En_Hors_non_traite").checked.value_or(false));
    EXPECT_EQ(v.Find("Prog_aux_traite"), nullptr);
    // While the views are applied the guard is held, so posting a scenario or a programs-processed
    // change is refused. The guard is cleared once applying ends.
    ApplyWithGuard(v, [] {
        EXPECT_EQ(Supervision.GuardMask, 0x28);
        EXPECT_FALSE(PostScenario(1));
        EXPECT_FALSE(PostProgramsProcessed(0, true));
    });
    EXPECT_EQ(Supervision.GuardMask, 0);

    // The page carries the other bank: the labels keep their texts.
    EXPECT_EQ(ShowValidity(s.Source(), true).Find("Etat_util_1"), nullptr);
    // Bit 0x80 of Page4[0] says the page carries the bank of users 49 and up. Labels are written
    // only when that matches the bank on view (the second argument), otherwise they keep their
    // texts.
    s.pages.Page4[0] = 0x80;
    v = ShowValidity(s.Source(), true);
    EXPECT_EQ(Text(v, "Etat_util_1"), A("Utilisateur 49 [] : Validé"));
    EXPECT_EQ(Text(v, "Etat_util_2"), "Utilisateur 50 [Bruno] : Super Utilisateur");
    EXPECT_EQ(ShowValidity(s.Source(), false).Find("Etat_util_1"), nullptr);
    ResetSupervisionRecord();
}

} // namespace
