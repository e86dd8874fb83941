// The power page acted on as a user does, against the whole image: the
// mains-failure and battery-fault reactions, the clock, summer time and the
// declared powers.
#include "core/image/PowerValue.h"
#include "core/install/ClockCalibration.h"
#include "core/install/MainsBatteryRecords.h"
#include "install/Inst_Sect_Bat.h"
#include "testkit/forms/PageRig.h"

#include <cstring>

using install::TForm_Inst_Sect_Bat;
using testkit::ImageDiff;
using namespace platform;
using core::PowerLoad;

namespace {

// Tab index of the power page. It is also what RunEdits and the rights test receive.
constexpr int kPowerPage = 11;

// Makes the rig helpers public so the lambdas in PowerEdits, which receive a PowerPage&, can call
// them.
class PowerPage : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::Key;
    using PageRig::ScrollTo;
    using PageRig::snapshot;
    // Set by OpenPage and null until then.
    TForm_Inst_Sect_Bat* page = nullptr;

    TForm_Inst_Sect_Bat* OpenPage()
    {
        page = Open<TForm_Inst_Sect_Bat>(kPowerPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Captions are ANSI, so they are converted before being compared with UTF-8 literals.
    static std::string Text(const TPanel* p) { return AnsiToUtf8(p->Caption()); }
    static TPanel* PowerPanel(TForm_Inst_Sect_Bat* p, PowerLoad load, int i)
    {
        // i counts from 1, as PowerValueOffset does, while the panel arrays count from 0, so
        // heating 1 is pnl_Conso_Ch[0]. Any load that is neither heating nor cooling maps to the
        // water-heater panels.
        const auto k = std::size_t(i - 1);
        return load == PowerLoad::Heating   ? p->pnl_Conso_Ch[k]
               : load == PowerLoad::Cooling ? p->pnl_Conso_Cl[k]
                                            : p->pnl_Conso_ECS[k];
    }
    static void SetPower(PowerLoad load, int i, std::uint8_t high, std::uint8_t low)
    {
        // The value is big-endian, with the high byte at the offset and the low byte after it:
        // 0x06, 0x48 is 1608.
        core::ConfigurationImage[core::PowerValueOffset(load, i)] = high;
        core::ConfigurationImage[core::PowerValueOffset(load, i) + 1] = low;
    }
};

TEST_F(PowerPage, ANewConfiguration)
{
    // Name records are 13 bytes each from 6865. Record 114 (offset 8347) is zone 3 and record 131
    // (offset 8568) is heater 4. Seven bytes copy "Bureau" with its terminator.
    std::memcpy(core::ConfigurationImage + 6865 + 13 * (32 + 32 + 48 + 2), "Bureau", 7);          // zone 3
    std::memcpy(core::ConfigurationImage + 6865 + 13 * (32 + 32 + 48 + 8 + 8 + 3), "Cuisine", 8); // heater 4
    OpenPage();
    // One bar step is five minutes. Position 6 shows 0H30, and position 255 shows 21H15 (1275
    // minutes) in DelayResponsesAndClock.
    EXPECT_EQ(Text(page->Val_manq_sect), "0H30");
    EXPECT_EQ(page->Reglage_sect_Scroll->Position(), 6);
    for (const auto* rows : {&page->mainsRows, &page->batteryRows})
        for (const install::TOutputActionRow* row : *rows) {
            EXPECT_TRUE(row->LowerBankRadio()->Checked());
            for (int k = 1; k <= 24; ++k)
                EXPECT_FALSE(row->Box(k)->Checked());
        }
    for (TCheckBox* box : {page->Sect_sir_syst_int, page->Sect_sir_syst_ext, page->Sect_buzzer, page->Sect_Fin_Al,
                           page->Bat_sir_syst_int, page->Bat_sir_syst_ext, page->Bat_buzzer, page->Bat_Fin_Al})
        EXPECT_FALSE(box->Checked());
    EXPECT_EQ(page->Combo_Cycle_Tel_Sect->ItemIndex(), 0);
    EXPECT_EQ(page->Combo_Cycle_Tel_Bat->ItemIndex(), 0);
    EXPECT_FALSE(page->Code_tel_Sect->Visible());
    EXPECT_EQ(page->Code_tel_Sect->Text(), "00");
    // Clock position 13 shows "- 2s". Positions below 16 read as minus (15 - position); 16 and
    // above read as plus (position - 16).
    EXPECT_EQ(Text(page->Etal_horl), "- 2s");
    EXPECT_EQ(page->Reglage_horl->Position(), 13);
    EXPECT_TRUE(page->chk_heureEte->Checked());
    EXPECT_EQ(AnsiToUtf8(page->lbl_Z[2]->Caption()), "Z3 : Bureau");
    EXPECT_EQ(AnsiToUtf8(page->lbl_ECS[3]->Caption()), "4 : Cuisine");
    EXPECT_EQ(AnsiToUtf8(page->lbl_Z[7]->Caption()), "Z8 : ");
    for (TPanel* p : page->pnl_Conso_Ch)
        EXPECT_EQ(Text(p), "0W");
    EXPECT_EQ(Text(page->pnl_Conso_ECS[3]), "0W");
    // No power panel is chosen yet, so the power bar stays disabled.
    EXPECT_EQ(page->ChosenPower(), nullptr);
    EXPECT_FALSE(page->scroll_Conso->Enabled());
    // Opening the page alone must leave the image unchanged.
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(PowerPage, LookingAtEverythingChangesNothing)
{
    // Fixture 0 is the reset image. Fixture 1 fills the listed ranges with 0xFF and fixture 2 with
    // 0x5A, so out-of-range stored values are read as well.
    for (int fixture = 0; fixture < 3; ++fixture) {
        SCOPED_TRACE(fixture);
        ResetImage();
        if (fixture > 0) {
            const std::uint8_t fill = fixture == 1 ? 0xFF : 0x5A;
            // The ranges cover the mains and battery reaction bytes 6006-6028, clock byte 32,
            // summer-time byte 6040 and the power values 14008-14047, among others.
            for (auto [first, last] : {std::pair{6006, 6028}, {6126, 6127}, {32, 32}, {6040, 6040}, {14008, 14047}})
                std::memset(core::ConfigurationImage + first, fill, std::size_t(last - first + 1));
        }
        OpenPage();
        // Escape closes each combo without a choice, so nothing is written.
        for (TComboBox* combo : {page->Combo_Cycle_Tel_Sect, page->Combo_Cycle_Tel_Bat}) {
            Click(combo);
            Key(VK_ESCAPE);
        }
        // A click only chooses a panel. No key moves the bar afterwards, so no power changes.
        for (auto* panels : {&page->pnl_Conso_Ch, &page->pnl_Conso_Cl})
            for (TPanel* p : *panels)
                Click(p);
        for (TPanel* p : page->pnl_Conso_ECS)
            Click(p);
        for (TControl* c :
             std::initializer_list<TControl*>{page->Secteur, page->Batterie, page->Horloge, page->Consommation,
                                              page->mainsRows[2]->Box(4), page->batteryRows[1]->Box(24)})
            MoveTo(c);
        MoveTo(page, 2, 2);
        EXPECT_EQ(Diff(), ImageDiff{});
        // The page is closed and its messages processed so that the next loop opens a fresh page.
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(PowerPage, OddValuesShowAsStored)
{
    // The cycle nibble 7 matches no combo item, so the combo shows no selection (-1), while bit 4
    // still ticks the end report.
    core::ConfigurationImage[6016] = 0x17;           // end report and a cycle nibble of 7
    // The low five bits of 0xED are 0x0D, so the clock bar reads 13. The three high bits do not
    // affect the display.
    core::ConfigurationImage[32] = 0xED;             // reserved bits set; correction 13
    SetPower(PowerLoad::Heating, 1, 0x06, 0x48);     // 1608
    // 0xF7 & 0x1F is 0x17, and 0x1770 is 6000, which is above the bar's top of 5000.
    SetPower(PowerLoad::Cooling, 8, 0xF7, 0x70);     // 6000 and bits 5-7 set
    SetPower(PowerLoad::WaterHeater, 2, 0x04, 0xE2); // 1250
    SetPower(PowerLoad::Heating, 2, 0x03, 0xE8);     // 1000
    OpenPage();
    EXPECT_EQ(page->Combo_Cycle_Tel_Sect->ItemIndex(), -1);
    EXPECT_TRUE(page->Sect_Fin_Al->Checked());
    // The bar and the text read the same five bits.
    EXPECT_EQ(page->Reglage_horl->Position(), 13);
    EXPECT_EQ(Text(page->Etal_horl), "- 2s");
    EXPECT_EQ(Text(page->pnl_Conso_Ch[0]), "16.08kW");
    EXPECT_EQ(Text(page->pnl_Conso_Cl[7]), "60.00kW");
    EXPECT_EQ(Text(page->pnl_Conso_ECS[1]), "12.50kW");
    // Codes are tens of watts: 1000 shows as "10000W", while 1250 and 1608 switch to kW with two
    // decimals.
    EXPECT_EQ(Text(page->pnl_Conso_Ch[1]), "10000W");
    // A cycle chosen rewrites bits 0-3 only.
    Choose(page->Combo_Cycle_Tel_Sect, 2);
    // The high nibble (0x10) stays and only the low nibble becomes 2.
    EXPECT_EQ(Diff(), (ImageDiff{{6016, 0x17, 0x12}}));
}

TEST_F(PowerPage, ThePowerBarIsInertBeforeAChoice)
{
    OpenPage();
    Click(page->scroll_Conso, 8, 200); // on its track
    Click(page->scroll_Conso, 8, 4);   // on its arrow
    EXPECT_EQ(page->scroll_Conso->Position(), 0);
    EXPECT_EQ(page->ChosenPower(), nullptr);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(PowerPage, APowerAboveTheBarStaysUntilTheBarMoves)
{
    SetPower(PowerLoad::Cooling, 8, 0xF7, 0x70); // 6000, bits 5-7 set
    OpenPage();
    Click(page->pnl_Conso_Cl[7]);
    EXPECT_EQ(page->pnl_Conso_Cl[7]->Color(), TColor(0x00FF00));
    EXPECT_EQ(page->pnl_Conso_Ch[7]->Color(), clWhite);
    // A code of 6000 has no place on the bar, so the bar sits at 0. Up and Home would keep it
    // there, so they write nothing.
    EXPECT_EQ(page->scroll_Conso->Position(), 0); // the top: the highest power
    Key(VK_UP);
    Key(VK_HOME);
    EXPECT_EQ(Diff(), ImageDiff{});
    EXPECT_EQ(Text(page->pnl_Conso_Cl[7]), "60.00kW");
    // Down moves to position 1, that is 5000 - 1 = 4999 (0x1387). The first byte becomes 0x13 |
    // 0xE0 = 0xF3, keeping the three high bits.
    Key(VK_DOWN);
    EXPECT_EQ(Diff(), (ImageDiff{{14038, 0xF7, 0xF3}, {14039, 0x70, 0x87}})); // 4999, bits 5-7 kept
    EXPECT_EQ(Text(page->pnl_Conso_Cl[7]), "49.99kW");
}

class PowerEdits : public PowerPage {
protected:
    using Edit = testkit::PageEdit<TForm_Inst_Sect_Bat, PowerPage>;
    // Each edit gives a case name, a lambda acting on the page and the rig, and the expected diff
    // entries as {offset, before, after}.
    void Check(const std::vector<Edit>& edits) { RunEdits(*this, kPowerPage, edits, core::ImageOwner::InstallPower); }
};

TEST_F(PowerEdits, DelayResponsesAndClock)
{
    using P = TForm_Inst_Sect_Bat*;
    using R = PowerPage&;
    Check({
        {"delay 0H00",
         [](P p, R r) {
             r.ScrollTo(p->Reglage_sect_Scroll, 0);
             EXPECT_EQ(r.Text(p->Val_manq_sect), "0H00");
         },
         {{6006, 6, 0}}},
        {"delay 21H15",
         [](P p, R r) {
             r.ScrollTo(p->Reglage_sect_Scroll, 255);
             EXPECT_EQ(r.Text(p->Val_manq_sect), "21H15");
         },
         {{6006, 6, 255}}},
        {"mains sirens, buzzer, cycle 3, then the end report keeps the cycle",
         [](P p, R r) {
             r.Click(p->Sect_sir_syst_int);
             r.Click(p->Sect_sir_syst_ext);
             r.Click(p->Sect_buzzer);
             r.Choose(p->Combo_Cycle_Tel_Sect, 3);
             r.Click(p->Sect_Fin_Al);
         },
         {{6016, 0x00, 0xF3}}},
        {"battery exterior siren and cycle 4, then 'Non'",
         [](P p, R r) {
             r.Click(p->Bat_sir_syst_ext);
             r.Choose(p->Combo_Cycle_Tel_Bat, 4);
             r.Click(p->Bat_Fin_Al);
             r.Choose(p->Combo_Cycle_Tel_Bat, 0);
         },
         {{6027, 0x00, 0x50}}},
        {"clock 0: 15 s taken away",
         [](P p, R r) {
             // Each clock edit writes the whole bar position into byte 32, whose snapshot value is
             // 13.
             r.ScrollTo(p->Reglage_horl, 0);
             EXPECT_EQ(r.Text(p->Etal_horl), "- 15s");
         },
         {{32, 13, 0}}},
        {"clock 15: no correction, shown with a minus",
         [](P p, R r) {
             r.ScrollTo(p->Reglage_horl, 15);
             EXPECT_EQ(r.Text(p->Etal_horl), "- 0s");
         },
         {{32, 13, 15}}},
        {"clock 16: no correction, shown with a plus",
         [](P p, R r) {
             r.ScrollTo(p->Reglage_horl, 16);
             EXPECT_EQ(r.Text(p->Etal_horl), "+ 0s");
         },
         {{32, 13, 16}}},
        {"clock 31: 15 s added",
         [](P p, R r) {
             r.ScrollTo(p->Reglage_horl, 31);
             EXPECT_EQ(r.Text(p->Etal_horl), "+ 15s");
         },
         {{32, 13, 31}}},
        {"no automatic summer time: bit 7 of the shared byte only",
         [](P p, R r) { r.Click(p->chk_heureEte); },
         {{6040, 0x07, 0x87}}},
    });
}

TEST_F(PowerEdits, RowsBanksAndExclusivity)
{
    using P = TForm_Inst_Sect_Bat*;
    using R = PowerPage&;
    Check({
        {"mains ON output 5, then OFF 5: out of ON",
         [](P p, R r) {
             // Ticking output 5 in OFF unticks it in ON, so only OFF's byte 6012 (bit 4) changes.
             r.Click(p->mainsRows[0]->Box(5));
             r.Click(p->mainsRows[1]->Box(5));
         },
         {{6012, 0x00, 0x10}}},
        {"mains timed output 24 on bank 25-48 beside ON's 24",
         [](P p, R r) {
             // On the 25-48 bank, the timed row's box 24 is output 48, not ON's output 24, so both
             // boxes stay ticked.
             r.Click(p->mainsRows[2]->UpperBankRadio());
             r.Click(p->mainsRows[0]->Box(24));
             r.Click(p->mainsRows[2]->Box(24));
         },
         {{6007, 0x00, 0x80}, {6013, 0x00, 0x80}, {6017, 0x00, 0x20}}},
        {"battery ON switched to the bank of OFF unticks OFF's colliding box",
         [](P p, R r) {
             // Moving ON to the upper bank makes its box 12 output 36, which OFF already holds, so
             // OFF gives it up. Byte 6028 ends with bank bits 7 (ON) and 6 (OFF) set.
             r.Click(p->batteryRows[1]->UpperBankRadio());
             r.Click(p->batteryRows[1]->Box(12));
             r.Click(p->batteryRows[0]->Box(12));
             r.Click(p->batteryRows[0]->UpperBankRadio());
         },
         {{6019, 0x00, 0x08}, {6028, 0x00, 0xC0}}},
        {"battery banks: bits 7, 6 and 5 of 6028",
         [](P p, R r) {
             for (auto* row : p->batteryRows)
                 r.Click(row->UpperBankRadio());
         },
         {{6028, 0x00, 0xE0}}},
        {"battery timed outputs 1 and 9 and 17",
         [](P p, R r) {
             // Outputs 1, 9 and 17 land on bit 0 of three consecutive bytes, eight outputs to a
             // byte.
             for (int k : {1, 9, 17})
                 r.Click(p->batteryRows[2]->Box(k));
         },
         {{6024, 0x00, 0x01}, {6025, 0x00, 0x01}, {6026, 0x00, 0x01}}},
    });
}

TEST_F(PowerEdits, EachPowerToItsOffset)
{
    using P = TForm_Inst_Sect_Bat*;
    using R = PowerPage&;
    std::vector<Edit> edits;
    for (const PowerLoad load : {PowerLoad::Heating, PowerLoad::Cooling, PowerLoad::WaterHeater})
        for (int i = 1; i <= core::PowerLoadCount(load); ++i) {
            const std::size_t at = core::PowerValueOffset(load, i);
            // Bits 5-7 of the first byte belong to no power: kept.
            edits.push_back({"the top of the bar, 5000",
                             [load, i](P p, R r) {
                                 // The three high bits are set before the snapshot is retaken, so
                                 // the diff shows them kept. 5000 is 0x1388, and 0x13 | 0xA0 =
                                 // 0xB3.
                                 core::ConfigurationImage[core::PowerValueOffset(load, i)] = 0xA0;
                                 r.snapshot.Take();
                                 r.Click(r.PowerPanel(p, load, i));
                                 r.Key(VK_HOME);
                                 EXPECT_EQ(Text(r.PowerPanel(p, load, i)), "50.00kW");
                             },
                             {{at, 0xA0, 0xB3}, {at + 1, 0x00, 0x88}}});
        }
    Check(edits);
}

TEST_F(PowerPage, PowersByTheLineStep)
{
    // Up raises the value by one code. 1249 becomes 1250 and crosses into kW, while 999 becomes
    // 1000 and stays in watts.
    SetPower(PowerLoad::Heating, 5, 0x04, 0xE1);     // 1249
    SetPower(PowerLoad::WaterHeater, 1, 0x03, 0xE7); // 999
    SetPower(PowerLoad::Cooling, 2, 0x00, 0x01);     // 1
    OpenPage();
    Click(page->pnl_Conso_Ch[4]);
    Key(VK_UP);
    EXPECT_EQ(Text(page->pnl_Conso_Ch[4]), "12.50kW");
    Click(page->pnl_Conso_ECS[0]);
    // Choosing another panel unhighlights the previous one, so the keys act only on the newest
    // choice.
    EXPECT_EQ(page->pnl_Conso_Ch[4]->Color(), clWhite);
    Key(VK_UP);
    EXPECT_EQ(Text(page->pnl_Conso_ECS[0]), "10000W");
    Click(page->pnl_Conso_Cl[1]);
    Key(VK_END);
    EXPECT_EQ(Text(page->pnl_Conso_Cl[1]), "0W");
    // The values sit at heating 5 = 14016, cooling 2 = 14026 and water heater 1 = 14040; only the
    // low bytes change.
    EXPECT_EQ(Diff(), (ImageDiff{{14017, 0xE1, 0xE2}, {14027, 0x01, 0x00}, {14041, 0xE7, 0xE8}}));
}

TEST_F(PowerPage, HoverTextsOfBothReactionsInBothBanks)
{
    // Output names are 13-byte records from 7697. Offsets 13 * 24 and 13 * 47 reach outputs 25 and
    // 48.
    std::memcpy(core::ConfigurationImage + 7697, "Lampe", 6);             // output 1
    std::memcpy(core::ConfigurationImage + 7697 + 13 * 24, "Pompe", 6);   // output 25
    std::memcpy(core::ConfigurationImage + 7697 + 13 * 47, "Portail", 8); // output 48
    OpenPage();
    struct Case {
        install::TOutputActionRow* row;
        const char* prefix;
    };
    const Case cases[] = {
        {page->mainsRows[0], "Manque secteur -> Universelle ON N° "},
        {page->mainsRows[1], "Manque secteur -> Universelle OFF N° "},
        {page->mainsRows[2], "Manque secteur -> Universelle Temporisées N° "},
        {page->batteryRows[0], "Défaut batterie -> Universelle ON N° "},
        {page->batteryRows[1], "Défaut batterie -> Universelle OFF N° "},
        {page->batteryRows[2], "Défaut batterie -> Universelle Temporisées N° "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        MoveTo(c.row->Box(1));
        EXPECT_EQ(AnsiToUtf8(InfoLine()), std::string(c.prefix) + "1 [Lampe]");
        MoveTo(c.row->Box(13));
        EXPECT_EQ(AnsiToUtf8(InfoLine()), std::string(c.prefix) + "13 []");
        // The upper bank maps box k to output 24 + k and relabels the first group "25 à 36 :".
        Click(c.row->UpperBankRadio());
        MoveTo(c.row->Box(1));
        EXPECT_EQ(AnsiToUtf8(InfoLine()), std::string(c.prefix) + "25 [Pompe]");
        MoveTo(c.row->Box(24));
        EXPECT_EQ(AnsiToUtf8(InfoLine()), std::string(c.prefix) + "48 [Portail]");
        EXPECT_EQ(AnsiToUtf8(c.row->Label1()->Caption()), "25 à 36 :");
    }
    // Hovering a section panel lowers its bevel and clears the info line. Moving to the page
    // corner restores the bevel.
    MoveTo(page->Horloge);
    EXPECT_EQ(InfoLine(), "");
    EXPECT_EQ(page->Horloge->BevelInner(), bvLowered);
    EXPECT_EQ(page->Secteur->BevelInner(), bvNone);
    MoveTo(page, 2, 2);
    EXPECT_EQ(page->Horloge->BevelInner(), bvNone);
}

TEST_F(PowerPage, OpensOnlyWhenTheRightsShowItsTab)
{
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // When refused, the tab stays on page 15 and no power form is shown.
        TForm* shown = ChooseInstallationUnderRights(kPowerPage, allowed, 15);
        EXPECT_EQ(dynamic_cast<TForm_Inst_Sect_Bat*>(shown) != nullptr, allowed);
        EXPECT_EQ(main->PageControl2->ActivePageIndex(), allowed ? kPowerPage : 15);
    }
}

} // namespace
