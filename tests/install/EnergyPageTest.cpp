// The energy page acted on as a user does: each field with its whole image
// diff, the tariff options that hide and bring back their groups, the valve
// of zone 8, the unseizing, the curve picture and the limiter's line,
// values that the bars cannot show, hover texts, and the valve then seen by
// the other pages.
#include "OnePage.h"
#include "core/image/NamesCopy.h"
#include "core/install/EnergyManagement.h"
#include "core/install/NameRecord.h"
#include "install/Inst_Energie.h"
#include "install/Inst_Sondes.h"
#include "install/Inst_Sorties.h"

#include <string>
#include <vector>

using install::TForm_Inst_Energie;
using testkit::ImageDiff;
using namespace platform;

namespace {

// Index 9 names the energy page to OnePage, RunEdits and the rights check at the end.
constexpr int kEnergyPage = 9;
using install_test::U;

class EnergyPage : public install_test::OnePage<TForm_Inst_Energie, kEnergyPage> {
protected:
    // Reads one pixel of the curve bitmap through its canvas; every picture check below goes
    // through it.
    TColor PixelOfCurve(int x, int y) const { return page->Courbe->Picture()->Bitmap()->Canvas()->Pixel(x, y); }
    // The rows of the curve picture that hold the limiter's blue between x 10 and 139.
    std::vector<int> LimiterRows() const
    {
        // A row counts only when every pixel from kLimiterLineLeft up to kLimiterLineRight, right
        // end excluded, is blue. The inner loop stops at the first miss. A line drawn outside the
        // picture gives an empty vector.
        std::vector<int> out;
        for (int y = 0; y < core::kCurvePictureHeight; ++y) {
            bool whole = true;
            for (int x = core::kLimiterLineLeft; x < core::kLimiterLineRight && whole; ++x)
                whole = PixelOfCurve(x, y) == kBlue;
            if (whole)
                out.push_back(y);
        }
        return out;
    }
    // True as soon as one red pixel appears anywhere in the picture. A picture holding only the
    // axes and the blue limiter line gives false.
    bool CurveDrawn() const
    {
        for (int y = 0; y < core::kCurvePictureHeight; ++y)
            for (int x = 0; x < core::kCurvePictureWidth; ++x)
                if (PixelOfCurve(x, y) == kRed)
                    return true;
        return false;
    }

    static constexpr TColor kBlue = 0xFF0000;
    static constexpr TColor kRed = 0x0000FF;
};

using Edit = testkit::PageEdit<TForm_Inst_Energie, EnergyPage>;

TEST_F(EnergyPage, FactoryImageShowsEveryField)
{
    OpenPage();
    // Calibre position 60 shows "60 A"; the calibre is the low seven bits of 4254, 0xBC = 0x80 |
    // 60.
    EXPECT_EQ(page->Val_calibre->Caption(), "60 A");
    EXPECT_EQ(page->Reglage_Cal_Scroll->Position(), 60);
    // 0H05 is the 5 minutes held at 4253.
    EXPECT_EQ(page->Val_temps_climat->Caption(), "0H05");
    // The frost text is (position − 98) tenths of a degree: 168 − 98 = 70 gives +7,0 °.
    EXPECT_EQ(page->THG->Caption(), U("+7,0 °"));
    EXPECT_EQ(page->Reglage_THG->Position(), 168);
    EXPECT_EQ(page->Val_ch_univ->Caption(), "Non");
    EXPECT_TRUE(page->Bout_pas_tarif->Checked());
    for (TControl* c : std::initializer_list<TControl*>{page->Action_energie1, page->Action_energie2, page->Cumulus})
        EXPECT_FALSE(c->Visible()) << c->Name();
    for (TCheckBox* b : page->ECS_H_G)
        EXPECT_TRUE(b->Checked());
    for (TCheckBox* b : page->Delest_ECS)
        EXPECT_TRUE(b->Checked());
    // Courbe_Scroll moves four positions per curve, so position 20 is curve 5, the 5 in the low
    // bits of 3659.
    EXPECT_EQ(page->Courbe_Scroll->Position(), 20);
    // Limiter 185 puts the blue line on row 21 of the 160 × 110 picture.
    EXPECT_EQ(page->Limiteur_Scroll->Position(), 185);
    EXPECT_EQ(LimiterRows(), std::vector<int>{21});
    EXPECT_TRUE(CurveDrawn());
    EXPECT_TRUE(page->Bout_3V_non->Checked());
    EXPECT_TRUE(page->Tarif_ABS_ch[7]->Enabled());
    EXPECT_TRUE(page->Bout_degrip_non->Checked());
    EXPECT_FALSE(page->degrip_Z[0]->Enabled());
    EXPECT_FALSE(page->degrip_Z[7]->Visible());
    EXPECT_EQ(page->Courbe->Picture()->Bitmap()->Width(), 160);
    EXPECT_EQ(page->Courbe->Picture()->Bitmap()->Height(), 110);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(EnergyPage, EachFieldWritesItsBitsOnly)
{
    // Each diff names only the bytes its field owns. Calibre 0 and 127 keep bit 7, giving 0x80 and
    // 0xFF. Curve n sits at bar position 4 × n. Shed outputs count down from 4261, eight per byte:
    // output 37 is 36 / 8 = 4 bytes down, at 4257, bit 36 % 8 = 4, hence 0x10. Unticking water
    // heater 2 clears bit 1 of 4255 (0x0F → 0x0D).
    const std::vector<Edit> edits = {
        {"calibre 0 keeps bit 7", [](auto* p, auto& r) { r.ScrollTo(p->Reglage_Cal_Scroll, 0); }, {{4254, 0xBC, 0x80}}},
        {"calibre 127", [](auto* p, auto& r) { r.ScrollTo(p->Reglage_Cal_Scroll, 127); }, {{4254, 0xBC, 0xFF}}},
        {"cooling 1 minute", [](auto* p, auto& r) { r.ScrollTo(p->Reglage_temps_climat_Scroll, 1); }, {{4253, 5, 1}}},
        {"cooling 63 minutes",
         [](auto* p, auto& r) { r.ScrollTo(p->Reglage_temps_climat_Scroll, 63); },
         {{4253, 5, 63}}},
        {"frost 0", [](auto* p, auto& r) { r.ScrollTo(p->Reglage_THG, 0); }, {{3648, 168, 0}}},
        {"relay output 12", [](auto* p, auto& r) { r.ScrollTo(p->Reglage_ch_univ, 12); }, {{2757, 0, 12}}},
        {"curve 7", [](auto* p, auto& r) { r.ScrollTo(p->Courbe_Scroll, 28); }, {{3659, 5, 7}}},
        {"curve 1", [](auto* p, auto& r) { r.ScrollTo(p->Courbe_Scroll, 4); }, {{3659, 5, 1}}},
        {"limiter 207", [](auto* p, auto& r) { r.ScrollTo(p->Limiteur_Scroll, 207); }, {{3660, 185, 207}}},
        {"shed output 37", [](auto* p, auto& r) { r.Click(p->Delest_aux[36]); }, {{4257, 0, 0x10}}},
        {"shed output 1", [](auto* p, auto& r) { r.Click(p->Delest_aux[0]); }, {{4261, 0, 0x01}}},
        {"water heater 2 not shed", [](auto* p, auto& r) { r.Click(p->Delest_ECS[1]); }, {{4255, 0x0F, 0x0D}}},
        {"water heater 4 kept in frost", [](auto* p, auto& r) { r.Click(p->ECS_H_G[3]); }, {{3649, 0x0F, 0x07}}},
        {"frost ON output 5", [](auto* p, auto& r) { r.Click(p->rows[4]->Box(5)); }, {{3652, 0, 0x10}}},
        {"frost timed bank 25-48",
         [](auto* p, auto& r) { r.Click(p->rows[6]->UpperBankRadio()); },
         {{3649, 0x0F, 0x2F}}},
        {"night tariff", [](auto* p, auto& r) { r.Click(p->Bout_nuit); }, {{3633, 0, 1}}},
        {"EJP", [](auto* p, auto& r) { r.Click(p->Bout_EJP); }, {{3633, 0, 2}}},
        {"Tempo", [](auto* p, auto& r) { r.Click(p->Bout_tempo); }, {{3633, 0, 3}}},
        {"tariff AND output 24 on bank 25-48",
         [](auto* p, auto& r) {
             // Night tariff stores 1 at 3633, and the AND row's upper bank adds 0x10 there, giving
             // 0x11. Box 24 of that bank is bit 7 of 3643, the first of the row's three bytes,
             // whose last byte 3645 holds outputs 1 to 8.
             r.Click(p->Bout_nuit);
             r.Click(p->rows[3]->UpperBankRadio());
             r.Click(p->rows[3]->Box(24));
         },
         {{3633, 0, 0x11}, {3643, 0, 0x80}}},
        {"zone 3 in absence, water heater 4 by tariff",
         [](auto* p, auto& r) {
             // Tempo is kind 3; zone 3 in absence is bit 2 of 3646, and water heater 4 is bit 3 of
             // 3647.
             r.Click(p->Bout_tempo);
             r.Click(p->Tarif_ABS_ch[2]);
             r.Click(p->Tarif_Cumulus[3]);
         },
         {{3633, 0, 3}, {3646, 0, 0x04}, {3647, 0, 0x08}}},
        {"valve", [](auto* p, auto& r) { r.Click(p->Bout_3V_oui); }, {{3659, 5, 0x85}}},
        {"unseizing zone 7",
         [](auto* p, auto& r) {
             // Unseizing sets bit 6 of 3659 (0x05 → 0x45), and zone 7 is bit 6 of 3661.
             r.Click(p->Bout_degrip_oui);
             r.Click(p->degrip_Z[6]);
         },
         {{3659, 5, 0x45}, {3661, 0, 0x40}}},
        {"heating of zone 8 drives the relay", [](auto* p, auto& r) { r.Click(p->ch[7]); }, {{2756, 0, 0x80}}},
    };
    RunEdits<TForm_Inst_Energie, EnergyPage>(*this, kEnergyPage, edits, core::ImageOwner::InstallPower);
}

TEST_F(EnergyPage, TextsFollowTheBars)
{
    OpenPage();
    struct Case {
        TScrollBar* bar;
        int position;
        TPanel* panel;
        const char* shown;
    };
    // Frost follows (position − 98) tenths: 0 gives -9,8 and 255 gives +15,7. Position 0 of the
    // calibre bar and of the relay bar both read Non.
    const Case cases[] = {
        {page->Reglage_Cal_Scroll, 0, page->Val_calibre, "Non"},
        {page->Reglage_Cal_Scroll, 60, page->Val_calibre, "60 A"},
        {page->Reglage_temps_climat_Scroll, 63, page->Val_temps_climat, "1H03"},
        {page->Reglage_THG, 98, page->THG, "+0,0 °"},
        {page->Reglage_THG, 0, page->THG, "-9,8 °"},
        {page->Reglage_THG, 255, page->THG, "+15,7 °"},
        {page->Reglage_ch_univ, 48, page->Val_ch_univ, "48"},
        {page->Reglage_ch_univ, 0, page->Val_ch_univ, "Non"},
    };
    for (const Case& c : cases) {
        ScrollTo(c.bar, c.position);
        EXPECT_EQ(c.panel->Caption(), U(c.shown)) << c.position;
    }
    // The relay bar, left at 0, is also described on the information line.
    EXPECT_EQ(InfoLine(), "Sorties chauffages ON -> sortie universelle : aucunne");
}

TEST_F(EnergyPage, TariffOptionsHideAndBringBackTheirGroups)
{
    // Tempo is stored with output 5 in contact 1's ON row and output 1 in the AND row, so the test
    // can see that both rows survive their groups being hidden.
    core::TariffRecord().Set(core::tariff::Kind, 3);
    core::ConfigurationImage[3636] = 0x10; // contact 1: output 5 ON
    core::ConfigurationImage[3645] = 0x01; // output 1 only with the tariff
    OpenPage();
    EXPECT_TRUE(page->Bout_tempo->Checked());
    struct Case {
        // A member pointer lets the constant table name each radio of the page under test.
        TRadioButton* TForm_Inst_Energie::*radio;
        std::uint8_t kind;
        const char* contact1;
        const char* heaters1;
        const char* heaters2;
    };
    // No tariff appears twice: between EJP and Tempo the groups are hidden again and must come
    // back.
    const Case cases[] = {
        {&TForm_Inst_Energie::Bout_pas_tarif, 0, nullptr, nullptr, nullptr},
        {&TForm_Inst_Energie::Bout_nuit, 1, " Action sur fermeture du contact tarif EDF 1 ",
         "Commande des cumulus à la fermeture du contact", "Pas d'action"},
        {&TForm_Inst_Energie::Bout_EJP, 2, " Action sur fermeture du contact tarif EDF 1 ",
         "Commande implicite des cumulus de 01H00 à 06H00", "Pas d'action"},
        {&TForm_Inst_Energie::Bout_pas_tarif, 0, nullptr, nullptr, nullptr},
        {&TForm_Inst_Energie::Bout_tempo, 3, " Action sur ouverture du contact tarif EDF 1 ", "Pas d'action",
         "Commande des cumulus à la fermeture du contact"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Click(page->*c.radio);
        // Each radio writes only the kind at 3633; the row bytes 3636 and 3645 keep their values
        // whether the groups show or not.
        EXPECT_EQ(core::ConfigurationImage[3633], c.kind);
        EXPECT_EQ(core::ConfigurationImage[3636], 0x10);
        EXPECT_EQ(core::ConfigurationImage[3645], 0x01);
        const bool shown = c.contact1 != nullptr;
        for (TControl* g :
             std::initializer_list<TControl*>{page->Action_energie1, page->Action_energie2, page->Cumulus})
            EXPECT_EQ(g->Visible(), shown);
        EXPECT_TRUE(page->rows[0]->Box(5)->Checked());
        EXPECT_TRUE(page->rows[3]->Box(1)->Checked());
        // Hidden groups have no captions to check.
        if (!shown)
            continue;
        EXPECT_EQ(page->contact_1->Caption(), U(c.contact1));
        EXPECT_EQ(page->Text_cumulus->Caption(), U(c.heaters1));
        EXPECT_EQ(page->Text_cumulus_2->Caption(), U(c.heaters2));
    }
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(EnergyPage, TariffRowsKeepAnOutputInOneActionTheAndRowApart)
{
    core::TariffRecord().Set(core::tariff::Kind, 1);
    core::ConfigurationImage[3639] = 0x10; // OFF: output 5
    core::ConfigurationImage[3645] = 0x10; // AND: output 5
    OpenPage();
    // Ticking output 5 in the ON row takes it out of the OFF row (3639 0x10 → 0), while the AND
    // row keeps it ticked.
    Click(page->rows[0]->Box(5));
    EXPECT_EQ(Diff(), (ImageDiff{{3636, 0, 0x10}, {3639, 0x10, 0}}));
    EXPECT_TRUE(page->rows[3]->Box(5)->Checked());
    // A change in the AND row leaves the ON row's output 5 alone.
    Click(page->rows[3]->Box(6));
    EXPECT_TRUE(page->rows[0]->Box(5)->Checked());
    // Frost rows are a reaction of their own.
    Click(page->rows[5]->Box(5));
    EXPECT_TRUE(page->rows[0]->Box(5)->Checked());
}

TEST_F(EnergyPage, TheValveTakesZoneEightOutOfTheTariffAbsence)
{
    core::TariffRecord().Set(core::tariff::Kind, 1);
    // 0x81 puts zones 1 and 8 in absence, bits 0 and 7 of 3646.
    core::ConfigurationImage[3646] = 0x81;
    OpenPage();
    EXPECT_TRUE(page->Tarif_ABS_ch[7]->Checked());
    // Valve yes clears zone 8's absence bit (0x81 → 0x01), sets bit 7 of 3659 (0x05 → 0x85) and
    // greys the box.
    Click(page->Bout_3V_oui);
    EXPECT_EQ(Diff(), (ImageDiff{{3646, 0x81, 0x01}, {3659, 5, 0x85}}));
    EXPECT_FALSE(page->Tarif_ABS_ch[7]->Enabled());
    EXPECT_FALSE(page->Tarif_ABS_ch[7]->Checked());
    // Valve no clears bit 7 of 3659 again, but zone 8's absence bit stays cleared; only the box
    // becomes usable again.
    Click(page->Bout_3V_non);
    EXPECT_EQ(Diff(), (ImageDiff{{3646, 0x81, 0x01}}));
    EXPECT_TRUE(page->Tarif_ABS_ch[7]->Enabled());
    EXPECT_FALSE(page->Tarif_ABS_ch[7]->Checked());
    ClosePage();
    // Opened on a valve: the box stays out of reach.
    core::WriteImageBit(core::kValveZoneFlag, true);
    OpenPage();
    EXPECT_TRUE(page->Bout_3V_oui->Checked());
    EXPECT_FALSE(page->Tarif_ABS_ch[7]->Enabled());
}

TEST_F(EnergyPage, UnseizingOffKeepsTheZonesTicked)
{
    core::ValveRecord().Write(core::valve::Unseize, true);
    // Zones 1 and 3 are ticked for unseizing, bits 0 and 2 of 3661.
    core::ConfigurationImage[3661] = 0x05;
    OpenPage();
    EXPECT_TRUE(page->Bout_degrip_oui->Checked());
    EXPECT_TRUE(page->degrip_Z[0]->Enabled());
    // Turning unseizing off clears only bit 6 of 3659 (0x45 → 0x05). 3661 stays 0x05, so zones 1
    // and 3 remain ticked though disabled.
    Click(page->Bout_degrip_non);
    EXPECT_EQ(Diff(), (ImageDiff{{3659, 0x45, 0x05}}));
    // Covers the seven boxes of zones 1 to 7.
    for (std::size_t z = 0; z < 7; ++z) {
        EXPECT_FALSE(page->degrip_Z[z]->Enabled());
        EXPECT_EQ(page->degrip_Z[z]->Checked(), z == 0 || z == 2) << z;
    }
}

// The line follows the limiter on the curve's scale; the curve keeps it.
TEST_F(EnergyPage, LimiterLineInPixels)
{
    OpenPage();
    // The expected rows step half a row per limiter unit: 185 → 21, 207 → 10 (22 units, 11 rows),
    // 50 → 88.
    ScrollTo(page->Limiteur_Scroll, 207);
    EXPECT_EQ(LimiterRows(), std::vector<int>{10});
    ScrollTo(page->Limiteur_Scroll, 50);
    EXPECT_EQ(LimiterRows(), std::vector<int>{88});
    // The pixels at x 9 and 140, just outside the line, are not blue, so the line covers exactly x
    // 10 to 139.
    EXPECT_EQ(PixelOfCurve(9, 88) == kBlue || PixelOfCurve(140, 88) == kBlue, false);
    // Redrawing the curve for curve 7 leaves the line on row 88.
    ScrollTo(page->Courbe_Scroll, 28);
    EXPECT_EQ(LimiterRows(), std::vector<int>{88});
    EXPECT_TRUE(CurveDrawn());
    EXPECT_EQ(Diff(), (ImageDiff{{3659, 5, 7}, {3660, 185, 50}}));
}

// Stored numbers without a picture: the axes and the line, the bar at its
// nearest end; nothing is stored until the bar moves.
TEST_F(EnergyPage, CurveWithoutPictureDrawsAxesAndLimiter)
{
    // Curve 0 has no picture, and the bar sits at its low end 4 (curve 1); curves 8 and 15 put it
    // at its high end 28 (curve 7).
    for (const auto& [curve, position] : {std::pair{0u, 4}, std::pair{8u, 28}, std::pair{15u, 28}}) {
        SCOPED_TRACE(curve);
        // ResetImage makes each pass start from the factory image, with only the curve changed.
        ResetImage();
        core::ValveRecord().Set(core::valve::Curve, curve);
        OpenPage();
        // Only the axes and the limiter line at row 21 are drawn.
        EXPECT_FALSE(CurveDrawn());
        EXPECT_EQ(LimiterRows(), std::vector<int>{21});
        EXPECT_EQ(page->Courbe_Scroll->Position(), position);
        page->Courbe_Scroll->SetFocus();
        // HOME or END keeps the bar where it already is, so nothing is stored.
        Key(position == 4 ? VK_HOME : VK_END);
        EXPECT_EQ(Diff(), ImageDiff{});
        // One step inward stores curve 2 from the low end and curve 6 from the high end; 3659
        // changes from the stored curve number.
        Key(position == 4 ? VK_RIGHT : VK_LEFT);
        EXPECT_EQ(Diff(), (ImageDiff{{3659, std::uint8_t(curve), std::uint8_t(position == 4 ? 2 : 6)}}));
        EXPECT_TRUE(CurveDrawn());
        ClosePage();
    }
}

TEST_F(EnergyPage, ValuesOutsideTheBarsStayUntilTheBarMoves)
{
    // Cooling 0, relay output 63 and flow limit 255 all lie outside their bars' ranges.
    core::SheddingRecord().Set(core::shedding::CoolingMinutes, 0);
    core::HeatingRelayRecord().Set(core::heatingrelay::Output, 63);
    core::ValveRecord().Set(core::valve::FlowLimit, 255);
    OpenPage();
    // The texts show the stored values while the bars sit at their nearest ends: 1, 48 and 207.
    EXPECT_EQ(page->Val_temps_climat->Caption(), "0H00");
    EXPECT_EQ(page->Reglage_temps_climat_Scroll->Position(), 1);
    EXPECT_EQ(page->Val_ch_univ->Caption(), "63");
    EXPECT_EQ(page->Reglage_ch_univ->Position(), 48);
    EXPECT_EQ(page->Limiteur_Scroll->Position(), 207);
    // The line follows the stored 255 rather than the bar's 207. That is 48 units above the row-10
    // line, so 24 rows higher, off the picture.
    EXPECT_EQ(LimiterRows(), std::vector<int>{}); // above the picture
    // Keys that leave a bar at its end store nothing.
    page->Reglage_temps_climat_Scroll->SetFocus();
    Key(VK_LEFT);
    Key(VK_HOME);
    page->Reglage_ch_univ->SetFocus();
    Key(VK_RIGHT);
    Key(VK_END);
    page->Limiteur_Scroll->SetFocus();
    Key(VK_END);
    // Hovering the relay panel describes the stored 63.
    MoveTo(page->Val_ch_univ);
    EXPECT_EQ(Diff(), ImageDiff{});
    EXPECT_EQ(InfoLine(), "Sorties chauffages ON -> sortie universelle 63 []");
    EXPECT_EQ(page->Val_temps_climat->Caption(), "0H00");
    // The first move stores a value of the bar's range.
    page->Reglage_temps_climat_Scroll->SetFocus();
    Key(VK_RIGHT);
    page->Reglage_ch_univ->SetFocus();
    Key(VK_LEFT);
    EXPECT_EQ(Diff(), (ImageDiff{{2757, 63, 47}, {4253, 0, 2}}));
    EXPECT_EQ(page->Val_temps_climat->Caption(), "0H02");
    EXPECT_EQ(page->Val_ch_univ->Caption(), "47");
}

TEST_F(EnergyPage, HoverTexts)
{
    // The first entry of the first output list is output 1, "Pompe", and the first entry of the
    // second list is output 25, "Portail", as the expected texts show.
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Outputs, 0), "Pompe");
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Outputs2, 0), "Portail");
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 7), "Plancher");
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::WaterHeaters, 1), "Cuisine");
    // EJP is kind 2, so the tariff groups are shown for hovering.
    core::TariffRecord().Set(core::tariff::Kind, 2);
    core::ConfigurationImage[3633] |= 0x80; // the ON row shows outputs 25-48
    core::ConfigurationImage[3649] |= 0x20; // and the frost timed row
    // Relay output 1, so the relay panel's text names "Pompe".
    core::ConfigurationImage[2757] = 1;
    OpenPage();
    struct Case {
        TControl* control;
        const char* text;
    };
    const Case cases[] = {
        {page->rows[0]->Box(1), "Tarif EDF -> Universelle ON N° 25 [Portail]"},
        {page->rows[1]->Box(1), "Tarif EDF -> Universelle OFF N° 1 [Pompe]"},
        {page->rows[2]->Box(2), "Tarif EDF -> Universelle Temporisée N° 2 []"},
        {page->rows[3]->Box(1), "Tarif EDF -> Conditionne l'Universelle N° 1 [Pompe]"},
        {page->rows[4]->Box(1), "Mode Hors-gel -> Universelle ON N° 1 [Pompe]"},
        {page->rows[5]->Box(3), "Mode Hors-gel -> Universelle OFF N° 3 []"},
        {page->rows[6]->Box(1), "Mode Hors-gel -> Universelle Temporisée N° 25 [Portail]"},
        {page->Delest_aux[24], "Délestage de l'Universelle 25 [Portail]"},
        {page->Delest_ECS[1], "Délestage du cumulus 2 [Cuisine]"},
        {page->Tarif_ABS_ch[7], "Tarif EDF -> Force en Absence la zone chauffage/climatisation N° 8 [Plancher]"},
        {page->ECS_H_G[1], "Coupure du cumulus N° 2 [Cuisine]"},
        {page->ch[7], "Sortie chauffage N° 8 [Plancher]"},
        {page->Val_ch_univ, "Sorties chauffages ON -> sortie universelle 1 [Pompe]"},
    };
    // Each case first proves the line empty, so a text left by the previous case cannot pass.
    for (const Case& c : cases) {
        MoveTo(page->Tarif, 2, 2); // the panel clears the line
        EXPECT_EQ(InfoLine(), "");
        MoveTo(c.control);
        EXPECT_EQ(InfoLine(), U(c.text)) << c.text;
    }
    // The unseizing boxes are reached once unseizing is on.
    Click(page->Bout_degrip_oui);
    MoveTo(page->degrip_Z[2]);
    EXPECT_EQ(InfoLine(), "Degrippage -> Zone 3 []");
    // The bank switched: the hover follows the stored bit.
    Click(page->rows[1]->UpperBankRadio());
    MoveTo(page->rows[1]->Box(1));
    EXPECT_EQ(InfoLine(), U("Tarif EDF -> Universelle OFF N° 25 [Portail]"));
}

// Panels highlight under the mouse; some clear the information line.
TEST_F(EnergyPage, PanelsHighlightAndTheImageStaysOnAnOddFixture)
{
    // Each byte gets i × 37 + 11 truncated to 8 bits, a fixture of mixed values across the whole
    // image; moving over and clicking panels must still store nothing.
    for (std::size_t i = 0; i < core::kImageSize; ++i)
        core::ConfigurationImage[i] = std::uint8_t(i * 37 + 11);
    OpenPage();
    struct Case {
        TControl* over;
        TPanel* lit;
        bool clears;
    };
    // The curve picture lights the Vanne panel rather than a panel of its own.
    const Case cases[] = {
        {page->Delestage, page->Delestage, true}, {page->Sorties_Clim, page->Sorties_Clim, false},
        {page->Tarif, page->Tarif, true},         {page->Hors_Gel, page->Hors_Gel, false},
        {page->Vanne, page->Vanne, false},        {page->Courbe, page->Vanne, false},
        {page->Sort_univ, page->Sort_univ, true},
    };
    const std::vector<TPanel*> panels = {page->Delestage, page->Sorties_Clim, page->Tarif,
                                         page->Hors_Gel,  page->Vanne,        page->Sort_univ};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over->Name());
        // "x" is written before each move, so the line shows whether that panel cleared it.
        main->SetInfoText("x");
        MoveTo(c.over, 2, 2);
        Click(c.over, 2, 2);
        for (TPanel* p : panels)
            EXPECT_EQ(p->BevelInner(), p == c.lit ? bvLowered : bvNone) << p->Name();
        EXPECT_EQ(InfoLine(), c.clears ? "" : "x");
    }
    // This point lies over no panel, so every bevel goes back to none.
    MoveTo(page, 356, 200); // between the first two columns
    for (TPanel* p : panels)
        EXPECT_EQ(p->BevelInner(), bvNone);
    EXPECT_EQ(Diff(), ImageDiff{});
}

// Zone 8 made the valve here reads as the valve on the outputs and probes pages.
TEST_F(EnergyPage, TheValveIsThenSeenByTheOtherPages)
{
    OpenPage();
    Click(page->Bout_3V_oui);
    // Pages 2 and 8 are opened after the valve click on the energy page and read the same image.
    auto* outputs = Open<install::TForm_Inst_Sorties>(2);
    ASSERT_NE(outputs, nullptr);
    // rfind(text, 0) == 0 tests that item 55, and item 71 below, start with the given text.
    EXPECT_EQ(outputs->Select_fonct_sort->Items()->Strings(55).rfind("Ouverture vanne", 0), 0u);
    EXPECT_EQ(outputs->Select_fonct_sort->Items()->Strings(71).rfind("Fermeture vanne", 0), 0u);
    auto* probes = Open<install::TForm_Inst_Sondes>(8);
    ASSERT_NE(probes, nullptr);
    // The eighth probe row's first threshold hint mentions "vanne".
    Choose(probes->Select_ent_sonde, 7);
    EXPECT_NE(AnsiToUtf8(probes->thresholds[0].threshold->Hint()).find("vanne"), std::string::npos);
}

TEST_F(EnergyPage, OpensOnlyWhenItsTabIsAllowed)
{
    for (bool allowed : {false, true}) {
        // Without the right, some form is still shown but it is not the energy page; with the
        // right, the energy page opens.
        TForm* shown = ChooseInstallationUnderRights(kEnergyPage, allowed, 0);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(dynamic_cast<TForm_Inst_Energie*>(shown) != nullptr, allowed);
    }
}

} // namespace
