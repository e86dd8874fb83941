// The calendar page acted on as a user does, against the whole image.
#include "core/install/NameRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/user/CalendarCommand.h"
#include "core/user/UserRecord.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Calend.h"
#include "util/Util_Ctrl_Acces.h"

#include <cstring>

using testkit::ImageDiff;
using util::TForm_Util_Calend;
using namespace platform;

namespace {

// The index of the calendar page on the Utilisation tab.
constexpr int kCalendarPage = 5;
// Commands are 13 bytes from 5798, so command 2 starts at 5811.
constexpr std::size_t kCommand2 = 5798 + 13;

class CalendarPage : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::Type;

protected:
    TForm_Util_Calend* OpenPage()
    {
        page = Open<TForm_Util_Calend>(shell::TabSet::Utilisation, kCalendarPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Both return null when the name is missing or names a control of another type.
    TRadioButton* Radio(const char* name) const { return dynamic_cast<TRadioButton*>(page->FindComponent(name)); }
    TCheckBox* Box(const char* name) const { return dynamic_cast<TCheckBox*>(page->FindComponent(name)); }
    // Passes the picker as the sender, as a user's change would.
    static void SetDate(TForm_Util_Calend* f, int y, int m, int d)
    {
        f->Date_commande->SetDate(y, m, d);
        f->Date_commandeChange(f->Date_commande);
    }
    static void SetTime(TForm_Util_Calend* f, int h, int m)
    {
        f->Heure_commande->SetTime(h, m, 0);
        f->Heure_commandeChange(f->Heure_commande);
    }

    TForm_Util_Calend* page = nullptr;
};

using CalendarPageEdit = testkit::PageEdit<TForm_Util_Calend, CalendarPage>;

TEST_F(CalendarPage, AFreshCommandShowsTheFactoryDate)
{
    OpenPage();
    // The actions stay disabled until a command is picked.
    EXPECT_FALSE(page->Actions_cal->Enabled());
    Choose(page->Select_commande, 0);
    EXPECT_EQ(page->Date_commande->Year(), 2013);
    EXPECT_EQ(page->Date_commande->Month(), 1);
    EXPECT_EQ(page->Date_commande->Day(), 1);
    EXPECT_EQ(page->Heure_commande->Text(), "00:00");
    EXPECT_EQ(page->scenario_calendrier->ItemIndex(), 0);
    for (const char* r : {"Non_mode", "Valid", "radio1", "Prog_aux_inch", "Prog_util_inch", "Prog_En_Hors_inch"})
        EXPECT_TRUE(Radio(r)->Checked()) << r;
    for (TCheckBox* b : page->users->boxes)
        EXPECT_FALSE(b->Checked());
    EXPECT_TRUE(page->Actions_cal->Enabled());
    // Walking through commands 2 to 16 of a fresh image must write nothing.
    for (int i = 1; i < 16; ++i)
        Choose(page->Select_commande, i);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(CalendarPage, EachEditWritesItsBitsOnly)
{
    const std::size_t c = kCommand2;
    // Index 1 is command 2, at kCommand2.
    const auto pick = [](TForm_Util_Calend* f, CalendarPage& r) { r.Choose(f->Select_commande, 1); };
    // Builds one action per component name. It captures pick and name by value, so each stored
    // action outlives this call.
    const auto click = [&](const char* name) {
        return [pick, name](TForm_Util_Calend* f, CalendarPage& r) {
            pick(f, r);
            r.Click(dynamic_cast<TControl*>(f->FindComponent(name)));
        };
    };
    // The triples are offset, old byte and new byte. The year is kept as year − 2000 (13 for 2013,
    // 31 for 2031). The month sits in the low bits of c + 1 (0x01 to 0x0C), beside the 0x40, 0x80
    // and 0x20 flags. The day sits at c + 2 and the scenario in the low bits of c + 5.
    const std::vector<CalendarPageEdit> edits = {
        {"no year check", click("analyse_annee"), {{c + 1, 0x01, 0x41}}},
        {"no month check", click("analyse_mois"), {{c + 1, 0x01, 0x81}}},
        {"no day check", click("analyse_jour"), {{c + 2, 0x01, 0x81}}},
        {"no hour check", click("analyse_heure"), {{c + 3, 0x00, 0x80}}},
        {"in use", click("Valid_commande"), {{c + 5, 0x00, 0x80}}},
        {"frost-free", click("Hors_gel"), {{c + 4, 0x00, 0xC0}}},
        {"invalidation", click("Invalid"), {{c + 1, 0x01, 0x21}}},
        {"outputs processed", click("Prog_aux_traite"), {{c + 6, 0x00, 0x01}}},
        {"access not processed", click("Prog_util_non_traite"), {{c + 6, 0x00, 0x20}}},
        {"bank 49-96", click("radio2"), {{c + 5, 0x00, 0x40}}},
        {"24 December 2031",
         [&](auto* f, auto& r) { pick(f, r), SetDate(f, 2031, 12, 24); },
         {{c, 13, 31}, {c + 1, 0x01, 0x0C}, {c + 2, 0x01, 24}}},
        {"18:30", [&](auto* f, auto& r) { pick(f, r), SetTime(f, 18, 30); }, {{c + 3, 0, 18}, {c + 4, 0, 30}}},
        {"scenario 48", [&](auto* f, auto& r) { pick(f, r), r.Choose(f->scenario_calendrier, 48); }, {{c + 5, 0, 48}}},
    };
    RunEdits<TForm_Util_Calend, CalendarPage>(*this, shell::TabSet::Utilisation, kCalendarPage, edits,
                                              core::ImageOwner::UserProgramming);
}

TEST_F(CalendarPage, EveryYearOnChristmasEve)
{
    // User 12 is made ordinary so that boxes[11] can be ticked below.
    core::UserRecord(12).Set(core::userrecord::SuperUser, 0);
    OpenPage();
    Choose(page->Select_commande, 1);
    SetDate(page, 2013, 12, 24);
    Click(Box("analyse_annee"));
    SetTime(page, 18, 30);
    Choose(page->scenario_calendrier, 5);
    Click(Radio("Hiver"));
    Click(Box("Valid_commande"));
    // 0x4C is the 0x40 no-year flag with month 0x0C. 0x5E is minute 30 (0x1E) with the 0x40 that
    // Hiver sets. 0x85 is in-use 0x80 with scenario 5.
    EXPECT_EQ(
        std::vector<std::uint8_t>(core::ConfigurationImage + kCommand2 + 1, core::ConfigurationImage + kCommand2 + 7),
        (std::vector<std::uint8_t>{0x4C, 24, 18, 0x5E, 0x85, 0x00}));
    EXPECT_EQ(core::ConfigurationImage[kCommand2], 13);
    // Processed, then not processed: one bit of the family, never both.
    Click(Radio("Prog_En_Hors_traite"));
    Click(Radio("Prog_En_Hors_non_traite"));
    // Only the "not processed" bit of the family remains.
    EXPECT_EQ(core::ConfigurationImage[kCommand2 + 6], 0x40);
    Click(page->users->boxes[11]);
    // boxes[11] is user 12 in bank 1-48.
    EXPECT_EQ(core::ConfigurationImage[kCommand2 + 11], 0x08);
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});
}

TEST_F(CalendarPage, SuperUsersAreSweptAtEveryPick)
{
    core::UserRecord(52).Set(core::userrecord::SuperUser, 0);
    // Sets the ticked bit of the fourth box in command 3 before the page reads it.
    core::CalendarCommand(3).Bytes()[12] = 0x08; // user 4 of the bank
    OpenPage();
    // User 4 is still a super user, so his box stays disabled on command 3 in bank 1-48.
    EXPECT_FALSE(page->users->boxes[3]->Enabled()); // user 4: super user
    Choose(page->Select_commande, 2);
    EXPECT_FALSE(page->users->boxes[3]->Enabled());
    Click(page->radio2);
    // Under radio2 the fourth box is user 52. He is ordinary, and his bit from byte 12 shows
    // ticked.
    EXPECT_TRUE(page->users->boxes[3]->Enabled()); // user 52
    EXPECT_TRUE(page->users->boxes[3]->Checked());
    EXPECT_EQ(AnsiToUtf8(page->users->labels[0]->Caption()), "49 à 60 :");
    // 52 made a super user: switching again unticks his box and clears his bit.
    core::UserRecord(52).Set(core::userrecord::SuperUser, 1);
    Click(page->radio1);
    Click(page->radio2);
    EXPECT_FALSE(page->users->boxes[3]->Checked());
    EXPECT_FALSE(page->users->boxes[3]->Enabled());
    // The bit is cleared in the image, not only on screen, while the bank bit stays set.
    EXPECT_EQ(core::CalendarCommand(3).Bytes()[12], 0x00);
    EXPECT_TRUE(core::CalendarCommand(3).Test(core::calendar::UserBank));
}

TEST_F(CalendarPage, DatesThatCannotBeShownAndOddBytes)
{
    // A month of 0 cannot be shown. Picking command 4 reports the error and leaves the picker on
    // the factory date.
    core::CalendarCommand(4).Bytes()[1] = 0x00; // month 0
    for (int c = 5; c <= 16; ++c)
        std::memset(core::CalendarCommand(c).Bytes(), 0xFF, 13);
    OpenPage();
    Choose(page->Select_commande, 0);
    Choose(page->Select_commande, 3);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Erreur format date");
    EXPECT_EQ(page->Date_commande->Year(), 2013);
    for (int i = 4; i < 16; ++i)
        Choose(page->Select_commande, i);
    EXPECT_EQ(Diff(), ImageDiff{});
    // The picker holds 2000-2255 only.
    EXPECT_FALSE(page->Date_commande->SetDate(2256, 1, 1));
    EXPECT_FALSE(page->Date_commande->SetDate(1999, 12, 31));
    EXPECT_TRUE(page->Date_commande->SetDate(2255, 12, 31));
}

// Both bits of a family set (a file may hold them): "Programme traité",
// as on the scenarios page, whatever the command shown before.
TEST_F(CalendarPage, BothBitsOfAFamilyShowProcessed)
{
    const struct {
        std::uint8_t byte6;
        const char* shown[3];
    } cases[] = {
        {0x77, {"Prog_aux_traite", "Prog_util_traite", "Prog_En_Hors_traite"}},
        {0x70, {"Prog_aux_non_traite", "Prog_util_non_traite", "Prog_En_Hors_non_traite"}},
        {0x41, {"Prog_aux_traite", "Prog_util_inch", "Prog_En_Hors_non_traite"}},
        {0x26, {"Prog_aux_inch", "Prog_util_traite", "Prog_En_Hors_traite"}},
    };
    // Commands 2 to 5 each get one pattern. Index i + 1 then shows command i + 2.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        core::CalendarCommand(int(i) + 2).Bytes()[6] = cases[i].byte6;
    OpenPage();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Choose(page->Select_commande, 0); // all "Pas de modification"
        Choose(page->Select_commande, int(i) + 1);
        for (const char* r : cases[i].shown)
            EXPECT_TRUE(Radio(r)->Checked()) << int(cases[i].byte6) << " " << r;
    }
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(CalendarPage, HoverTextsAndTheJumpToAccessControl)
{
    // Both are made ordinary. Their hover texts come from the box's place in the bank: boxes[2] is
    // user 3 in bank 1-48 and user 51 in bank 49-96.
    core::WriteNormalName(core::ConfigurationImage + core::UserNameOffset(3), "Ana");
    core::WriteNormalName(core::ConfigurationImage + core::UserNameOffset(51), "Bob");
    for (int u : {3, 51})
        core::UserRecord(u).Set(core::userrecord::SuperUser, 0);
    OpenPage();
    Choose(page->Select_commande, 0);
    MoveTo(page->users->boxes[2]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Utilisateur 3 [Ana]");
    Click(page->radio2);
    MoveTo(page->users->boxes[2]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Utilisateur 51 [Bob]");
    MoveTo(page->Actions_cal, 2, 2);
    EXPECT_EQ(page->Actions_cal->BevelInner(), bvLowered);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "");
    // Only the panel under the mouse is lowered: moving on lowers Date_Heure_commande and raises
    // Actions_cal.
    MoveTo(page->Date_Heure_commande, 2, 2);
    EXPECT_EQ(page->Actions_cal->BevelInner(), bvNone);
    EXPECT_EQ(page->Date_Heure_commande->BevelInner(), bvLowered);

    // While tab 4 is hidden the jump does nothing and the calendar stays active. Once the tab is
    // shown again, the same click brings up the access-control page.
    main->PageControl1->Pages(4)->SetTabVisible(false);
    Click(page->Rac_Ctrl_Acces);
    EXPECT_EQ(main->ActiveMDIChild(), page);
    main->PageControl1->Pages(4)->SetTabVisible(true);
    Click(page->Rac_Ctrl_Acces);
    EXPECT_NE(dynamic_cast<util::TForm_Util_Ctrl_Acces*>(main->ActiveMDIChild()), nullptr);
}

} // namespace
