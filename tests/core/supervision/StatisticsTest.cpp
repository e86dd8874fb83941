#include "DecoderSample.h"

#include "core/supervision/InputWiring.h"
#include "core/supervision/Statistics.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using namespace dectest;

void Put16(Sample& s, std::size_t offset, int v)
{
    s.Img(offset) = static_cast<std::uint8_t>(v >> 8);
    s.Img(offset + 1) = static_cast<std::uint8_t>(v);
}

TEST(Statistics, HoursAndEnergy)
{
    Sample s;
    Put16(s, kHeatingHoursDay + 4, 150);                   // heating zone 3, day
    Put16(s, kHeatingHoursDay + 4 + kNightHoursOffset, 7); // its night
    Put16(s, kHeatingPower + 4, 0xE0C8);                   // 200 (2000 W); bits 5-7 ignored
    Put16(s, kCoolingHoursDay, 900);                       // cooling zone 1 without declared power
    Put16(s, kHeaterHoursDay + 6, 10);                     // water heater 4
    Put16(s, kHeaterPower + 6, 3);                         // 30 W: 0.03 kW
    Put16(s, kOutputHoursDay + 2 * 13, 42);                // output 14
    for (bool kwh : {false, true}) {
        const ControlViews v = ShowStatistics(s.Source(), kwh, 13);
        EXPECT_EQ(Text(v, "pnl_Stats_J_Ch_Z3"), kwh ? "300.00kWh" : "150h");
        EXPECT_EQ(Text(v, "pnl_Stats_N_Ch_Z3"), kwh ? "14.00kWh" : "7h");
        EXPECT_EQ(Text(v, "pnl_Stats_J_Cl_Z1"), kwh ? "0.00kWh" : "900h");
        EXPECT_EQ(Text(v, "pnl_Stats_J_ECS4"), kwh ? "0.30kWh" : "10h");
        // The outputs have no declared power: hours in both views.
        EXPECT_EQ(Text(v, "pnl_Stats_J_U2"), "42h");
        EXPECT_EQ(Text(v, "pnl_Stats_N_U12"), "0h");
    }
    EXPECT_EQ(DeclaredPower(s.image.data(), kHeatingPower + 4), 200);
}

TEST(Statistics, CaptionsFollowTheOutputRowsShown)
{
    Sample s;
    s.SetName(kWaterHeaterNames, 2, "Cuisine");
    s.SetName(kZoneNames, 8, "Atelier");
    s.SetName(kOutputNames, 37, "Pompe");
    const ControlViews v = ShowStatisticsCaptions(s.Source(), 37);
    EXPECT_EQ(Text(v, "lbl_Stats_ECS2"), "2 : Cuisine");
    EXPECT_EQ(Text(v, "lbl_Stats_Z8"), "Z8 : Atelier");
    EXPECT_EQ(Text(v, "lbl_Stats_U1"), "37 : Pompe");
    EXPECT_EQ(Text(v, "lbl_Stats_U12"), "48 : ");
    EXPECT_EQ(At(v, "btn_Stats_RaZ_U1").tag, 36);
    EXPECT_EQ(At(v, "btn_Stats_RaZ_U12").tag, 47);
}

struct Dialogs {
    std::vector<AnsiString> warnings;
    std::vector<std::pair<AnsiString, bool>> questions;
    bool answer = true;
    ResetDialogs Make()
    {
        return {[this](const AnsiString& t) { warnings.push_back(t); },
                [this](const AnsiString& t, bool warning) {
                    questions.emplace_back(t, warning);
                    return answer;
                }};
    }
};

TEST(Statistics, EachResetAsksThenZeroesItsBytesAndSetsItsBit)
{
    struct Case {
        ResetButton button;
        int k;
        const char* question;
        std::size_t day; // first zeroed byte; its night twin 136 further
        std::uint8_t CommandBlockType::*bits;
        std::uint8_t bit;
    };
    const Case table[] = {
        {ResetButton::WaterHeater, 1,
         "Etes-vous sûr de vouloir remettre à zéro les statistiques pour le cumulus 2 [C] ?", 14082,
         &CommandBlockType::HotWaterStatsReset, 0x02},
        {ResetButton::Heating, 0,
         "Etes-vous sûr de vouloir remettre à zéro les statistiques pour le chauffage de la zone 1 [Z] ?", 14048,
         &CommandBlockType::HeatingStatsReset, 0x01},
        {ResetButton::Cooling, 7,
         "Etes-vous sûr de vouloir remettre à zéro les statistiques pour la climatisation de la zone 8 [] ?", 14078,
         &CommandBlockType::CoolingStatsReset, 0x80},
        {ResetButton::Output, 47,
         "Etes-vous sûr de vouloir remettre à zéro les statistiques pour la sortie universelle 48 [S] ?", 14182,
         nullptr, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.question);
        Sample s;
        s.SetName(kWaterHeaterNames, 2, "C");
        s.SetName(kZoneNames, 1, "Z");
        s.SetName(kOutputNames, 48, "S");
        std::fill(s.image.begin() + 14048, s.image.begin() + 14320, 0xAA);
        SupervisionRecordType record;
        Dialogs d;
        ASSERT_TRUE(RunResetButton(c.button, c.k, s.Source(), true, d.Make(), s.image.data(), record));
        ASSERT_EQ(d.questions.size(), 1u);
        EXPECT_EQ(d.questions[0].first, A(c.question));
        EXPECT_FALSE(d.questions[0].second);
        for (std::size_t i = 14048; i < 14320; ++i) {
            const bool zeroed = i == c.day || i == c.day + 1 || i == c.day + 136 || i == c.day + 137;
            EXPECT_EQ(s.image[i], zeroed ? 0 : 0xAA) << i;
        }
        if (c.bits)
            EXPECT_EQ(record.CommandBlock.*c.bits, c.bit);
        else
            EXPECT_EQ(record.CommandBlock.OutputStatsReset[0], 0x80);
        EXPECT_EQ(record.RequestByte, RequestGeneral);
    }
}

TEST(Statistics, TotalResetCounterResetRefusalAndCancel)
{
    Sample s;
    std::fill(s.image.begin() + 14048, s.image.begin() + 14320, 0xAA);
    SupervisionRecordType record;
    Dialogs d;
    ASSERT_TRUE(RunResetButton(ResetButton::All, 0, s.Source(), true, d.Make(), s.image.data(), record));
    EXPECT_EQ(d.questions.at(0),
              std::make_pair(A("Etes-vous sûr de vouloir remettre à zéro TOUTES les statistiques ?"), true));
    EXPECT_TRUE(std::all_of(s.image.begin() + 14048, s.image.begin() + 14320, [](auto b) { return b == 0; }));
    EXPECT_EQ(record.CommandBlock.HotWaterStatsReset, 0x0F);
    EXPECT_EQ(record.CommandBlock.HeatingStatsReset, 0xFF);
    EXPECT_EQ(record.CommandBlock.CoolingStatsReset, 0xFF);
    for (std::uint8_t b : record.CommandBlock.OutputStatsReset)
        EXPECT_EQ(b, 0xFF);

    // The pulse counter of technical input 1 (button Tag 0).
    Sample c;
    c.SetName(kTechInputNames, 1, "Eau");
    std::fill(c.image.begin() + 60, c.image.begin() + 92, 0x55);
    SupervisionRecordType r2;
    Dialogs d2;
    ASSERT_TRUE(RunResetButton(ResetButton::Counter, 0, c.Source(), true, d2.Make(), c.image.data(), r2));
    EXPECT_EQ(d2.questions.at(0).first,
              A("Etes-vous sûr de vouloir remettre à zéro le compteur pour l'entrée 1 [Eau] ?"));
    for (std::size_t i = 60; i < 92; ++i)
        EXPECT_EQ(c.image[i], i >= 65 && i <= 67 ? 0 : 0x55) << i;
    EXPECT_EQ(r2.CommandBlock.CounterReset, 0x01);
    EXPECT_EQ(r2.RequestByte, RequestGeneral);

    // Not connected for real-time operation: refused, nothing asked or changed.
    const std::vector<std::uint8_t> before = c.image;
    SupervisionRecordType r3;
    Dialogs d3;
    EXPECT_FALSE(RunResetButton(ResetButton::Heating, 2, c.Source(), false, d3.Make(), c.image.data(), r3));
    EXPECT_FALSE(RunResetButton(ResetButton::Counter, 2, c.Source(), false, d3.Make(), c.image.data(), r3));
    EXPECT_EQ(d3.warnings,
              (std::vector<AnsiString>{A("Vous devez être connecté pour pouvoir remettre à zéro les statistiques"),
                                       A("Vous devez être connecté pour pouvoir remettre à zéro les compteurs")}));
    EXPECT_TRUE(d3.questions.empty());
    // Cancel leaves everything.
    d3.answer = false;
    EXPECT_FALSE(RunResetButton(ResetButton::Heating, 2, c.Source(), true, d3.Make(), c.image.data(), r3));
    EXPECT_EQ(c.image, before);
    EXPECT_EQ(r3.RequestByte, 0);
    EXPECT_EQ(r3.CommandBlock.HeatingStatsReset, 0);
    // An item outside the buttons' range does nothing.
    EXPECT_FALSE(RunResetButton(ResetButton::Output, 48, c.Source(), true, d3.Make(), c.image.data(), r3));
}

} // namespace
