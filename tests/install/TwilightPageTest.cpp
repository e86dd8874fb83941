// The twilight cell page acted on as a user does, against the whole image.
#include "core/install/TwilightThresholdRecord.h"
#include "install/Inst_Cell.h"
#include "platform/controls/GroupBox.h"
#include "platform/gdi/Bitmap.h"
#include "testkit/forms/PageRig.h"
#include "widgets/vsk/vskLabel.h"

#include <cstring>

using install::TForm_Inst_Cell;
using testkit::ImageDiff;
using namespace platform;
using widgets::TvskLabel;

namespace {

constexpr int kCellPage = 10;
// Each threshold record is 34 bytes long: 2759 + 34 = 2793.
constexpr std::size_t kT1 = 2759;
constexpr std::size_t kT2 = 2793;
// Indexes the families of output boxes; Box takes one together with an output number.
enum Family : std::size_t { On, Off, Timed, OffBackOn, And };

class TwilightPage : public testkit::PageRig {
protected:
    TForm_Inst_Cell* OpenPage()
    {
        page = Open<TForm_Inst_Cell>(kCellPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Thresholds are numbered from 1 here and from 0 in the form's array.
    install::TwilightThresholdControls& T(int n) { return page->thresholds[std::size_t(n - 1)]; }
    std::string Text(const TPanel* p) const { return AnsiToUtf8(p->Caption()); }
    ImageDiff Foreign() const { return NotOwned(core::ImageOwner::InstallProbes); }

    TForm_Inst_Cell* page = nullptr;
};

TEST_F(TwilightPage, ViewingAndClickingEveryPanelChangesNothing)
{
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        ResetImage();
        if (odd)
            std::memset(core::ConfigurationImage + kT1, 0xFF, 2 * 34); // scenarios 63, reserved bits set
        OpenPage();
        for (int n : {1, 2})
            for (TPanel* p : {T(n).threshold, T(n).hysteresis, T(n).passScenario, T(n).returnScenario})
                Click(p);
        if (odd) {
            // Scenarios use the low six bits, so 0xFF shows as 63, which has no name and so gives
            // empty brackets.
            EXPECT_EQ(Text(T(2).returnScenario), "63");
            EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario au retour du seuil 2 -> Scénario N°63 []");
            EXPECT_TRUE(T(1).day->Checked());
            EXPECT_TRUE(T(1).Box(And, 48)->Checked());
        }
        MoveTo(page->Panel1, 2, 2);
        MoveTo(page, 2, 2);
        EXPECT_EQ(Diff(), ImageDiff{});
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(TwilightPage, TheFactoryDisplay)
{
    OpenPage();
    // Factory thresholds, shown with a decimal comma.
    EXPECT_EQ(Text(T(1).threshold), "75,0 %");
    EXPECT_EQ(Text(T(2).threshold), "87,5 %");
    for (int n : {1, 2}) {
        EXPECT_EQ(Text(T(n).hysteresis), "5,0 %");
        EXPECT_TRUE(T(n).night->Checked());
        EXPECT_EQ(Text(T(n).passScenario), "Non");
        EXPECT_EQ(Text(T(n).returnScenario), "Non");
        EXPECT_FALSE(T(n).valueBar->Enabled());
        EXPECT_FALSE(T(n).scenarioBar->Enabled());
        for (const auto& family : T(n).boxes)
            for (const TCheckBox* box : family)
                EXPECT_FALSE(box->Checked());
    }
}

// Each output group carries its caption on its frame and its title on the
// same line at the right, both whole and apart (threshold 1's timed group has
// a title only).
TEST_F(TwilightPage, EachOutputGroupShowsItsCaptionAndItsTitle)
{
    const struct {
        const char* box;
        const char* caption;
        const char* title;
    } groups[] = {
        {"GroupBox3", " Forçage Auxiliaires ON ", " Action Universelles ON avec retour OFF "},
        {"GroupBox15", " Forçage Auxiliaires OFF ", " Action Universelles OFF "},
        {"GroupBox19", "", " Universelles Temporisées "},
        {"GroupBox1", " Forçage Auxiliaires OFF avec retour en ON ", " Action Universelles OFF avec retour en ON "},
        {"GroupBox4", " Fonction ET sur les sorties Auxiliaires ", " Fonction ET sur les sorties Universelles "},
        {"GroupBox5", " Forçage Auxiliaires ON ", " Action Universelles ON avec retour OFF "},
        {"GroupBox6", " Forçage Auxiliaires OFF ", " Action Universelles OFF "},
        {"GroupBox14", " Forçage Auxiliaires Temporisées ", " Universelles Temporisées "},
        {"GroupBox7", " Forçage Auxiliaires OFF avec retour en ON ", " Action Universelles OFF avec retour en ON "},
        {"GroupBox13", " Fonction ET sur les sorties Auxiliaires ", " Fonction ET sur les sorties Universelles "},
    };
    OpenPage();
    TBitmap measure;
    const auto textWidth = [&](TFont* font, const AnsiString& text) {
        measure.Canvas()->SetFont(font);
        return measure.Canvas()->TextWidth(text);
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.box);
        auto* box = dynamic_cast<TGroupBox*>(page->FindComponent(g.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(AnsiToUtf8(box->Caption()), g.caption);
        TvskLabel* title = nullptr;
        for (int i = 0; i < box->ControlCount(); ++i)
            if (auto* l = dynamic_cast<TvskLabel*>(box->Controls(i)); l && AnsiToUtf8(l->Caption()) == g.title)
                title = l;
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->Visible());
        // On the frame line, after the caption, inside the frame, and wide
        // and high enough for its text and the silver copy one pixel off.
        const int captionRight = 8 + textWidth(box->Font(), box->Caption());
        EXPECT_EQ(title->Top(), 0);
        EXPECT_GE(title->Left(), captionRight + 8);
        EXPECT_EQ(title->Left() + title->Width(), box->Width() - 8);
        EXPECT_GE(title->Width(), textWidth(title->Font(), title->Caption()) + 1);
        EXPECT_LE(title->Width(), textWidth(title->Font(), title->Caption()) + 2);
        measure.Canvas()->SetFont(title->Font());
        EXPECT_GE(title->Height(), measure.Canvas()->TextHeight(title->Caption()) + 1);
        // Every other control in the group must lie below the title.
        for (int i = 0; i < box->ControlCount(); ++i) {
            const TControl* c = box->Controls(i);
            if (c != title) {
                EXPECT_GE(c->Top(), title->Top() + title->Height()) << AnsiToUtf8(c->Name());
            }
        }
    }
}

TEST_F(TwilightPage, ThresholdHysteresisAndDirection)
{
    OpenPage();
    Click(T(1).threshold);
    EXPECT_EQ(T(1).threshold->Color(), TColor(0x00FF00));
    EXPECT_EQ(T(1).valueBar->Max(), 1023);
    // The threshold bar spans 0 to 1023, and the hysteresis bar below spans 0 to 31.
    EXPECT_EQ(T(1).valueBar->Position(), 768);
    ScrollTo(T(1).valueBar, 1023);
    EXPECT_EQ(Text(T(1).threshold), "100,0 %");
    Click(T(1).hysteresis);
    EXPECT_EQ(T(1).threshold->Color(), clWindow);
    EXPECT_EQ(T(1).hysteresis->Color(), TColor(0x00FF00));
    EXPECT_EQ(T(1).valueBar->Max(), 31);
    EXPECT_EQ(T(1).valueBar->Position(), 13);
    ScrollTo(T(1).valueBar, 31);
    EXPECT_EQ(Text(T(1).hysteresis), "12,1 %");
    // Only one bar is live at a time, and EditedValue reports which panel it edits.
    Click(T(2).hysteresis); // the other threshold's panel takes the bar away
    EXPECT_FALSE(T(1).valueBar->Enabled());
    EXPECT_EQ(page->EditedValue(2), T(2).hysteresis);
    ScrollTo(T(2).valueBar, 0);
    EXPECT_EQ(Text(T(2).hysteresis), "0,0 %");
    Click(T(2).day);
    Click(T(1).day);
    Click(T(1).night);
    // Byte 32 holds the two top threshold bits in bits 0 and 1, the hysteresis in bits 2 to 6 and
    // day in bit 7, while byte 33 holds the low eight threshold bits. So 1023 writes 0xFF at +33,
    // hysteresis 31 turns 0x37 into 0x7F, and threshold 2 with hysteresis 0 and day gives 0x83.
    EXPECT_EQ(Diff(), (ImageDiff{{kT1 + 32, 0x37, 0x7F}, {kT1 + 33, 0x00, 0xFF}, {kT2 + 32, 0x37, 0x83}}));
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(TwilightPage, ExclusiveGroupsAndTheFreeAndGroup)
{
    OpenPage();
    Click(T(1).Box(Off, 7));
    Click(T(1).Box(OffBackOn, 7));
    Click(T(1).Box(And, 7));
    Click(T(2).Box(Timed, 7));
    Click(T(1).Box(On, 7)); // takes output 7 from OFF and OFF back ON, not from AND or threshold 2
    EXPECT_FALSE(T(1).Box(Off, 7)->Checked());
    EXPECT_FALSE(T(1).Box(OffBackOn, 7)->Checked());
    EXPECT_TRUE(T(1).Box(And, 7)->Checked());
    EXPECT_TRUE(T(2).Box(Timed, 7)->Checked());
    Click(T(1).Box(And, 48)); // AND never takes an output from the others
    Click(T(1).Box(Timed, 48));
    Click(T(1).Box(OffBackOn, 48));
    EXPECT_TRUE(T(1).Box(And, 48)->Checked());
    EXPECT_FALSE(T(1).Box(Timed, 48)->Checked());
    Click(T(2).Box(OffBackOn, 17));
    // Each family takes six bytes, highest outputs first: output n is bit (n - 1) % 8 of byte 5 -
    // (n - 1) / 8. ON starts at +0, timed at +12, AND at +18 and OFF back ON at +24, so output 7
    // is 0x40 in a family's last byte. OFF 7 and timed 48 are absent because later clicks took
    // them.
    EXPECT_EQ(Diff(), (ImageDiff{{kT1 + 5, 0x00, 0x40},     // ON: output 7
                                 {kT1 + 18, 0x00, 0x80},    // AND: 48
                                 {kT1 + 23, 0x00, 0x40},    // AND: 7
                                 {kT1 + 24, 0x00, 0x80},    // OFF back ON: 48
                                 {kT2 + 17, 0x00, 0x40},    // timed: 7
                                 {kT2 + 27, 0x00, 0x01}})); // OFF back ON: 17
    MoveTo(T(2).Box(OffBackOn, 30));
    // The output names are empty, hence the empty brackets.
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Seuil 2 cellule crépusculaire -> Universelle OFF avec retour ON N° 30 []");
    MoveTo(T(1).Box(And, 7));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Seuil 1 cellule crépusculaire -> Conditionne l'auxiliaire N° 7 []");
}

TEST_F(TwilightPage, ScenariosShowTheChoiceAndStoreOnlyWhenScrolled)
{
    // Byte 30 holds the pass scenario and byte 31 the return scenario, each in its low six bits.
    // The bar keeps the top two bits, so 0xC0 | 60 becomes 0xC0 | 5.
    core::ConfigurationImage[kT2 + 30] = 0xC0 | 60; // reserved bits and a scenario the bar cannot show
    // Scenario 5's name record, written with its terminator.
    std::memcpy(core::ConfigurationImage + 9205 + 13 * 4, "Soir", 5);
    OpenPage();
    Click(T(2).returnScenario);
    EXPECT_EQ(Text(T(2).returnScenario), "Non");
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario au retour du seuil 2 -> Non");
    Click(T(2).passScenario);
    EXPECT_EQ(Text(T(2).passScenario), "60");
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario au passage du seuil 2 -> Scénario N°60 []");
    EXPECT_EQ(T(2).returnScenario->Color(), clWindow);
    // Selecting panels shows values without writing them, even the 60 the bar cannot show.
    EXPECT_EQ(Diff(), ImageDiff{});
    ScrollTo(T(2).scenarioBar, 5);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario au passage du seuil 2 -> Scénario N°5 [Soir]");
    Click(T(1).returnScenario);
    EXPECT_FALSE(T(2).scenarioBar->Enabled());
    ScrollTo(T(1).scenarioBar, 48);
    EXPECT_EQ(Text(T(1).returnScenario), "48");
    EXPECT_EQ(Diff(), (ImageDiff{{kT1 + 31, 0x00, 48}, {kT2 + 30, 0xC0 | 60, 0xC0 | 5}}));
    MoveTo(T(1).passScenario);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario à lancer au passage du seuil 1 de la cellule crépusculaire");
    MoveTo(page->Panel2, 2, 2);
    EXPECT_EQ(page->Panel2->BevelInner(), bvLowered);
    EXPECT_EQ(page->Panel1->BevelInner(), bvNone);
    MoveTo(page, 1, 1);
    EXPECT_EQ(page->Panel2->BevelInner(), bvNone);
    EXPECT_EQ(InfoLine(), "");
}

TEST_F(TwilightPage, OpensOnlyWhenItsTabIsAllowed)
{
    for (bool allowed : {false, true}) {
        main->RadioButton_Util->SetChecked(true);
        core::FirstSelectionFlags = 0x01;
        main->RememberedInstallationPage = kCellPage;
        // Bit 9 is always set and bit 10 only when allowed, so 0x0600 is stored as 0x06 then 0x00,
        // and 0x0200 as 0x02 then 0x00.
        const std::uint16_t mask = std::uint16_t((1u << 9) | (allowed ? 1u << kCellPage : 0u));
        core::CurrentRights.Installation[0] = std::uint8_t(mask >> 8);
        core::CurrentRights.Installation[1] = std::uint8_t(mask);
        main->RadioButton_Inst->SetChecked(true);
        Application->ProcessMessages();
        EXPECT_EQ(dynamic_cast<TForm_Inst_Cell*>(main->ActiveMDIChild()) != nullptr, allowed);
    }
}

} // namespace
