// The technical inputs page acted on as a user does, each case checked
// against the whole configuration image: exactly the bits of the control
// change, only bits the page owns, and choosing or looking never writes.
#include "core/install/AlarmReaction.h"
#include "core/install/NameRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/install/TechInputRecord.h"
#include "core/supervision/SupervisionRecord.h"
#include "install/Inst_Aut_Tech.h"
#include "testkit/forms/PageRig.h"

#include <cstring>
#include <functional>

using install::TForm_Inst_Aut_Tech;
using testkit::ImageDiff;
using namespace platform;

namespace {

// Index of the technical inputs page, used both to open the form and as its bit in the
// installation rights mask and its tab index in PageControl2.
constexpr int kTechPage = 5;
// Start of the 18-byte record of technical input n, counted from 1: Rec(1) = 2827, Rec(12) = 3025
// and Rec(32) = 3385, so the 32 records end just before 3403.
constexpr std::size_t Rec(int n)
{
    return 2827 + 18 * std::size_t(n - 1);
}

// Fixture that keeps the page it opens in `page`, so that case lambdas and helpers can reach the
// same form.
class TechInputsPage : public testkit::PageRig {
protected:
    // Opens the page and selects input n at list index n - 1. A helper that returns a value cannot
    // use ASSERT, so it uses EXPECT and skips the choice when the form did not open.
    TForm_Inst_Aut_Tech* OpenOnInput(int n)
    {
        page = Open<TForm_Inst_Aut_Tech>(kTechPage);
        EXPECT_NE(page, nullptr);
        if (page)
            Choose(page->Select_ent_tech, n - 1);
        return page;
    }
    // Differences that fall outside the bytes the image assigns to InstallInputs. It is empty when
    // the page wrote only inside its own region.
    ImageDiff Foreign() const { return NotOwned(core::ImageOwner::InstallInputs); }
    // Looks up a checkbox by component name. The dynamic_cast yields null when the component is
    // absent or of another class.
    TCheckBox* Box(const char* name) const { return dynamic_cast<TCheckBox*>(page->FindComponent(name)); }
    // The changes of bytes of record n: {byte, before, after}.
    static ImageDiff InRecord(int n, std::initializer_list<testkit::ByteChange> changes)
    {
        // Turns record-relative changes into absolute ones. For example, InRecord(7, {{0, 0x00,
        // 0x03}}) gives offset 2827 + 108 = 2935.
        ImageDiff d;
        for (const testkit::ByteChange& c : changes)
            d.push_back({Rec(n) + c.offset, c.before, c.after});
        return d;
    }
    // Captions are ANSI, so they are converted before they are compared with the UTF-8 French
    // literals.
    std::string Text(const TControl* c) const { return AnsiToUtf8(c->Caption()); }

    TForm_Inst_Aut_Tech* page = nullptr;
};

// Opening the page, selecting any input, clicking the scenario fields and hovering must leave the
// image byte for byte unchanged.
TEST_F(TechInputsPage, OpeningChoosingEveryInputAndClickingPanelsChangeNothing)
{
    // One pass runs over the factory image and one over an image whose records hold unusual
    // values.
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        if (odd) {
            // 3403 - 2827 = 576 = 32 × 18, so this covers every input record and nothing around
            // it.
            std::memset(core::ConfigurationImage + 2827, 0xFF, 3403 - 2827);
            // Inputs 1, 4, 7, …, 31 get n % 4 = 1, 0, 3, 2, … in the low bits of byte 4, so every
            // kind appears with both forcing bits set.
            for (int n = 1; n <= 32; n += 3)
                core::ConfigurationImage[Rec(n) + 4] = std::uint8_t(0xF8 | n % 4); // every kind, forcing on
            core::ConfigurationImage[Rec(5) + 2] = 0x5F;                           // automation, temperature
            core::ConfigurationImage[6137] = 0x01;                                 // options of 29-31 off
            core::ConfigurationImage[43] = 0x03;                                   // phone-app mode, extended
            // These wire inputs to an analog input, a contact input, Oregon channels and an EIB
            // entry, so that the odd pass also shows fed inputs.
            core::SetAnalogInputCode(2, 32 + 2);
            core::SetContactInputCode(3, 32 + 3);
            core::OregonChannel(10) = 10;
            core::OregonChannel(14) = 11;
            // This is the same pairing the eib helper below writes at entry 20, here at entry 4
            // for input 12.
            core::ConfigurationImage[10715 + 4] = 89 + 12;
            core::ConfigurationImage[10811 + 4] = 1;
        }
        page = Open<TForm_Inst_Aut_Tech>(kTechPage);
        ASSERT_NE(page, nullptr);
        for (int n = 1; n <= 32; ++n) {
            // The list is zero-based, so n - 1 selects input n.
            Choose(page->Select_ent_tech, n - 1);
            Click(page->Scenar1);
            Click(page->Scenar2);
        }
        MoveTo(page->PanelCentre);
        MoveTo(page);
        EXPECT_EQ(Diff(), ImageDiff{});
        // The close is processed before the next pass so that the second Open builds a fresh form.
        page->Close();
        Application->ProcessMessages();
    }
}

// For each way input 7 can be fed, this checks the labels, the scale, the threshold bar and its
// hint. It then checks what moving the bar to its top and clicking a preset write.
TEST_F(TechInputsPage, WhereTheInputIsFedShowsItsThresholdAndWhatTheUserStores)
{
    constexpr int n = 7;
    struct Case {
        const char* name;
        std::function<void()> wire;
        const char* type;
        const char* number;
        bool technical;          // the scale shown
        bool temperatureOffered; // Technique is offered whenever it is shown
        int scrollMax;           // -1: no bar; 0: a bar that does not move
        const char* text;        // at the factory threshold 0
        const char* hint;
        ImageDiff top; // the bar moved to its top
        const char* topText;
        TControl* (*preset)(TForm_Inst_Aut_Tech*); // null: the presets are not offered
        ImageDiff afterPreset;                     // since the bar was moved
    };
    // Returns a wiring that assigns Oregon channel c to input n. n is constexpr, so the lambda
    // needs no capture of it.
    const auto channel = [](int c) { return [c] { core::OregonChannel(c) = n; }; };
    // Writes 89 + n into entry 20 of the table at 10715 and the EIB type into entry 20 of the
    // table at 10811.
    const auto eib = [](int type) {
        return [type] {
            core::ConfigurationImage[10715 + 20] = 89 + n;
            core::ConfigurationImage[10811 + 20] = std::uint8_t(type);
        };
    };
    const auto no = [](TForm_Inst_Aut_Tech* p) -> TControl* { return p->Contact_NO; };
    const auto nf = [](TForm_Inst_Aut_Tech* p) -> TControl* { return p->Contact_NF; };
    const char* temperature = "Seuil température de -35° à +66,9°C";
    const char* technique = "Seuil technique de 0 à 100%";
    // A 10-bit threshold of 1023 spread over the low two bits of byte 0 and all of byte 1 (0x03,
    // 0xFF).
    const ImageDiff top10 = InRecord(n, {{0, 0x00, 0x03}, {1, 0x00, 0xFF}});
    // The same value, plus bit 0x80 of byte 2 (0x20 → 0xA0). That bit is the technical scale,
    // which the page shows but the factory byte lacks until the bar writes.
    const ImageDiff top10Technique = InRecord(n, {{0, 0x00, 0x03}, {1, 0x00, 0xFF}, {2, 0x20, 0xA0}});
    // An 8-bit threshold held in byte 1 alone, with the same scale bit set.
    const auto top8 = [](std::uint8_t v) { return InRecord(n, {{1, 0x00, v}, {2, 0x20, 0xA0}}); };
    const Case cases[] = {
        {"none",
         [] {},
         "Entrée non affectée",
         "",
         true,
         false,
         -1,
         "",
         technique,
         {},
         "",
         nf,
         InRecord(n, {{0, 0x00, 0x02}, {2, 0x20, 0xE0}})},
        {"contact",
         [] { core::SetContactInputCode(10, 32 + n); },
         "Entrée Tout ou Rien UC",
         "10",
         true,
         false,
         -1,
         "",
         technique,
         {},
         "",
         no,
         InRecord(n, {{0, 0x00, 0x02}, {2, 0x20, 0xA0}})},
        {"analog, temperature",
         [] { core::SetAnalogInputCode(2, 32 + n); },
         "Entrée Analogique UC",
         "2",
         false,
         true,
         1023,
         "-35,4 °",
         temperature,
         top10,
         "+66,9 °",
         nullptr,
         {}},
        {"analog, technique",
         [] {
             // Analog input 2 feeds input 7, and byte 2 = 0xA0 stores the technical scale beside
             // the 0x20 bit.
             core::SetAnalogInputCode(2, 32 + n);
             core::ConfigurationImage[Rec(n) + 2] = 0xA0;
         },
         "Entrée Analogique UC", "2", true, true, 1023, "0,0 %", technique,
         InRecord(n, {{0, 0x00, 0x03}, {1, 0x00, 0xFF}}), "100,0 %", nf,
         InRecord(n, {{0, 0x03, 0x02}, {1, 0xFF, 0x00}, {2, 0xA0, 0xE0}})},
        {"radio",
         [] { core::TechInputRecord(n).Write(core::techinput::Radio, true); },
         "Entrée Radio KESTO",
         "",
         true,
         false,
         -1,
         "",
         "",
         {},
         "",
         nullptr,
         {}},
        {"THR",
         channel(2),
         "Oregon THR",
         "2",
         false,
         true,
         1023,
         "-35,4 °",
         temperature,
         top10,
         "+66,9 °",
         nullptr,
         {}},
        {"THGR-T",
         channel(6),
         "Oregon THGR-T",
         "3",
         false,
         true,
         1023,
         "-35,4 °",
         temperature,
         top10,
         "+66,9 °",
         nullptr,
         {}},
        {"THGR-H", channel(13), "Oregon THGR-H", "5", true, false, 100, "0%", technique, top8(100), "100%", nf,
         InRecord(n, {{1, 100, 50}, {2, 0xA0, 0xE0}})},
        {"UV", channel(14), "Sonde U-V", "1", true, false, 25, "0", "Seuil d'UV de 0 à 25", top8(25), "25", no,
         InRecord(n, {{1, 25, 13}})},
        {"anemometer 1", channel(15), "Anémomètre Seuil 1", "1", true, false, 1023, "0,0 km/h",
         "Seuil de l'anémomètre de 0 à 368,2 km/H", top10Technique, "368,2 km/h", nf,
         InRecord(n, {{0, 0x03, 0x02}, {1, 0xFF, 0x00}, {2, 0xA0, 0xE0}})},
        {"anemometer 2", channel(16), "Anémomètre Seuil 2", "1", true, false, 1023, "0,0 km/h",
         "Seuil de l'anémomètre de 0 à 368,2 km/H", top10Technique, "368,2 km/h", no,
         InRecord(n, {{0, 0x03, 0x02}, {1, 0xFF, 0x00}})},
        {"EIB 1 bit",
         eib(1),
         "Entrée EIB",
         "21",
         true,
         false,
         0,
         "",
         "",
         {},
         "",
         no,
         InRecord(n, {{0, 0x00, 0x02}, {2, 0x20, 0xA0}})},
        {"EIB 0-255",
         eib(2),
         "Entrée EIB",
         "21",
         true,
         false,
         255,
         "0",
         "Seuil de 0 à 255",
         top8(255),
         "255",
         nullptr,
         {}},
        {"EIB 0-100 %", eib(3), "Entrée EIB", "21", true, false, 100, "0%", technique, top8(100), "100%", nullptr, {}},
        {"EIB 0-1023, 8 bits",
         eib(4),
         "Entrée EIB",
         "21",
         true,
         false,
         1023,
         "0",
         "Seuil de 0 à 1023",
         top10Technique,
         "1023",
         nullptr,
         {}},
        {"EIB 0-1023, 16 bits",
         eib(5),
         "Entrée EIB",
         "21",
         true,
         false,
         1023,
         "0",
         "Seuil de 0 à 1023",
         top10Technique,
         "1023",
         nullptr,
         {}},
        {"EIB temperature",
         eib(6),
         "Entrée EIB",
         "21",
         false,
         true,
         1023,
         "-35,4 °",
         temperature,
         top10,
         "+66,9 °",
         nullptr,
         {}},
        {"EIB light level",
         eib(7),
         "Entrée EIB",
         "21",
         true,
         false,
         1023,
         "0,0 %",
         technique,
         top10Technique,
         "100,0 %",
         nullptr,
         {}},
        {"EIB wind",
         eib(8),
         "Entrée EIB",
         "21",
         true,
         false,
         1023,
         "0,0 km/h",
         "Seuil de 0 à 368,2 km/H",
         top10Technique,
         "368,2 km/h",
         nullptr,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The image is restored for each case so that a previous case's wiring cannot feed input
        // 7.
        ResetImage();
        c.wire();
        // The page is opened after wiring because it reads the feed when it shows the input.
        OpenOnInput(n);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Text(page->Type_module), c.type);
        EXPECT_EQ(Text(page->Num_entree), c.number);
        EXPECT_EQ(page->Echelle_tech->Checked(), c.technical);
        EXPECT_EQ(page->echelle_temp->Checked(), !c.technical);
        EXPECT_EQ(page->echelle_temp->Enabled(), c.temperatureOffered);
        // Radio is recognised by the case name; its whole threshold group is hidden.
        const bool radio = std::string(c.name) == "radio";
        EXPECT_EQ(page->GroupBox_Seuil->Visible(), !radio);
        EXPECT_EQ(page->Reglage_seuil_Scroll->Visible(), c.scrollMax >= 0);
        EXPECT_EQ(page->Val_Seuil->Visible(), c.scrollMax > 0);
        EXPECT_EQ(page->Contact_NO->Enabled(), c.preset != nullptr);
        EXPECT_TRUE(radio || (page->Sens_seuil_sup->Visible() && page->Sens_seuil_sup->Enabled()));
        // Only a movable bar has a range, a position and a value label to check.
        if (c.scrollMax > 0) {
            EXPECT_EQ(page->Reglage_seuil_Scroll->Max(), c.scrollMax);
            // At the factory threshold 0 the position equals Max, so the bar runs reversed and its
            // top is the highest threshold.
            EXPECT_EQ(page->Reglage_seuil_Scroll->Position(), c.scrollMax);
            EXPECT_EQ(Text(page->Val_Seuil), c.text);
            EXPECT_EQ(AnsiToUtf8(page->Val_Seuil->Hint()), c.hint);
        }
        // Showing a fed input alone must not write.
        EXPECT_EQ(Diff(), ImageDiff{});

        EXPECT_EQ(page->Reglage_seuil_Scroll->Enabled(), c.scrollMax > 0);
        if (c.scrollMax > 0) {
            // Home moves the bar to position 0, which is the highest threshold, e.g. 1023 stored
            // as 0x03/0xFF.
            page->Reglage_seuil_Scroll->SetFocus();
            Key(VK_HOME);
            EXPECT_EQ(Diff(), c.top);
            if (c.scrollMax > 0) {
                EXPECT_EQ(Text(page->Val_Seuil), c.topText);
            }
        }
        if (c.preset) {
            // The baseline is retaken so that afterPreset holds only the preset's change.
            snapshot.Take();
            Click(c.preset(page));
            EXPECT_EQ(Diff(), c.afterPreset);
            // NF selects "above" and NO selects "below". In the "none" case, NF writes byte 2 0x20
            // → 0xE0 (scale 0x80 plus "above" 0x40), while the contact case's NO gives 0xA0.
            const bool closed = c.preset(page) == page->Contact_NF;
            EXPECT_EQ(page->Sens_seuil_sup->Checked(), closed);
            EXPECT_EQ(page->Sens_seuil_inf->Checked(), !closed);
        }
        EXPECT_EQ(Foreign(), ImageDiff{});
        page->Close();
        Application->ProcessMessages();
    }
}

// Each control on input 3 must flip exactly its own bits in exactly one byte of the record, and
// the values must read back after the input is selected again.
TEST_F(TechInputsPage, EachControlWritesItsBits)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        std::size_t byte;
        std::uint8_t mask; // the bits that change
    };
    // Input 3 of the factory image: byte 2 = 0x20 (alarm, temperature scale).
    const Case cases[] = {
        {"in use", [this] { Click(page->Valid_ent_tech); }, 0, 0x80},
        {"group 3", [this] { Click(page->groupBoxes[2]); }, 3, 0x04},
        {"group 8", [this] { Click(page->groupBoxes[7]); }, 3, 0x80},
        {"ET", [this] { Click(page->Radio_ET); }, 0, 0x10},
        {"OU", [this] { Click(page->Radio_OU); }, 0, 0x10},
        {"twilight 1", [this] { Choose(page->AsservCell, 1); }, 0, 0x04},
        {"twilight 2", [this] { Choose(page->AsservCell, 2); }, 0, 0x0C},
        {"no twilight", [this] { Choose(page->AsservCell, 0); }, 0, 0x08},
        {"above", [this] { Click(page->Sens_seuil_sup); }, 2, 0x40},
        {"integration", [this] { Choose(page->ComboIntegration, 5); }, 2, 0x05},
        {"automation", [this] { Click(page->Type_automat); }, 2, 0x20},
        {"alarm", [this] { Click(page->type_al); }, 2, 0x20},
        {"interior siren", [this] { Click(page->Tech_sir_syst_int); }, 16, 0x80},
        {"exterior siren", [this] { Click(page->Tech_sir_syst_ext); }, 16, 0x40},
        {"buzzer", [this] { Click(page->Tech_buzzer); }, 16, 0x20},
        {"end of alarm", [this] { Click(page->Tech_fin_al); }, 16, 0x10},
        {"call cycle", [this] { Choose(page->Combo_Cycle_Tel, 3); }, 16, 0x03},
        {"voice name", [this] { Choose(page->Nom_synth, 7); }, 17, 0x07},
        {"voice number", [this] { ScrollTo(page->Reglage_voc_Scroll, 4); }, 17, 0x40},
        {"ON forcing", [this] { Click(page->ON_aux_maintien); }, 4, 0x80},
        {"OFF forcing", [this] { Click(page->OFF_aux_maintien); }, 4, 0x40},
    };
    // All cases act in turn on the same input, so state builds up. ET then OU flip bit 0x10 twice,
    // and "automation" then "alarm" flip 0x20 twice.
    OpenOnInput(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The baseline is retaken for each case so that the diff holds only this control's change.
        snapshot.Take();
        c.act();
        const ImageDiff d = Diff();
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].offset, Rec(3) + c.byte);
        // XOR gives the flipped bits whatever the direction. AsservCell goes 0 → 0x04 (item 1),
        // 0x04 → 0x08 (item 2, mask 0x0C), then 0x08 → 0 (item 0), so item k is stored as k << 2.
        EXPECT_EQ(d[0].before ^ d[0].after, c.mask);
        EXPECT_EQ(Foreign(), ImageDiff{});
    }
    // The voice number label follows the bar moved to 4.
    EXPECT_EQ(Text(page->Indice_nom), "4");
    EXPECT_EQ(Text(page->GroupBox_ON), " Forçage Universelles ON ");
    EXPECT_EQ(Text(page->GroupBox_OFF), " Forçage Universelles OFF ");
    // Shown again on the next choice.
    Choose(page->Select_ent_tech, 0);
    Choose(page->Select_ent_tech, 2);
    EXPECT_TRUE(page->Valid_ent_tech->Checked() && page->groupBoxes[7]->Checked() && page->Radio_OU->Checked());
    EXPECT_EQ(page->Nom_synth->ItemIndex(), 7);
    EXPECT_EQ(page->Combo_Cycle_Tel->ItemIndex(), 3);
    EXPECT_TRUE(page->ON_aux_maintien->Checked() && page->OFF_aux_maintien->Checked());
}

// ON and OFF rows of one bank exclude each other, a timed box in another bank does not clear ON,
// and a counter's timed row keeps the counter's bytes.
TEST_F(TechInputsPage, OutputRowsAndTheCountersTimedRow)
{
    OpenOnInput(4);
    auto& on = *page->rows[0];
    auto& off = *page->rows[1];
    auto& timed = *page->rows[2];
    // OFF 5 is set and then cleared by ON 5, so OFF leaves no trace in the image.
    Click(off.Box(5));
    Click(on.Box(5)); // out of OFF: same bank
    EXPECT_FALSE(off.Box(5)->Checked());
    Click(timed.UpperBankRadio());
    Click(timed.Box(5)); // another bank: ON keeps it
    EXPECT_TRUE(on.Box(5)->Checked());
    Click(off.Box(24));
    // The diff holds ON 5 (byte 9, 0x10), OFF 24 (byte 10, 0x80), timed box 5 of the upper bank
    // (byte 15, 0x10) and bit 0x80 of byte 6.
    EXPECT_EQ(Diff(), InRecord(4, {{6, 0x00, 0x80}, {9, 0x00, 0x10}, {10, 0x00, 0x80}, {15, 0x00, 0x10}}));
    MoveTo(timed.Box(3));
    // In the upper bank, box 3 is named timed output 27, 24 above its place.
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Automatisme/Technique 4 [] -> Universelle Temporisée N° 27 []");

    // A counter with an odd action index: the timed row takes nothing from
    // the ON mask that holds it.
    ResetImage();
    // Kind 3 makes input 2 a counter, and byte 9 belongs to its action index.
    core::ConfigurationImage[Rec(2) + 4] = 3;
    core::ConfigurationImage[Rec(2) + 9] = 0x01;
    OpenOnInput(2);
    // A counter hides the ON row.
    EXPECT_FALSE(page->GroupBox_ON->Visible());
    Click(page->rows[2]->Box(1));
    Click(page->rows[2]->UpperBankRadio());
    Click(page->rows[2]->LowerBankRadio());
    // Switching banks back and forth leaves only the timed bit, and byte 9 of the counter stays as
    // it was.
    EXPECT_EQ(Diff(), InRecord(2, {{15, 0x00, 0x01}}));
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(TechInputsPage, KindsKeepTheOutputsAndLeaveTheCountersByteOnlyWhenLeavingIt)
{
    core::ConfigurationImage[Rec(3) + 10] = 0xFF; // OFF outputs 17-24
    OpenOnInput(3);
    // Factory input 3 is a switch.
    EXPECT_TRUE(page->Type_inter->Checked());
    // A push-button hides the ON row and the second scenario and relabels the first.
    Click(page->Type_poussoir);
    EXPECT_FALSE(page->GroupBox_ON->Visible());
    EXPECT_FALSE(page->Scenar2->Visible());
    EXPECT_EQ(Text(page->Label_Scenar1), "Scénario sur appui : ");
    Click(page->Type_inter);
    EXPECT_TRUE(page->GroupBox_OFF->Visible());
    EXPECT_TRUE(page->rows[1]->Box(24)->Checked());
    // Returning to the same kind writes nothing and keeps the OFF outputs set before opening.
    EXPECT_EQ(Diff(), ImageDiff{});
    // The two-state sequence relabels the OFF row as the second press. It stores kind 2 in byte 4
    // and sets the technical scale bit in byte 2.
    Click(page->Type_seq_2_etat);
    EXPECT_EQ(Text(page->GroupBox_OFF), " Action Universelles ON (2ème appui) ");
    EXPECT_TRUE(page->Echelle_tech->Checked());
    EXPECT_EQ(Diff(), InRecord(3, {{2, 0x20, 0xA0}, {4, 0x00, 0x02}}));

    // From a counter: its unit and multiplier go.
    ResetImage();
    // Input 2 is a counter whose unit and multiplier are in byte 10 (0x1C).
    core::ConfigurationImage[Rec(2) + 4] = 3;
    core::ConfigurationImage[Rec(2) + 10] = 0x1C;
    OpenOnInput(2);
    EXPECT_TRUE(page->Type_compteur->Checked());
    EXPECT_TRUE(page->Index_cp->Visible());
    Click(page->Type_inter);
    EXPECT_FALSE(page->Index_cp->Visible());
    // Leaving the counter clears its kind and byte 10.
    EXPECT_EQ(Diff(), InRecord(2, {{4, 0x03, 0x00}, {10, 0x1C, 0x00}}));
    Click(page->Type_compteur);
    EXPECT_TRUE(page->Index_cp->Visible());
    // Back to the counter kind, byte 4 matches again, but byte 10 stays cleared.
    EXPECT_EQ(Diff(), InRecord(2, {{10, 0x1C, 0x00}}));

    // Input 9 has no counter.
    Choose(page->Select_ent_tech, 8);
    // Index 8 is input 9, for which no counter kind is offered.
    EXPECT_FALSE(page->Type_compteur->Visible());
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(TechInputsPage, ChoosingAnInputOnlyShowsIt)
{
    // Automation with its forcing bits, an alarm push-button with them, a
    // contact input on the temperature scale, options of 29-31 cleared
    // outside phone-app mode.
    core::ConfigurationImage[Rec(5) + 2] = 0x00;
    // Kind 0 (switch) with both forcing bits 0xC0, and byte 2 = 0x00 (automation).
    core::ConfigurationImage[Rec(5) + 4] = 0xC0;
    // Kind 1 (push-button) with the same forcing bits.
    core::ConfigurationImage[Rec(6) + 4] = 0xC1;
    core::SetContactInputCode(4, 32 + 7);
    core::ConfigurationImage[6137] = 0x00;
    page = Open<TForm_Inst_Aut_Tech>(kTechPage);
    Choose(page->Select_ent_tech, 4);
    EXPECT_FALSE(page->GroupBox_Alarmes->Visible());
    EXPECT_FALSE(page->ON_aux_maintien->Checked() || page->ON_aux_maintien->Enabled());
    Choose(page->Select_ent_tech, 5);
    EXPECT_FALSE(page->OFF_aux_maintien->Checked() || page->OFF_aux_maintien->Enabled());
    Choose(page->Select_ent_tech, 6);
    EXPECT_TRUE(page->Echelle_tech->Checked());
    Choose(page->Select_ent_tech, 29);
    EXPECT_FALSE(page->Tech_mini_max_oui->Visible());
    // Hiding or unticking controls for what is shown must not rewrite the stored bits.
    EXPECT_EQ(Diff(), ImageDiff{});

    // The user's own change writes.
    Choose(page->Select_ent_tech, 4);
    // The alarm bit is written, and the forcing stored in byte 4 is now offered and ticked.
    Click(page->type_al);
    EXPECT_EQ(Diff(), InRecord(5, {{2, 0x00, 0x20}}));
    EXPECT_TRUE(page->ON_aux_maintien->Checked() && page->ON_aux_maintien->Enabled());
    Choose(page->Select_ent_tech, 5);
    Click(page->Type_inter);
    // The baseline was not retaken, so input 5's change stays in the diff. Switch kind 0 keeps the
    // forcing bits: 0xC1 → 0xC0.
    EXPECT_EQ(Diff(), (ImageDiff{{Rec(5) + 2, 0x00, 0x20}, {Rec(6) + 4, 0xC1, 0xC0}}));
    EXPECT_TRUE(page->ON_aux_maintien->Checked() && page->OFF_aux_maintien->Checked());
    // Back to a push-button: forcing is a switch's, so it goes.
    Click(page->Type_seq_2_etat);
    // Kind 2 drops forcing: byte 4 becomes 0x02, and the technical scale bit is set in byte 2.
    EXPECT_EQ(Diff(), (ImageDiff{{Rec(5) + 2, 0x00, 0x20}, {Rec(6) + 2, 0x20, 0xA0}, {Rec(6) + 4, 0xC1, 0x02}}));
    EXPECT_FALSE(page->ON_aux_maintien->Checked() || page->ON_aux_maintien->Enabled());
}

TEST_F(TechInputsPage, MinMaxOptions)
{
    struct Case {
        const char* name;
        std::uint8_t modeByte; // image 43
        int input;
        // A pointer to member picks which radio button the case clicks on the fresh form.
        TRadioButton* TForm_Inst_Aut_Tech::*radio;
        ImageDiff expected;
    };
    // Factory 6137 = 0x0E: inputs 29-31 carry their own value.
    const Case cases[] = {
        {"input 32, no extreme", 0x00, 32, &TForm_Inst_Aut_Tech::mini_maxi_non, {{6137, 0x0E, 0x0F}}},
        {"input 30 keeps the extreme", 0x01, 30, &TForm_Inst_Aut_Tech::Tech_mini_max_oui, {{6137, 0x0E, 0x0A}}},
        {"the same with phone-app data",
         0x03,
         30,
         &TForm_Inst_Aut_Tech::Tech_mini_max_oui,
         {{6137, 0x0E, 0x0A}, {9622, 0x00, '0'}}},
        {"input 29 with phone-app data",
         0x03,
         29,
         &TForm_Inst_Aut_Tech::Tech_mini_max_oui,
         {{6137, 0x0E, 0x06}, {9621, 0x00, '0'}}},
    };
    // A bit of 6137 that is set means the input keeps its own value: 32 uses 0x01, 30 uses 0x04
    // and 29 uses 0x08. Only mode 0x03 also writes the phone-app byte, 9621 for input 29 and 9622
    // for input 30.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetImage();
        // The mode byte is set before opening because the page reads it when it shows the input.
        core::ConfigurationImage[43] = c.modeByte;
        OpenOnInput(c.input);
        Click(page->*c.radio);
        EXPECT_EQ(Diff(), c.expected);
        page->Close();
        Application->ProcessMessages();
    }
    // Input 30 in phone-app mode names its choices; back to its own value.
    ResetImage();
    core::ConfigurationImage[43] = 0x03;
    OpenOnInput(30);
    EXPECT_EQ(Text(page->Tech_mini_max_oui), "Température maxi extérieure");
    EXPECT_EQ(Text(page->Tech_mini_max_non), "Technique 30");
    // The factory bit 0x04 means own value, so "no" is ticked.
    EXPECT_TRUE(page->Tech_mini_max_non->Checked());
    Click(page->Tech_mini_max_oui);
    Click(page->Tech_mini_max_non);
    // Yes then no returns 6137 to 0x0E, but the phone-app byte stays at '1'.
    EXPECT_EQ(Diff(), (ImageDiff{{9622, 0x00, '1'}}));
    // Byte 9622 is also reported as foreign, so it lies outside the region the image assigns to
    // InstallInputs.
    EXPECT_EQ(Foreign(), (ImageDiff{{9622, 0x00, '1'}}));
}

TEST_F(TechInputsPage, ScenariosAreStoredOnlyByTheBar)
{
    // Scenario names are 13-byte records from 9205, so index 4 is scenario 5.
    core::WriteNormalName(core::ConfigurationImage + 9205 + 13 * 4, "Volets");
    // The 0x80 flag is kept in byte 6 beside the number, and the bar's End gives 48.
    core::ConfigurationImage[Rec(8) + 6] = 0x80 | 55; // beyond the bar
    OpenOnInput(8);
    // A value beyond the bar is shown as stored.
    EXPECT_EQ(Text(page->Scenar2), "55");
    // Clicking a scenario field highlights it and hands the bar to it, with 0 meaning no scenario.
    Click(page->Scenar1);
    EXPECT_EQ(page->Scenar1->Color(), TColor(0x00FF00));
    EXPECT_TRUE(page->Reglage_Scenario->Enabled());
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Pas de traitement de scénario");
    ScrollTo(page->Reglage_Scenario, 5);
    EXPECT_EQ(Text(page->Scenar1), "5");
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Traitement du scénario N°5 [Volets]");
    Click(page->Scenar2);
    EXPECT_EQ(page->Scenar1->Color(), clWindow);
    // Only byte 5 changes, and the 55 beyond the bar stays because it was never moved.
    EXPECT_EQ(Diff(), InRecord(8, {{5, 0x00, 0x05}}));
    // The bar now drives the second field, so End stores 48 and keeps the 0x80 flag.
    Key(VK_END);
    EXPECT_EQ(Text(page->Scenar2), "48");
    EXPECT_EQ(Diff(), InRecord(8, {{5, 0x00, 0x05}, {6, 0x80 | 55, 0x80 | 48}}));
}

TEST_F(TechInputsPage, PulseCounters)
{
    // Inputs 1 and 2 are counters, and contact input 2 feeds input 2, which is what offers the
    // fast counter.
    core::ConfigurationImage[Rec(1) + 4] = 3;
    core::ConfigurationImage[Rec(2) + 4] = 3;
    core::SetContactInputCode(2, 32 + 2);
    OpenOnInput(1);
    // Input 1 has no contact feed, so no fast counter is offered.
    EXPECT_FALSE(page->Cp_rapide->Visible());

    // The action index as typed, once the user leaves it.
    page->Index_cp->SetFocus();
    page->Index_cp->SelectAll();
    // Nothing is stored while typing; the value is stored on leaving.
    Type("20000000");
    EXPECT_EQ(Diff(), ImageDiff{});
    Leave();
    // The value is clamped to 2^24 - 1 and stored in bytes 7 to 9.
    EXPECT_EQ(Text(page->Index_cp), "16777215");
    EXPECT_EQ(Diff(), InRecord(1, {{7, 0, 0xFF}, {8, 0, 0xFF}, {9, 0, 0xFF}}));
    page->Index_cp->SetFocus();
    page->Index_cp->SelectAll();
    Type("abc");
    // Text that does not parse stores 0, which restores the factory bytes, so the cumulative diff
    // is empty again.
    Leave();
    EXPECT_EQ(Text(page->Index_cp), "0");
    EXPECT_EQ(Diff(), ImageDiff{});
    // A negative paste is shown as 0 and leaves the image as it was.
    page->Index_cp->SetText("-5"); // pasted
    EXPECT_EQ(Text(page->Index_cp), "0");
    EXPECT_EQ(Diff(), ImageDiff{});

    // The real index through its box: cancelled, refused, accepted.
    boxes.CancelDialog();
    DoubleClick(page->Label_index_reel, 4, 4);
    EXPECT_EQ(Diff(), ImageDiff{});
    // The refused input keeps its text in the edit but writes nothing, and the message box reports
    // it.
    boxes.AnswerDialog(TDialogAnswer::Input("12x")).Answer(IDOK);
    DoubleClick(page->Label_index_reel, 4, 4);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Asked()[0].Text), "'12x' n'est pas une valeur entière correcte.");
    EXPECT_EQ(Text(page->Index_reel), "12x");
    EXPECT_EQ(Diff(), ImageDiff{});
    boxes.AnswerDialog(TDialogAnswer::Input("70000"));
    DoubleClick(page->Label_index_reel, 4, 4);
    // All three prompts (cancelled, refused, accepted) are recorded, and the third carries the
    // title and prompt.
    ASSERT_EQ(boxes.Dialogs().size(), 3u);
    EXPECT_EQ(AnsiToUtf8(boxes.Dialogs()[2].Prompt), "Nouvelle valeur de l'index");
    EXPECT_EQ(boxes.Dialogs()[2].Title, "Veltrix");
    EXPECT_EQ(page->Index_reel->Color(), clWindow);
    // 70000 is 0x11170, which shows in bytes 65 to 67 as 0x01, 0x11, 0x70. The real index lives
    // outside the input records.
    EXPECT_EQ(Diff(), (ImageDiff{{64, 0x00, 0x01}, {65, 0x00, 0x01}, {66, 0x00, 0x11}, {67, 0x00, 0x70}}));

    // Unit, multiplier, reset; the fast counter of input 2 on contact input 2.
    snapshot.Take();
    Choose(page->combo_unite_cp, 4);
    Choose(page->combo_mult_cp, 3);
    Click(page->RAZ_cp);
    EXPECT_EQ(Diff(), InRecord(1, {{4, 0x03, 0x23}, {10, 0x00, 0x1C}}));
    Choose(page->Select_ent_tech, 1);
    ASSERT_TRUE(page->Cp_rapide->Visible());
    // The fast counter is stored in global byte 34, not in input 2's record.
    Click(page->Cp_rapide);
    Choose(page->Select_ent_tech, 0);
    // Selecting another input and coming back proves the tick is read from the image.
    Choose(page->Select_ent_tech, 1);
    EXPECT_TRUE(page->Cp_rapide->Checked());
    EXPECT_EQ(Diff(), (ImageDiff{{34, 0x00, 0x02}, {Rec(1) + 4, 0x03, 0x23}, {Rec(1) + 10, 0x00, 0x1C}}));
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(TechInputsPage, HoverTexts)
{
    // Name lists are zero-based, so entry 1 names technique 2 and entry 2 names group 3.
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::TechInputs, 1), "Cave");
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Groups, 2), "Garage");
    // Kind 2 is the push-button, so the second scenario gets its second-press text.
    core::ConfigurationImage[Rec(2) + 4] = 2;
    OpenOnInput(2);
    MoveTo(page->groupBoxes[2]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Automatisme/Technique 2 [Cave] : Asservissement Groupe 3 [Garage]");
    MoveTo(page->Scenar2);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario à lancer au deuxième appui sur le poussoir");
    EXPECT_EQ(AnsiToUtf8(page->rows[1]->Box(1)->Hint()),
              "Action ON sur les universelles cochées (état des sorties au 2ème appui)");
    MoveTo(page->rows[0]->Box(2));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Automatisme/Technique 2 [Cave] -> Universelle ON N° 2 []");
    // Only the panel under the mouse is lowered, and leaving to the form clears both panels and
    // the info line.
    MoveTo(page->PanelCentre, 2, 2);
    EXPECT_EQ(page->PanelCentre->BevelInner(), bvLowered);
    MoveTo(page->Localisation, 2, 2);
    EXPECT_EQ(page->Localisation->BevelInner(), bvLowered);
    EXPECT_EQ(page->PanelCentre->BevelInner(), bvNone);
    MoveTo(page);
    EXPECT_EQ(InfoLine(), "");
    EXPECT_EQ(page->Localisation->BevelInner(), bvNone);
    // Factory input 1 is a switch, so the first scenario speaks of closing.
    Choose(page->Select_ent_tech, 0);
    MoveTo(page->Scenar1);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario à lancer sur fermeture de l'interrupteur");
}

TEST_F(TechInputsPage, X10Validation)
{
    struct Case {
        std::uint8_t powerline; // the last byte of each mask: inputs 1-8
        std::uint8_t radio;
        const char* text; // null: hidden
    };
    const Case cases[] = {
        {0x04, 0x04, "Entrée validée en courant porteur et radio X10"},
        {0x04, 0x00, "Entrée validée en courant porteur X10"},
        {0x00, 0x04, "Entrée validée en radio X10"},
        {0x00, 0x00, nullptr},
        {0xFB, 0xFB, nullptr}, // other inputs only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "hidden");
        ResetImage();
        // Input 3 is bit 0x04 of the last byte of each mask, so 0xFB marks every input in that
        // byte except input 3.
        core::ConfigurationImage[2519] = c.powerline;
        core::ConfigurationImage[2527] = c.radio;
        OpenOnInput(3);
        EXPECT_EQ(page->X10->Visible(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(Text(page->X10), c.text);
        }
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(TechInputsPage, OpensOnlyWhenTheRightsShowItsTab)
{
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // User mode, selection flag and remembered page are set first, so that switching to
        // installation opens the remembered page if the rights allow it.
        main->RadioButton_Util->SetChecked(true);
        core::FirstSelectionFlags = 0x01;
        main->RememberedInstallationPage = kTechPage;
        // Page 15 (no form yet) always, the technical inputs when allowed.
        const std::uint16_t mask = static_cast<std::uint16_t>((1u << 15) | (allowed ? 1u << kTechPage : 0u));
        // The high byte of the mask goes in Installation[0].
        core::CurrentRights.Installation[0] = static_cast<std::uint8_t>(mask >> 8);
        core::CurrentRights.Installation[1] = static_cast<std::uint8_t>(mask);
        main->RadioButton_Inst->SetChecked(true);
        Application->ProcessMessages();
        EXPECT_EQ(install::Form_Inst_Aut_Tech != nullptr, allowed);
        EXPECT_EQ(main->PageControl2->ActivePageIndex(), allowed ? kTechPage : 15);
    }
}

} // namespace
