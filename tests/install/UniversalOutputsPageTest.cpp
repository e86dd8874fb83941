// The universal-outputs page acted on as a user does, against the whole
// image: timers and their units, kinds, and the supervisors' 'Auto ON'.
#include "core/install/ClockCalibration.h"
#include "core/install/UniversalOutputKind.h"
#include "core/install/UniversalOutputTimer.h"
#include "install/Inst_Aux.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "testkit/forms/PageRig.h"
#include "testkit/gui/Bitmaps.h"

#include <cstring>

using install::TForm_Inst_Aux;
using testkit::ImageDiff;
using namespace platform;

namespace {

// Index of the universal-outputs page among the installation pages. With rights refused, the
// rights test expects the tab control on 15 instead.
constexpr int kUniversalOutputsPage = 6;

// OpenPage must run before Timer, Kind or Text, because they index through the page pointer it
// stores. Timer and Kind take the 1-based output number and subtract one, so output 48 reads
// element 47.
class UniversalOutputsPage : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::ScrollTo;
    using PageRig::snapshot;
    TForm_Inst_Aux* page = nullptr;

    // A kind picked from the dropped list, as a mouse user does: one choice.
    void Pick(TComboBox* list, int index)
    {
        // Home first puts the highlight on entry 0 whatever the current kind, so index Down
        // presses land on entry index; Return then commits that entry as one choice.
        Click(list);
        Key(VK_HOME);
        for (int i = 0; i < index; ++i)
            Key(VK_DOWN);
        Key(VK_RETURN);
    }

    TForm_Inst_Aux* OpenPage()
    {
        page = Open<TForm_Inst_Aux>(kUniversalOutputsPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    TPanel* Timer(int n) const { return page->Val_temp_aux[std::size_t(n - 1)]; }
    TComboBox* Kind(int n) const { return page->Image_S[std::size_t(n - 1)]; }
    std::string Text(const TPanel* p) const { return AnsiToUtf8(p->Caption()); }
    // Whether the page's picture is the program picture of that name.
    static bool Shows(TForm_Inst_Aux* p, const char* name)
    {
        TBitmap expected;
        resources::LoadProgramPicture(&expected, name);
        TBitmap& shown = *p->Image->Picture()->Bitmap();
        // The sizes are compared first, so PixelsOf only compares areas of equal size; the
        // rectangle spans the whole expected picture.
        const TRect all{0, 0, expected.Width(), expected.Height()};
        return shown.Width() == expected.Width() && shown.Height() == expected.Height() &&
               testkit::PixelsOf(shown, all) == testkit::PixelsOf(expected, all);
    }
    static void SetKind(int n, unsigned k)
    {
        // Writes kind k for output n straight into the image before the page opens. For example,
        // SetKind(30, 40) puts 40, past the list's last entry 34, in output 30's byte.
        core::ConfigurationImage[core::kOutputKindBase + std::size_t(n)] = std::uint8_t(k);
    }
};

TEST_F(UniversalOutputsPage, ANewConfiguration)
{
    // Twelve bytes copy "Volet salon" with its terminator into the fifth 13-byte name record after
    // 7697. The page then labels output 5 "5 : Volet salon", while output 48's empty record gives
    // "48 : ".
    std::memcpy(core::ConfigurationImage + 7697 + 13 * 4, "Volet salon", 12);
    OpenPage();
    for (int n = 1; n <= 48; ++n) {
        SCOPED_TRACE(n);
        // Expected kinds on a fresh image: entry 1 for outputs 1-9, entry 2 for 11-19 and entry 0
        // for the rest, so output 10 takes 0 and output 15 takes 2.
        const int kind = n <= 9 ? 1 : n >= 11 && n <= 19 ? 2 : 0;
        EXPECT_EQ(Kind(n)->ItemIndex(), kind);
        // 35 entries, 0 to 34: entries 3 to 34 are 16 up/down pairs, so entry 34 is pair 16's down
        // half.
        EXPECT_EQ(Kind(n)->Items()->Count(), 35);
        // Each timer holds 3 in minutes, shown as 0H03.
        EXPECT_EQ(Text(Timer(n)), "0H03");
    }
    EXPECT_EQ(AnsiToUtf8(page->Nom_aux[4]->Caption()), "5 : Volet salon");
    EXPECT_EQ(AnsiToUtf8(page->Nom_aux[47]->Caption()), "48 : ");
    EXPECT_EQ(Kind(1)->Items()->Strings(2), "Persienne X10 / KNX");
    EXPECT_EQ(Kind(1)->Items()->Strings(3), "Persienne 1 haut");
    EXPECT_EQ(Kind(1)->Items()->Strings(34), "Persienne 16 bas");
    EXPECT_TRUE(page->Nack_all_DT->Checked());
    EXPECT_FALSE(page->Ack_all_DT->Checked());
    // The bar and the units wait for a panel; the picture for a kind chosen.
    EXPECT_FALSE(page->Reglage_tempo_aux->Enabled());
    EXPECT_FALSE(page->aux_sec->Enabled());
    EXPECT_FALSE(page->aux_min->Enabled());
    EXPECT_EQ(page->Image->Picture()->Graphic(), nullptr);
    // Opening keeps the timers of outputs 11-19: only a kind the user
    // chooses zeroes one.
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(UniversalOutputsPage, LookingAtEverythingChangesNothing)
{
    for (int fixture = 0; fixture < 3; ++fixture) {
        SCOPED_TRACE(fixture);
        ResetImage();
        if (fixture > 0) {
            // Fixture 1 fills with 0xFF and fixture 2 with 0x5A. The fill covers the 102 bytes
            // from 3531 to 3632 and the byte at 6040, so the page opens on values its lists and
            // units have no entry for.
            const std::uint8_t fill = fixture == 1 ? 0xFF : 0x5A; // kinds above 34, odd units
            std::memset(core::ConfigurationImage + 3531, fill, 3632 - 3531 + 1);
            core::ConfigurationImage[6040] = fill;
        }
        OpenPage();
        if (fixture == 1) {
            EXPECT_EQ(Kind(7)->ItemIndex(), -1); // 255: no entry
        }
        // Dropping each list, leaving it by Escape and clicking each timer choose nothing, so none
        // of them may store a byte.
        for (int n = 1; n <= 48; ++n) {
            Click(Kind(n));
            EXPECT_TRUE(Kind(n)->DroppedDown());
            Key(VK_ESCAPE);
            Click(Timer(n));
        }
        // A shift-click and moves over the panel and the form only select and highlight, so the
        // diff stays empty.
        ShiftClick(Timer(2));
        MoveTo(page->Panel1);
        MoveTo(page, 2, 2);
        MoveTo(page->Panel1);
        EXPECT_EQ(Diff(), ImageDiff{});
        // The page is closed and messages processed before the next fixture resets the image and
        // opens the page again.
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(UniversalOutputsPage, AKindAboveTheListStaysUntilChosen)
{
    SetKind(30, 40);
    OpenPage();
    // 40 is past entry 34, so no entry is selected and opening leaves the byte at 40.
    EXPECT_EQ(Kind(30)->ItemIndex(), -1);
    EXPECT_EQ(Diff(), ImageDiff{});
    Choose(Kind(30), 0);
    // Only a choice writes: output 30's byte at 3614 goes from 40 to 0.
    EXPECT_EQ(Diff(), (ImageDiff{{3614, 40, 0}}));
}

TEST_F(UniversalOutputsPage, ChoosingAListPaintsItLime)
{
    OpenPage();
    Click(Kind(4));
    Key(VK_ESCAPE);
    for (int n = 1; n <= 48; ++n)
        EXPECT_EQ(Kind(n)->Color(), n == 4 ? TColor(0x00FF00) : clWhite) << n;
}

TEST_F(UniversalOutputsPage, ShiftSelectionSetsEveryTimerInItsOwnUnit)
{
    // Output 5's timer is put in seconds, while 3 and 8 keep minutes.
    core::SetOutputTimerInMinutes(5, false);
    OpenPage();
    Click(Timer(3));
    ShiftClick(Timer(5));
    ShiftClick(Timer(8));
    EXPECT_TRUE(page->Reglage_tempo_aux->Enabled());
    EXPECT_TRUE(page->aux_min->Checked()); // output 8's unit, shown last; 5's stays seconds
    // Scrolling the bar to 20 writes 20 into each of the three selected timers. The same 20 reads
    // 0H20 in minutes and 0'  20" in seconds.
    ScrollTo(page->Reglage_tempo_aux, 20);
    EXPECT_EQ(Diff(), (ImageDiff{{3533, 3, 20}, {3535, 3, 20}, {3538, 3, 20}}));
    EXPECT_EQ(Text(Timer(3)), "0H20");
    EXPECT_EQ(Text(Timer(5)), "0'  20\"");
    EXPECT_EQ(Text(Timer(8)), "0H20");
    // A plain click drops the shift selection: only output 5 stays selected and lime, and the
    // others return to the window colour.
    Click(Timer(5));
    for (int n = 1; n <= 48; ++n) {
        EXPECT_EQ(page->Selected(n), n == 5) << n;
        EXPECT_EQ(Timer(n)->Color(), n == 5 ? TColor(0x00FF00) : clWindow) << n;
    }
}

TEST_F(UniversalOutputsPage, AReleaseOfTheBarKeepsTheOtherSelectedTimers)
{
    // Output 2 starts at 0 and output 1 at its default 3.
    core::OutputTimer(2) = 0;
    OpenPage();
    Click(Timer(1));
    ShiftClick(Timer(2)); // the bar shows 0, output 1 keeps its 3
    Key(VK_LEFT);         // at its end: the bar stays where it is
    Key(VK_HOME);
    // Left and Home at position 0 send no change, so neither selected timer is written and output
    // 1 keeps 3.
    EXPECT_EQ(Diff(), ImageDiff{});
    Key(VK_RIGHT);
    // Right moves the bar to 1 and writes 1 into both selected outputs: 3 to 1 and 0 to 1.
    EXPECT_EQ(Diff(), (ImageDiff{{3531, 3, 1}, {3532, 0, 1}}));
}

class UniversalOutputsEdits : public UniversalOutputsPage {
protected:
    using Edit = testkit::PageEdit<TForm_Inst_Aux, UniversalOutputsPage>;
    // Each Edit pairs a description, an action on the page and rig, and the bytes it should
    // change; RunEdits is given InstallPower as the image owner.
    void Check(const std::vector<Edit>& edits)
    {
        RunEdits(*this, kUniversalOutputsPage, edits, core::ImageOwner::InstallPower);
    }
};

TEST_F(UniversalOutputsEdits, TimersUnitsKindsAndAutoOn)
{
    using P = TForm_Inst_Aux*;
    using R = UniversalOutputsPage&;
    Check({
        {"output 7 to seconds keeps its 90, now 1'  30\"",
         [](P p, R r) {
             core::OutputTimer(7) = 90;
             // The 90 is written before the snapshot, so the expected diff holds only the unit
             // byte.
             r.snapshot.Take();
             r.Click(p->Val_temp_aux[6]);
             // Seconds clear bit 6 of 3584 (0xFF to 0xBF), and the same 90 then reads 1'  30".
             r.Click(p->aux_sec);
             EXPECT_EQ(r.Text(p->Val_temp_aux[6]), "1'  30\"");
         },
         {{3584, 0xFF, 0xBF}}},
        {"output 48 back to minutes",
         [](P p, R r) {
             r.Click(p->Val_temp_aux[47]);
             // Seconds and then minutes again restore the unit byte, so this edit expects no
             // change.
             r.Click(p->aux_sec);
             r.Click(p->aux_min);
             EXPECT_EQ(r.Text(p->Val_temp_aux[47]), "0H03");
         },
         {}},
        {"output 20 timer 255 reads 4H15",
         [](P p, R r) {
             r.Click(p->Val_temp_aux[19]);
             // 255, read in minutes, is 4 hours 15 minutes.
             r.ScrollTo(p->Reglage_tempo_aux, 255);
             EXPECT_EQ(r.Text(p->Val_temp_aux[19]), "4H15");
         },
         {{3550, 3, 255}}},
        {"lighting for output 10", [](P p, R r) { r.Pick(p->Image_S[9], 1); }, {{3594, 0, 1}}},
        {"the down half of pair 16 for output 48",
         [](P p, R r) {
             // Entry 34 shows the OFF shutter picture and entry 33 the ON one. Choosing 34 again
             // leaves 34 at 3632.
             r.Pick(p->Image_S[47], 34);
             EXPECT_TRUE(r.Shows(p, "IMG_PERSIENNE_OFF"));
             r.Pick(p->Image_S[47], 33);
             EXPECT_TRUE(r.Shows(p, "IMG_PERSIENNE_ON"));
             r.Pick(p->Image_S[47], 34);
         },
         {{3632, 0, 34}}},
        {"a shutter by X10 zeroes the output's timer",
         [](P p, R r) {
             // Output 30 holds 90 before the snapshot. Choosing entry 2 stores 2 at 3614 and
             // zeroes the timer, 90 to 0 at 3560.
             core::OutputTimer(30) = 90;
             r.snapshot.Take();
             r.Pick(p->Image_S[29], 2);
             EXPECT_EQ(r.Text(p->Val_temp_aux[29]), "0H00");
         },
         {{3560, 90, 0}, {3614, 0, 2}}},
        {"'Oui' sets bit 5 of the shared byte only", [](P p, R r) { r.Click(p->Ack_all_DT); }, {{6040, 0x07, 0x27}}},
        {"'Non' clears it again",
         [](P p, R r) {
             // Oui then Non sets and clears bit 5, so the byte ends where it started.
             r.Click(p->Ack_all_DT);
             r.Click(p->Nack_all_DT);
         },
         {}},
    });
}

TEST_F(UniversalOutputsPage, AutoOnKeepsTheOtherBitsOfTheSharedByte)
{
    // 0xDF has every bit but bit 5 set, so Non shows checked. Oui raises the byte to 0xFF, and the
    // summer-time bit stays set.
    core::ConfigurationImage[6040] = 0xDF;
    OpenPage();
    EXPECT_TRUE(page->Nack_all_DT->Checked());
    Click(page->Ack_all_DT);
    EXPECT_EQ(Diff(), (ImageDiff{{6040, 0xDF, 0xFF}}));
    EXPECT_TRUE(core::TestImageBit(core::kAutoSummerTimeOff));
}

TEST_F(UniversalOutputsPage, HoverLowersThePanelAndTheFormFlattensIt)
{
    OpenPage();
    MoveTo(page->Panel1);
    EXPECT_EQ(page->Panel1->BevelInner(), bvLowered);
    MoveTo(page, 2, 2);
    EXPECT_EQ(page->Panel1->BevelInner(), bvSpace);
    EXPECT_EQ(InfoLine(), "");
}

TEST_F(UniversalOutputsPage, OpensOnlyWhenTheRightsShowItsTab)
{
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // With rights refused, no universal-outputs form is returned and the tab control stays on
        // 15.
        TForm* shown = ChooseInstallationUnderRights(kUniversalOutputsPage, allowed, 15);
        EXPECT_EQ(dynamic_cast<TForm_Inst_Aux*>(shown) != nullptr, allowed);
        EXPECT_EQ(main->PageControl2->ActivePageIndex(), allowed ? kUniversalOutputsPage : 15);
    }
}

} // namespace
