// The remotes page acted on as a user does, against the whole image: the
// maker's remote, the ZEKO remotes and the distress pendants, the scenario
// limits, and the duress and distress reactions.
#include "core/install/RemoteRecords.h"
#include "core/link/LinkRecord.h"
#include "core/supervision/SupervisionRecord.h"
#include "install/Inst_Cont_Det.h"
#include "testkit/forms/PageRig.h"

#include <cstring>

using install::TForm_Inst_Cont_Det;
using testkit::ImageDiff;
using namespace platform;

namespace {

// Index of the remotes tab in the installation page control, used to open the page, to run the
// edits and to test the rights.
constexpr int kRemotesPage = 14;
// Offset of the ZEKO 3 record. Records are six bytes from 6291, so index 2 starts at 6291 + 12 =
// 6303, and its button bytes follow at +2 to +5.
constexpr std::size_t kZeko3 = 6291 + 2 * 6;

// Fixture for the remotes tests: OpenPage opens the page over the rig's configuration image, and
// Diff reports changed bytes as offset, byte before, byte after, as the expected diffs in this
// file show.
class RemotesPage : public testkit::PageRig {
public:
    // The hands, for the tables' actions.
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::ScrollTo;
    // Null until OpenPage sets it; every test body reads the page through it.
    TForm_Inst_Cont_Det* page = nullptr;

protected:
    // Returns the same pointer it stores in page, so a caller can use either.
    TForm_Inst_Cont_Det* OpenPage()
    {
        page = Open<TForm_Inst_Cont_Det>(kRemotesPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    ImageDiff Foreign() const { return NotOwned(core::ImageOwner::InstallProbes); }
    // Captions are held in the platform's Ansi code page; converting to UTF-8 lets them be
    // compared with this file's accented literals.
    std::string Text(const TLabel* l) const { return AnsiToUtf8(l->Caption()); }
};

TEST_F(RemotesPage, ViewingEveryRemoteAndPendantChangesNothing)
{
    // Three starting images: fixture 0 is the reset image, 1 fills the bytes the page can write
    // with 0xFF and 2 fills them with 0x5A. Every view is therefore checked against an all-ones
    // and a mixed bit pattern.
    for (int fixture = 0; fixture < 3; ++fixture) {
        SCOPED_TRACE(fixture);
        ResetImage();
        if (fixture > 0) {
            const std::uint8_t fill = fixture == 1 ? 0xFF : 0x5A;
            // The ranges are the bytes the edits below touch: duress and distress 6029 to 6061,
            // the ZEKO records and pendants 6291 to 6559, the maker's remote 6848, the chime
            // scenario 33 and the indoor telephone limit 2758. The pairs are inclusive, hence last
            // - first + 1.
            for (auto [first, last] : {std::pair{6029, 6061}, {6291, 6559}, {6848, 6848}, {33, 33}, {2758, 2758}})
                std::memset(core::ConfigurationImage + first, fill, std::size_t(last - first + 1));
        }
        OpenPage();
        // Choosing each remote and each pendant runs the display code on every record, and none of
        // it may write.
        for (int r = 0; r < core::kZekoRemoteCount; ++r)
            Choose(page->ComboNice, r);
        for (int i = 0; i < core::kPendantCount; ++i)
            Choose(page->ComboDet, i);
        // Hovering panels, a duress box, a radar and a strike runs the hover text and highlight
        // code, which must also leave the image alone.
        for (TControl* c :
             std::initializer_list<TControl*>{page->Telec, page->Detresse, page->Contrainte,
                                              page->duressRows[0]->Box(3), page->Det_radar[4], page->det_gache[1]})
            MoveTo(c);
        MoveTo(page, 2, 2);
        EXPECT_EQ(Diff(), ImageDiff{});
        // Pumping messages lets the close finish before the next fixture resets the image and
        // opens a fresh page.
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(RemotesPage, ANewConfiguration)
{
    OpenPage();
    EXPECT_EQ(Text(page->Enr_Orvane), "Télécommande ORVANE non enregistrée");
    EXPECT_EQ(page->Enr_Orvane->Font()->Color(), clRed);
    EXPECT_FALSE(page->orvane_util->Checked());
    EXPECT_FALSE(page->Affectation->Enabled());
    EXPECT_FALSE(page->label_util->Enabled());
    EXPECT_FALSE(page->bouton_enr_nice->Enabled());
    EXPECT_FALSE(page->Enr_Nice->Visible());
    EXPECT_FALSE(page->detr_util->Enabled());
    EXPECT_FALSE(page->Enr_Det->Visible());
    EXPECT_EQ(page->ComboNice->ItemIndex(), -1);
    // Pendants are numbered from 2, so combo index i is pendant i + 2: index 0 shows 2 and index
    // 79 shows 81.
    EXPECT_EQ(page->ComboDet->Items()->Strings(0), "Pendentif 2");
    EXPECT_EQ(page->ComboDet->Items()->Strings(79), "Pendentif 81");
    EXPECT_EQ(page->Scenario_limit->Caption(), "Aucun");
    EXPECT_EQ(page->Carillon_Scenar->Caption(), "Non");
    // Duress is an automation: its call cycle and sirens are hidden.
    EXPECT_TRUE(page->Cont_autom->Checked());
    EXPECT_FALSE(page->Cont_param_tel->Visible());
    EXPECT_FALSE(page->Cont_param_sir->Visible());
    // Both tables have three rows, ON, OFF and timed, and each row starts on the lower bank 1-24
    // with all 24 boxes clear.
    for (const auto* rows : {&page->duressRows, &page->distressRows})
        for (const install::TOutputActionRow* row : *rows) {
            EXPECT_TRUE(row->LowerBankRadio()->Checked());
            for (int k = 1; k <= 24; ++k)
                EXPECT_FALSE(row->Box(k)->Checked());
        }
    EXPECT_EQ(page->Edit_Scenario->Text(), "Non");
    // The delay counts in five-minute steps: position 72 is 72 × 5 = 360 minutes, shown as 6H00.
    EXPECT_EQ(page->Edit_Valeur_delai_radar->Text(), "6H00");
    EXPECT_EQ(page->Reglage_delai_radar_Scroll->Position(), 72);

    Choose(page->ComboNice, 0);
    EXPECT_TRUE(page->Affectation->Enabled());
    EXPECT_TRUE(page->Enr_Nice->Visible());
    EXPECT_EQ(Text(page->Enr_Nice), "Télécommande ZEKO non enregistrée");
    // On a fresh ZEKO 1, each button starts on the scenario of its own number, item b + 1. Item 0
    // stands for no scenario and item n for scenario n.
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(page->ComboScenario[std::size_t(b)]->ItemIndex(), b + 1);
    EXPECT_EQ(page->ComboScenario[0]->Items()->Strings(1), "Scenario 1 : ");
    EXPECT_EQ(page->num_aux_nice->Caption(), "aucune");
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(RemotesPage, RegisteredStatesShowInGreen)
{
    // The learnt and used bits are written before opening, so the page must read them as it opens
    // and show the registered texts in green.
    core::MakerRemoteByte().Set(core::maker::Learnt, 1);
    core::ZekoRemoteRecord(12).Set(core::zeko::Learnt, 1);
    core::PendantRecord(79).Set(core::pendant::Learnt, 1);
    core::PendantRecord(79).Set(core::pendant::Used, 1);
    core::ConfigurationImage[core::kZekoConfirmOutput] = 17;
    OpenPage();
    EXPECT_EQ(Text(page->Enr_Orvane), "Télécommande ORVANE enregistrée");
    EXPECT_EQ(page->Enr_Orvane->Font()->Color(), TColor(0x00B000));
    Choose(page->ComboNice, 11);
    EXPECT_EQ(Text(page->Enr_Nice), "Télécommande ZEKO enregistrée");
    EXPECT_EQ(page->num_aux_nice->Caption(), "17");
    Choose(page->ComboDet, 79);
    EXPECT_EQ(Text(page->Enr_Det), "Pendentif détresse enregistré");
    EXPECT_EQ(page->Enr_Det->Font()->Color(), TColor(0x00B000));
    EXPECT_TRUE(page->detr_util->Checked());
}

class RemotesEdits : public RemotesPage {
protected:
    using Edit = testkit::PageEdit<TForm_Inst_Cont_Det, RemotesPage>;
    void Check(const std::vector<Edit>& edits)
    {
        RunEdits(*this, kRemotesPage, edits, core::ImageOwner::InstallProbes);
    }
};

TEST_F(RemotesEdits, RemotesPendantsAndScenarioLimits)
{
    using P = TForm_Inst_Cont_Det*;
    using R = RemotesPage&;
    Check({
        {"maker's remote used", [](P p, R r) { r.Click(p->orvane_util); }, {{6848, 0x00, 0x10}}},
        {"ZEKO 3 used",
         [](P p, R r) {
             // The use bit of ZEKO 3 is 0x80 of the record's first byte, kZeko3.
             r.Choose(p->ComboNice, 2);
             r.Click(p->label_util);
         },
         {{kZeko3, 0x00, 0x80}}},
        {"ZEKO 3 button 2 starts scenario 48",
         [](P p, R r) {
             r.Choose(p->ComboNice, 2);
             // The scenario byte of button b is kZeko3 + 2 + b. Button 2, at index 1, therefore
             // writes the plain value 48 to kZeko3 + 3.
             r.Choose(p->ComboScenario[1], 48);
         },
         {{kZeko3 + 3, 0x00, 48}}},
        {"ZEKO 3 button 1 confirmed by the output, button 4 by the siren",
         [](P p, R r) {
             r.Choose(p->ComboNice, 2);
             // In a button's byte, Canal_S sets 0x80 and Canal_C sets 0x40: button 1 uses kZeko3 +
             // 2 and button 4 uses kZeko3 + 5.
             r.Click(p->Canal_S[0]);
             r.Click(p->Canal_C[3]);
         },
         {{kZeko3 + 2, 0x00, 0x80}, {kZeko3 + 5, 0x00, 0x40}}},
        {"ZEKO 1 button 3 back to none keeps its confirmation bits",
         [](P p, R r) {
             // ZEKO 1 button 3 starts at scenario 3 in byte 6291 + 4. Ticking the siren
             // confirmation and then choosing item 0 clears only the scenario bits, which leaves
             // 0x40.
             r.Choose(p->ComboNice, 0);
             r.Click(p->Canal_C[2]);
             r.Choose(p->ComboScenario[2], 0);
         },
         {{6291 + 4, 3, 0x40}}},
        {"confirmation output 5",
         [](P p, R r) {
             r.Choose(p->ComboNice, 0);
             // The confirmation output lies outside the six-byte records, at 6399, and is written
             // as the scroll position.
             r.ScrollTo(p->Reglage_aux_nice, 5);
         },
         {{6399, 0, 5}}},
        {"the first pendant, numbered 2, is record 0",
         [](P p, R r) {
             // Pendant records are two bytes each from 6400: index 0 is 6400 and index 79 is 6400
             // + 79 × 2 = 6558. The use bit is 0x80 of the first byte.
             r.Choose(p->ComboDet, 0);
             r.Click(p->detr_util);
         },
         {{6400, 0x00, 0x80}}},
        {"the last pendant, numbered 81, is record 79",
         [](P p, R r) {
             r.Choose(p->ComboDet, 79);
             r.Click(p->detr_util);
         },
         {{6558, 0x00, 0x80}}},
        {"indoor telephones: scenarios 1 to 48",
         [](P p, R r) { r.ScrollTo(p->Reglage_Scenario_dtmf, 48); },
         {{2758, 0, 48}}},
        {"chime scenario 7", [](P p, R r) { r.ScrollTo(p->Reglage_Carillon_Scenario, 7); }, {{33, 0, 7}}},
    });
}

TEST_F(RemotesPage, ValueTexts)
{
    // Scenario names are 13-byte fields from 9205, with scenario n at 9205 + 13 × (n - 1). The
    // five copied bytes include the terminator.
    std::memcpy(core::ConfigurationImage + 9205 + 13 * 6, "Nuit", 5);
    OpenPage();
    ScrollTo(page->Reglage_Scenario_dtmf, 12);
    EXPECT_EQ(AnsiToUtf8(page->Scenario_limit->Caption()), "de 1 à 12");
    ScrollTo(page->Reglage_Carillon_Scenario, 7);
    EXPECT_EQ(page->Carillon_Scenar->Caption(), "7");
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario lors d'un carillon -> Scénario N°7 [Nuit]");
    // Position 0 means no chime scenario, and the info line shows Non.
    ScrollTo(page->Reglage_Carillon_Scenario, 0);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario lors d'un carillon -> Non");
    Choose(page->ComboNice, 0);
    ScrollTo(page->Reglage_aux_nice, 0);
    EXPECT_EQ(page->num_aux_nice->Caption(), "Aucune");
    // A named scenario shows its name after the colon in every button's list.
    EXPECT_EQ(page->ComboScenario[0]->Items()->Strings(7), "Scenario 7 : Nuit");
}

TEST_F(RemotesEdits, DuressAndDistress)
{
    using P = TForm_Inst_Cont_Det*;
    using R = RemotesPage&;
    Check({
        {"duress as an alarm", [](P p, R r) { r.Click(p->Cont_al); }, {{6039, 0x00, 0x01}}},
        {"duress ON output 5, then the same in OFF: out of ON",
         [](P p, R r) {
             // Output 5 is bit 0x10 of the row's first byte, 6031 for ON and 6034 for OFF. Ticking
             // it in OFF unticks it in ON, so only 6034 changes.
             r.Click(p->duressRows[0]->Box(5));
             r.Click(p->duressRows[1]->Box(5));
         },
         {{6034, 0x00, 0x10}}},
        {"duress timed bank 25-48 keeps output 5 apart from ON's 5",
         [](P p, R r) {
             // On the upper bank, the timed row sets 0x20 in 6039 and its box 5 means output 29.
             // It therefore does not collide with ON's output 5, and both stay ticked.
             r.Click(p->duressRows[2]->UpperBankRadio());
             r.Click(p->duressRows[0]->Box(5));
             r.Click(p->duressRows[2]->Box(5));
         },
         {{6031, 0x00, 0x10}, {6037, 0x00, 0x10}, {6039, 0x00, 0x20}}},
        {"distress OFF switched to the bank of its sibling unticks the colliding box there",
         [](P p, R r) {
             // Box 24 is output 48 for OFF on the upper bank and output 24 for timed. Moving OFF
             // back to 1-24 makes the two collide, so OFF's box is unticked and a single bit, 0x80
             // at 6048, remains.
             r.Click(p->distressRows[1]->UpperBankRadio());
             r.Click(p->distressRows[1]->Box(24));
             r.Click(p->distressRows[2]->Box(24));
             r.Click(p->distressRows[1]->LowerBankRadio());
         },
         {{6048, 0x00, 0x80}}},
        {"distress bank bits: ON and OFF in 6044, timed in 6056",
         [](P p, R r) {
             // ON and OFF together give 0xC0 in 6044, above the scenario bits; the timed row's
             // bank bit is 0x80 of 6056.
             r.Click(p->distressRows[0]->UpperBankRadio());
             r.Click(p->distressRows[1]->UpperBankRadio());
             r.Click(p->distressRows[2]->UpperBankRadio());
         },
         {{6044, 0x00, 0xC0}, {6056, 0x00, 0x80}}},
        {"duress sirens, buzzer and cycle 4",
         [](P p, R r) {
             // Cont_al turns duress into an alarm, 0x01 of 6039. Both sirens and the buzzer give
             // 0xE0 of 6038, and cycle 4 fills the low bits, giving 0xE4.
             r.Click(p->Cont_al);
             r.Click(p->Cont_sir_syst_int);
             r.Click(p->Cont_sir_syst_ext);
             r.Click(p->Cont_buzzer);
             r.Choose(p->Combo_Cycle_Tel_Cont, 4);
         },
         {{6038, 0x00, 0xE4}, {6039, 0x00, 0x01}}},
        {"distress exterior siren and cycle 2",
         [](P p, R r) {
             // Distress keeps its exterior siren and cycle in the single byte 6054: 0x40 plus
             // cycle 2 is 0x42.
             r.Click(p->Det_sir_syst_ext);
             r.Choose(p->Combo_Cycle_Tel_Det, 2);
         },
         {{6054, 0x00, 0x42}}},
        {"distress scenario 48", [](P p, R r) { r.ScrollTo(p->Reglage_Scenario, 48); }, {{6044, 0x00, 48}}},
        {"strikes 1 and 8",
         [](P p, R r) {
             // Strike n is bit n - 1 of 6055, so strikes 1 and 8 give 0x01 | 0x80 = 0x81.
             r.Click(p->det_gache[0]);
             r.Click(p->det_gache[7]);
         },
         {{6055, 0x00, 0x81}}},
        {"radars 1, 9 and 32",
         [](P p, R r) {
             r.Click(p->Det_radar[0]);
             r.Click(p->Det_radar[8]);
             r.Click(p->Det_radar[31]);
         },
         {{6057, 0x00, 0x80}, {6059, 0x00, 0x01}, {6060, 0x00, 0x01}}},
        {"delay at its least", [](P p, R r) { r.ScrollTo(p->Reglage_delai_radar_Scroll, 1); }, {{6061, 72, 1}}},
        {"delay at its most", [](P p, R r) { r.ScrollTo(p->Reglage_delai_radar_Scroll, 255); }, {{6061, 72, 255}}},
    });
}

TEST_F(RemotesPage, ResponsesKeepTheirOtherBitsAndTheHiddenGroupsKeepTheirs)
{
    // Set before opening so the page loads them: cycle 3 comes from 0xD3's low bits, and scenario
    // 12 is 0xCC - 0xC0.
    core::ConfigurationImage[6038] = 0xD3; // sirens, end report, cycle 3
    core::ConfigurationImage[6044] = 0xCC; // both banks, scenario 12
    OpenPage();
    EXPECT_EQ(page->Combo_Cycle_Tel_Cont->ItemIndex(), 3);
    EXPECT_EQ(page->Reglage_Scenario->Position(), 12);
    EXPECT_EQ(page->Edit_Scenario->Text(), "12");
    EXPECT_TRUE(page->distressRows[0]->UpperBankRadio()->Checked());
    // Going back to automation hides the groups but keeps their bits, so switching to alarm again
    // shows the interior siren still ticked.
    Click(page->Cont_al);
    EXPECT_TRUE(page->Cont_param_sir->Visible());
    Choose(page->Combo_Cycle_Tel_Cont, 0);
    Click(page->Cont_autom);
    EXPECT_FALSE(page->Cont_param_tel->Visible());
    Click(page->Cont_al);
    EXPECT_TRUE(page->Cont_sir_syst_int->Checked());
    ScrollTo(page->Reglage_Scenario, 0);
    // Only the cycle bits of 6038 and the scenario bits of 6044 clear. 6039 ends at 0x01 because
    // the last Cont_al click left duress an alarm.
    EXPECT_EQ(Diff(), (ImageDiff{{6038, 0xD3, 0xD0}, {6039, 0x00, 0x01}, {6044, 0xCC, 0xC0}}));
    EXPECT_EQ(page->Edit_Scenario->Text(), "Non");
}

TEST_F(RemotesPage, DelayTexts)
{
    OpenPage();
    // Each step is five minutes, so 255 steps is 1275 minutes, shown as 21H15.
    for (auto [units, text] : {std::pair{1, "0H05"}, {72, "6H00"}, {255, "21H15"}}) {
        ScrollTo(page->Reglage_delai_radar_Scroll, units);
        EXPECT_EQ(page->Edit_Valeur_delai_radar->Text(), text);
    }
    EXPECT_EQ(page->Reglage_delai_radar_Scroll->Min(), 1);
}

TEST_F(RemotesPage, HoverTextsAndHighlights)
{
    // Name tables use 13-byte entries from 6865: loops at +0, outputs at +832 and groups at +1560,
    // with entry n at 13 × (n - 1).
    std::memcpy(core::ConfigurationImage + 6865 + 13 * 2, "Porte", 6);        // loop 3
    std::memcpy(core::ConfigurationImage + 6865 + 1560 + 13 * 1, "Etage", 6); // group 2
    std::memcpy(core::ConfigurationImage + 6865 + 832 + 13 * 28, "Volet", 6); // output 29
    // With the distress timed row on the upper bank, its box 5 is output 24 + 5 = 29.
    core::ConfigurationImage[6056] = 0x80;                                    // distress timed bank 25-48
    OpenPage();
    MoveTo(page->Det_radar[2]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), " Fonction détresse sur radar 3 [Porte]");
    MoveTo(page->det_gache[1]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), " Actionne la gâche du groupe 2 [Etage]");
    MoveTo(page->distressRows[2]->Box(5));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Alarme Détresse -> Universelle Temporisées N° 29 [Volet]");
    MoveTo(page->duressRows[0]->Box(5));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Alarme Contrainte -> Universelle ON N° 5 []");
    // A panel shows no info text but lowers its inner bevel while under the mouse; moving onto the
    // page itself clears the bevel again.
    MoveTo(page->Detresse);
    EXPECT_EQ(InfoLine(), "");
    EXPECT_EQ(page->Detresse->BevelInner(), bvLowered);
    EXPECT_EQ(page->Telec->BevelInner(), bvNone);
    MoveTo(page, 2, 2);
    EXPECT_EQ(page->Detresse->BevelInner(), bvNone);
}

TEST_F(RemotesPage, LearningIsRefusedWhileNotEngaged)
{
    OpenPage();
    Choose(page->ComboNice, 4);
    Choose(page->ComboDet, 6);
    for (const auto* button : {page->bouton_enr_orvane, page->bouton_enr_nice, page->bouton_enr_det}) {
        // An answer is given before each click, and one box is expected per button, three in all.
        boxes.Answer(IDOK);
        Click(button);
    }
    ASSERT_EQ(boxes.Asked().size(), 3u);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Enregistrement impossible : vous n'êtes pas connecté à votre système !");
    EXPECT_EQ(boxes.Last().Caption, "Veltrix");
    for (const TLabel* l : {page->Enr_Orvane, page->Enr_Nice, page->Enr_Det})
        EXPECT_EQ(Text(l), "Enregistrement impossible : vous n'êtes pas connecté!");
    EXPECT_EQ(page->Enr_Orvane->Font()->Color(), clRed);
    // The refusal writes neither the learning request, nor the enrolment counter, nor the image.
    EXPECT_EQ(core::Supervision.LearningRequest, 0);
    EXPECT_EQ(core::EnrolmentDone, 0);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(RemotesPage, OfTwoRequestsBeforeTheNextTickOnlyTheSecondWaits)
{
    OpenPage();
    Choose(page->ComboNice, 4);
    Choose(page->ComboDet, 6);
    // The phase is restored after the second click so that later tests see the value they had.
    const std::uint8_t phase = core::LinkRecord.Phase;
    core::LinkRecord.Phase = core::PhaseEngaged; // no scheduler runs here to send them
    Click(page->bouton_enr_nice);
    // The ZEKO request is 0x63 with combo index 4 as its argument. The pendant click then replaces
    // it with 0x64 and index 6.
    EXPECT_EQ(core::Supervision.LearningRequest, 0x63);
    EXPECT_EQ(core::Supervision.RequestArgument, 4);
    Click(page->bouton_enr_det);
    core::LinkRecord.Phase = phase;
    EXPECT_EQ(core::Supervision.LearningRequest, 0x64);
    EXPECT_EQ(core::Supervision.RequestArgument, 6);
    EXPECT_EQ(core::EnrolmentDone, 1);
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(Diff(), ImageDiff{});
    // These globals lie outside the image, so Diff cannot see them. They go back to 0, the value
    // LearningIsRefusedWhileNotEngaged expects.
    core::Supervision.LearningRequest = 0;
    core::EnrolmentDone = 0;
}

TEST_F(RemotesPage, TheMarkLastsFromOpeningToClosing)
{
    OpenPage();
    // The page sets the MarkRemotes bit of LearningForms on opening, and its close, once messages
    // are pumped, clears it.
    EXPECT_TRUE(core::Supervision.LearningForms & core::MarkRemotes);
    page->Close();
    Application->ProcessMessages();
    EXPECT_FALSE(core::Supervision.LearningForms & core::MarkRemotes);
}

TEST_F(RemotesPage, OpensOnlyWhenTheRightsShowItsTab)
{
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // When the right is refused, the tab control stays on 13, the third argument, and the form
        // returned is not the remotes page.
        TForm* shown = ChooseInstallationUnderRights(kRemotesPage, allowed, 13);
        EXPECT_EQ(dynamic_cast<TForm_Inst_Cont_Det*>(shown) != nullptr, allowed);
        EXPECT_EQ(main->PageControl2->ActivePageIndex(), allowed ? kRemotesPage : 13);
    }
}

} // namespace
