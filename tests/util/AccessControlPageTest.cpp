// The access-control page acted on as a user does, against the whole
// image: the user half with its codes, badges, groups and alarm validity,
// and the validity programs panel with its week band and sentence.
#include "SlotPickers.h"
#include "core/install/NameRecord.h"
#include "core/link/LinkRecord.h"
#include "core/supervision/SupervisionRecord.h"
#include "core/user/SlotCharts.h"
#include "core/user/SlotProgram.h"
#include "core/user/UserRecord.h"
#include "shell/ModalSteps.h"
#include "testkit/VirtualClock.h"
#include "testkit/forms/PageRig.h"
#include "util/InfoDialogs.h"
#include "util/Util_Ctrl_Acces.h"

#include <cstring>
#include <functional>

using testkit::ImageDiff;
using util::TForm_Util_Ctrl_Acces;
using namespace platform;

namespace {

// Page number passed with the Utilisation tab set to Open and RunEdits.
constexpr int kPage = 4;

// The using-declarations make the rig's Choose, Click, Leave and Type callable through an
// AccessControlPage reference, as the edit lambdas below do.
class AccessControlPage : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::Leave;
    using PageRig::Type;

    // Opens the page under the Utilisation tab set and keeps it in page for the test body; a null
    // result is reported as a failure and returned as it is.
    TForm_Util_Ctrl_Acces* OpenPage()
    {
        page = Open<TForm_Util_Ctrl_Acces>(shell::TabSet::Utilisation, kPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Five characters typed into a masked field from its start.
    void TypeInto(TMaskEdit* edit, const char* text)
    {
        // The click focuses the field and Home puts the caret first, so the five typed characters
        // replace the shown digits from the start.
        Click(edit);
        Key(VK_HOME);
        Type(text);
    }

    TForm_Util_Ctrl_Acces* page = nullptr;
};

using Edit = testkit::PageEdit<TForm_Util_Ctrl_Acces, AccessControlPage>;

// Each entry names an edit, the steps that make it and the image bytes it is expected to touch,
// each as an offset with two byte values.
TEST_F(AccessControlPage, EachUserEditWritesItsBitsOnly)
{
    // user(u) makes a step that chooses user u, whose index in Select_Util is u-1; user(49)
    // chooses index 48.
    const auto user = [](int u) {
        return [u](TForm_Util_Ctrl_Acces* f, AccessControlPage& r) { r.Choose(f->Select_Util, u - 1); };
    };
    const auto u49 = user(49);
    // Inside each step the comma operator runs the user choice before the control action.
    const std::vector<Edit> edits = {
        {"badge valid", [&](auto* f, auto& r) { u49(f, r), r.Click(f->Valid_badge); }, {{1024, 0x48, 0x49}}},
        {"strike 1 only", [&](auto* f, auto& r) { u49(f, r), r.Click(f->Uniquement_g1); }, {{1024, 0x48, 0x4C}}},
        {"no longer super user", [&](auto* f, auto& r) { u49(f, r), r.Click(f->Root); }, {{1024, 0x48, 0x40}}},
        {"secondary readers",
         [&](auto* f, auto& r) { u49(f, r), r.Click(f->Action_lecteur_sec); },
         {{1024, 0x48, 0x58}}},
        {"individual groups", [&](auto* f, auto& r) { u49(f, r), r.Click(f->indiv_gr); }, {{1024, 0x48, 0x68}}},
        {"toggle without strike",
         [&](auto* f, auto& r) { u49(f, r), r.Click(f->badgeActions[3]); },
         {{1024, 0x48, 0xC8}}},
        {"scenario only", [&](auto* f, auto& r) { u49(f, r), r.Click(f->badgeActions[0]); }, {{1024, 0x48, 0x08}}},
        {"group 8 out", [&](auto* f, auto& r) { u49(f, r), r.Click(f->groups[7]); }, {{1025, 0xFF, 0x7F}}},
        {"confirmation 2", [&](auto* f, auto& r) { u49(f, r), r.Click(f->confirms[1]); }, {{1026, 0x00, 0x02}}},
        {"scenario 5", [&](auto* f, auto& r) { u49(f, r), r.Choose(f->badge_scenario, 5); }, {{1027, 0x00, 0x05}}},
        {"code 12345",
         [&](auto* f, auto& r) { u49(f, r), r.TypeInto(f->Code_acces, "12345"), r.Leave(); },
         {{720, 0x00, 0x01}, {721, 0x00, 0x23}, {722, 0x00, 0x45}}},
        {"badge 70000",
         [&](auto* f, auto& r) {
             // The badge is pasted rather than typed, so 70000 arrives whole; it is stored as
             // 0xFF, 0xFF at 6846 and 6847, the 65535 the field keeps.
             user(48)(f, r);
             f->ID_utilisateur->SetText("70000"); // pasted
         },
         {{1724, 0x48, 0x4B}, {6846, 0x00, 0xFF}, {6847, 0x00, 0xFF}}},
        {"alarm validity of user 41",
         [&](auto* f, auto& r) {
             // User 41, index 40: one alarm box and one alarm group box, expected at 1728 and
             // 1729.
             user(41)(f, r);
             r.Click(f->alarms[5]);
             r.Click(f->alarmGroups[2]);
         },
         {{1728, 0x00, 0x20}, {1729, 0x00, 0x04}}},
        {"user 48 named",
         [&](auto* f, auto& r) {
             // The name typed into Edit_nom is confirmed with Valid_nom_bouton; its four letters
             // are expected one per byte from 9192.
             user(48)(f, r);
             r.Click(f->Edit_nom);
             r.Type("Paul");
             r.Click(f->Valid_nom_bouton);
         },
         {{9192, 0, 'P'}, {9193, 0, 'a'}, {9194, 0, 'u'}, {9195, 0, 'l'}}},
    };
    RunEdits<TForm_Util_Ctrl_Acces, AccessControlPage>(*this, shell::TabSet::Utilisation, kPage, edits,
                                                       core::ImageOwner::UserProgramming);
}

TEST_F(AccessControlPage, TheFactoryImageShownWritesNothing)
{
    OpenPage();
    EXPECT_FALSE(page->Badges->Enabled());
    // Visits every user, every program and every third charted user, then shows the code in clear:
    // showing values must write none of them back.
    for (int i = 0; i < 96; ++i)
        Choose(page->Select_Util, i);
    for (int i = 0; i < 16; ++i)
        Choose(page->Select_Pas, i);
    for (int i = 0; i < 96; i += 3)
        Choose(page->Aff_Util, i);
    Click(page->Code_en_clair);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(AccessControlPage, ATypedBadgeShowsAsValidAndEnrolled)
{
    OpenPage();
    Choose(page->Select_Util, 47);
    // User 48, index 47, starts with badge 00000 and the red unenrolled message.
    EXPECT_EQ(AnsiToUtf8(page->Texte_enr->Caption()), "(Attention! Badge non enregistré)");
    EXPECT_EQ(page->Texte_enr->Font()->Color(), clRed);
    EXPECT_EQ(page->ID_utilisateur->Text(), "00000");
    // SetText stands for a paste: 70000 does not fit and is shown as 65535, which also ticks the
    // valid box and turns the message green.
    page->ID_utilisateur->SetText("70000"); // pasted
    EXPECT_EQ(page->ID_utilisateur->Text(), "65535");
    EXPECT_TRUE(page->Valid_badge->Checked());
    EXPECT_EQ(AnsiToUtf8(page->Texte_enr->Caption()), "(Badge enregistré)");
    EXPECT_EQ(page->Texte_enr->Font()->Color(), TColor(0x00B000));
    // Choosing another user and coming back reloads the field from the image, so 65535 must have
    // been stored.
    Choose(page->Select_Util, 0);
    Choose(page->Select_Util, 47);
    EXPECT_EQ(page->ID_utilisateur->Text(), "65535");
}

// Key by key, the first digit typed over "00000" already makes 70000: the
// number is judged once the entry is complete (Enter or leaving the
// field), never at each key.
TEST_F(AccessControlPage, ABadgeTypedKeyByKeyIsJudgedWhole)
{
    // Each case gives the typed text, whether Enter ends it, the text then shown and the two bytes
    // expected at 6846 and 6847, high first: 60000 = 0xEA60 and 12345 = 0x3039.
    const struct {
        const char* typed;
        bool enter; // else the focus leaves
        const char* shown;
        std::uint8_t high, low;
    } cases[] = {
        {"70000", true, "65535", 0xFF, 0xFF}, {"99999", false, "65535", 0xFF, 0xFF},
        {"65536", true, "65535", 0xFF, 0xFF}, {"60000", false, "60000", 0xEA, 0x60},
        {"12345", true, "12345", 0x30, 0x39}, {"00007", false, "00007", 0x00, 0x07},
    };
    OpenPage();
    for (const auto& c : cases) {
        // Choosing user 1 and then user 48 reloads the field from the image before each case.
        Choose(page->Select_Util, 0);
        Choose(page->Select_Util, 47);
        TypeInto(page->ID_utilisateur, c.typed);
        if (c.enter)
            Key(VK_RETURN, "\r");
        else
            Leave();
        EXPECT_EQ(page->ID_utilisateur->Text(), c.shown) << c.typed;
        // Byte 6845 stays 0 even when more than 65535 was typed.
        EXPECT_EQ(core::ConfigurationImage[6845], 0x00) << c.typed;
        EXPECT_EQ(core::ConfigurationImage[6846], c.high) << c.typed;
        EXPECT_EQ(core::ConfigurationImage[6847], c.low) << c.typed;
        // Both low bits of user 48's byte at 1724 must be set after each entry; clearing them
        // makes every case start from the same flags.
        EXPECT_EQ(core::ConfigurationImage[1724] & 0x03, 0x03) << c.typed;
        core::ConfigurationImage[1724] &= 0xFC;
    }
}

// Leaving the badge field for its valid box stores the badge, which ticks
// the box: the user's click acts on the box he saw when he clicked, while
// Tab shows him the ticked box before his Space.
TEST_F(AccessControlPage, TheValidBoxClickedRightAfterTypingHasTheLastWord)
{
    const struct {
        const char* name;
        bool validBefore;
        bool space; // Tab, then Space; else a click on the box
        bool validAfter;
    } cases[] = {
        {"not valid, clicked", false, false, true},
        {"valid, clicked", true, false, false},
        {"not valid, Tab and Space", false, true, false},
    };
    constexpr int kUser = 9;
    // User flags sit 4 bytes a user from 1536: user 9 gives 1536 + 4 * 8 = 1568.
    constexpr std::size_t kFlags = 1536 + 4 * (kUser - 1);
    OpenPage();
    for (const auto& c : cases) {
        // 0x4B shows the valid box ticked and 0x48 unticked, as the ASSERT below checks.
        core::ConfigurationImage[kFlags] = c.validBefore ? 0x4B : 0x48;
        // Badge set to 0, so storing 40404 is a change in every case.
        core::WriteBadgeId(kUser, 0);
        Choose(page->Select_Util, 0);
        Choose(page->Select_Util, kUser - 1);
        ASSERT_EQ(page->Valid_badge->Checked(), c.validBefore) << c.name;
        // A click acts on the box as it was before the badge was stored, so an unticked box ends
        // ticked and a ticked one unticked; with Tab the stored badge ticks it first, and Space
        // then unticks it.
        TypeInto(page->ID_utilisateur, "40404");
        if (c.space) {
            Leave();
            ASSERT_TRUE(page->Valid_badge->Focused()) << c.name;
            Key(VK_SPACE, " ");
        } else {
            Click(page->Valid_badge);
        }
        EXPECT_EQ(page->Valid_badge->Checked(), c.validAfter) << c.name;
        // The unticked box ends as 0x4A rather than the starting 0x48.
        EXPECT_EQ(core::ConfigurationImage[kFlags], c.validAfter ? 0x4B : 0x4A) << c.name;
        EXPECT_EQ(core::BadgeId(kUser), 40404u) << c.name;
    }
}

TEST_F(AccessControlPage, AGroupTakenOutLeavesItsConfirmationAndAlarm)
{
    // Seeds user 45 (index 44) with group 3 in its confirmation byte (0x04) and alarm byte (0x05),
    // user 10 with 0x06 and user 44's alarm byte with 0x04.
    const core::RecordView u45 = core::UserRecord(45);
    u45.Bytes()[2] = 0x04;
    core::UserAlarmValidity(45)->Bytes()[1] = 0x05;
    core::UserRecord(10).Bytes()[2] = 0x06;
    core::UserAlarmValidity(44)->Bytes()[1] = 0x04;
    OpenPage();
    Choose(page->Select_Util, 44);
    EXPECT_TRUE(page->alarmGroups[2]->Checked());
    // Taking group 3 out clears and disables its confirmation and alarm boxes; three bytes change,
    // the alarm byte going from 0x05 to 0x01, only 0x04 cleared.
    Click(page->groups[2]);
    EXPECT_FALSE(page->confirms[2]->Checked());
    EXPECT_FALSE(page->confirms[2]->Enabled());
    EXPECT_FALSE(page->alarmGroups[2]->Checked());
    EXPECT_FALSE(page->alarmGroups[2]->Enabled());
    EXPECT_EQ(
        Diff(),
        (ImageDiff{{1536 + 4 * 44 + 1, 0xFF, 0xFB}, {1536 + 4 * 44 + 2, 0x04, 0x00}, {1728 + 2 * 4 + 1, 0x05, 0x01}}));

    // New reference, so the next Diff shows only what follows.
    snapshot.Take();
    Choose(page->Select_Util, 43); // user 44's alarm boxes shown, then user 10
    Choose(page->Select_Util, 9);
    // Asser_al is disabled for user 10, so taking group 3 out changes no alarm byte: only the
    // group byte and the confirmation byte, 0x06 to 0x02.
    EXPECT_FALSE(page->Asser_al->Enabled());
    Click(page->groups[2]);
    EXPECT_EQ(Diff(), (ImageDiff{{1536 + 4 * 9 + 1, 0xFF, 0xFB}, {1536 + 4 * 9 + 2, 0x06, 0x02}}));
}

TEST_F(AccessControlPage, CodesShowMaskedOrInClear)
{
    // User 60's code bytes 01 23 45 show as the code 12345, two digits a byte, as the checks below
    // confirm.
    std::memcpy(core::ConfigurationImage + core::UserCodeOffset(60), "\x01\x23\x45", 3);
    OpenPage();
    Choose(page->Select_Util, 59);
    // Masked with '#' until Code_en_clair is clicked; showing it in clear writes nothing.
    EXPECT_EQ(page->Code_acces->PasswordChar(), '#');
    EXPECT_EQ(page->Code_acces->Text(), "12345");
    Click(page->Code_en_clair);
    EXPECT_EQ(page->Code_acces->PasswordChar(), '\0');
    EXPECT_EQ(page->Code_acces->Text(), "12345");
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(AccessControlPage, EnrolmentRefusedWithoutTheSupervision)
{
    OpenPage();
    // The access-control mark is set while the page is open and is checked again after it closes.
    EXPECT_TRUE(core::Supervision.LearningForms & core::MarkAccessControl);
    Choose(page->Select_Util, 4);
    // In the acquisition phase enrolment is refused: one message box, answered with the queued
    // IDOK, the same text in Texte_enr and no learning request.
    core::LinkRecord.Phase = core::PhaseAcquisition;
    boxes.Answer(IDOK);
    Click(page->Enr_badge);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Asked()[0].Text),
              "Enregistrement impossible : vous n'êtes pas connecté à votre système !");
    EXPECT_EQ(boxes.Asked()[0].Caption, "Veltrix");
    EXPECT_EQ(AnsiToUtf8(page->Texte_enr->Caption()),
              "Enregistrement impossible : vous n'êtes pas connecté à votre système !");
    EXPECT_EQ(core::Supervision.LearningRequest, 0);
    EXPECT_EQ(Diff(), ImageDiff{});
    core::LinkRecord.Phase = core::PhaseIdle;
    page->Close();
    // Messages are processed so the close has run when the mark is checked.
    Application->ProcessMessages();
    EXPECT_FALSE(core::Supervision.LearningForms & core::MarkAccessControl);
}

TEST_F(AccessControlPage, HoverTextsAndTheJumpToTheCalendar)
{
    // Names group 3, user 7 and user 56, and makes user 56 an ordinary user so that its box is
    // enabled.
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Groups, 2), "Garage");
    core::WriteNormalName(core::ConfigurationImage + core::UserNameOffset(7), "Luc");
    core::WriteNormalName(core::ConfigurationImage + core::UserNameOffset(56), "Eva");
    core::UserRecord(56).Set(core::userrecord::SuperUser, 0);
    OpenPage();
    // Starts from a far point of the page, so each move below enters its control from elsewhere.
    MoveTo(page, 1000, 560);
    MoveTo(page->num_badge);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "");
    // The hover text of num_badge follows Page5[22]: 0 gives an empty line, 7 gives "Badge 7
    // [Luc]".
    core::Supervision.StatusPages.Page5[22] = 7;
    MoveTo(page->num_badge);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Badge 7 [Luc]");
    core::Supervision.StatusPages.Page5[22] = 0;
    Choose(page->Select_Util, 6);
    MoveTo(page->groups[2]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Utilisateur 7 [Luc] agit sur le groupe 3 [Garage]");
    MoveTo(page->confirms[2]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Utilisateur 7 [Luc] en confirmation dans le groupe 3 [Garage]");
    // Program 1 with radio2 shows users 49 to 96, so box 7 is user 49 + 7 = 56.
    Choose(page->Select_Pas, 0);
    Click(page->radio2);
    MoveTo(page->users->boxes[7]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Utilisateur 56 [Eva]");
    // Hovering a panel lowers its inner bevel; moving to another panel puts the first back to
    // bvNone.
    MoveTo(page->ProgInv, 2, 2);
    EXPECT_EQ(page->ProgInv->BevelInner(), bvLowered);
    MoveTo(page->Panel_Gen, 2, 2);
    EXPECT_EQ(page->Panel_Gen->BevelInner(), bvLowered);
    EXPECT_EQ(page->ProgInv->BevelInner(), bvNone);

    // With tab 5 hidden the calendar jump leaves this page active; with it shown the jump closes
    // the page and clears its global pointer.
    main->PageControl1->Pages(5)->SetTabVisible(false);
    Click(page->Rac_Calend);
    EXPECT_EQ(main->ActiveMDIChild(), page);
    main->PageControl1->Pages(5)->SetTabVisible(true);
    Click(page->Rac_Calend);
    EXPECT_EQ(util::Form_Util_Ctrl_Acces, nullptr);
}

TEST_F(AccessControlPage, TheInformationDialogs)
{
    testkit::VirtualClock clock;
    OpenPage();
    Choose(page->Select_Util, 0);
    struct Case {
        TButton* button;
        std::function<TForm*()> dialog;
        const char* caption;
    };
    const Case cases[] = {
        {page->Bouton_info_clavier, [] { return util::Form_Info_clavier; }, "Informations sur les claviers déportés"},
        {page->Bouton_info_le, [] { return util::Form_info_lecteur; }, "Informations sur les lecteurs de badge"},
    };
    for (const Case& c : cases) {
        // The step checks the dialog the button opened, its owner and caption, then closes it with
        // mrOk; Pending() of 0 shows the step ran.
        shelltest::ModalSteps steps;
        steps.Add([&] {
            TForm* d = c.dialog();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->Owner(), page);
            EXPECT_EQ(AnsiToUtf8(d->Caption()), c.caption);
            d->SetModalResult(mrOk);
        });
        Click(c.button);
        EXPECT_EQ(steps.Pending(), 0u);
    }
    // Closing the page must also clear both dialog globals.
    page->Close();
    Application->ProcessMessages();
    EXPECT_EQ(util::Form_Info_clavier, nullptr);
    EXPECT_EQ(util::Form_info_lecteur, nullptr);
}

TEST_F(AccessControlPage, ValidityProgramEdits)
{
    // Validity programs take 11 bytes each from 1744: program 3 starts at 1744 + 2 * 11 = 1766.
    const std::size_t p3 = 1744 + 11 * 2;
    const auto program3 = [](TForm_Util_Ctrl_Acces* f, AccessControlPage& r) { r.Choose(f->Select_Pas, 2); };
    // Times are set with PickSlotTime; the in use edit needs no program choice, since each program
    // has its own box; bank 49-96 sets 0x80 in the program's second byte.
    const std::vector<Edit> edits = {
        {"Tuesday", [&](auto* f, auto& r) { program3(f, r), r.Click(f->programs->days[1]); }, {{p3, 0, 0x02}}},
        {"start 07:45",
         [&](auto* f, auto& r) { program3(f, r), PickSlotTime(f, f->programs->from, 7, 45); },
         {{p3 + 1, 0, 7}, {p3 + 2, 0, 45}}},
        {"end 19:00",
         [&](auto* f, auto& r) { program3(f, r), PickSlotTime(f, f->programs->to, 19, 0); },
         {{p3 + 3, 0, 19}}},
        {"in use", [&](auto* f, auto& r) { r.Click(f->programs->inUse[2]); }, {{p3, 0, 0x80}}},
        {"bank 49-96", [&](auto* f, auto& r) { program3(f, r), r.Click(f->radio2); }, {{p3 + 1, 0, 0x80}}},
    };
    RunEdits<TForm_Util_Ctrl_Acces, AccessControlPage>(*this, shell::TabSet::Utilisation, kPage, edits,
                                                       core::ImageOwner::UserProgramming);
}

TEST_F(AccessControlPage, ABankSwitchKeepsTheBitsAndSweepsSuperUsers)
{
    // The factory makes every user a super user: only ordinary ones take boxes.
    for (int u : {3, 12, 52})
        core::UserRecord(u).Set(core::userrecord::SuperUser, 0);
    OpenPage();
    // Box 0 is user 1, still a super user, so it is disabled; box 2 is user 3.
    EXPECT_FALSE(page->users->boxes[0]->Enabled());
    EXPECT_TRUE(page->users->boxes[2]->Enabled());
    Choose(page->Select_Pas, 0);
    Click(page->users->boxes[2]);
    Click(page->users->boxes[11]);
    // Ticking users 3 and 12 in program 1 changes bytes 1753 and 1754 (1744 + 9 and 1744 + 10).
    EXPECT_EQ(Diff(), (ImageDiff{{1744 + 9, 0x00, 0x08}, {1744 + 10, 0x00, 0x04}}));
    // radio2 shows users 49 to 96, in four rows of twelve labelled 49 à 60 to 85 à 96.
    Click(page->radio2);
    EXPECT_EQ(AnsiToUtf8(page->users->labels[0]->Caption()), "49 à 60 :");
    EXPECT_EQ(AnsiToUtf8(page->users->labels[3]->Caption()), "85 à 96 :");
    // Users 51 and 60 are super users: their boxes are swept, their bits cleared.
    EXPECT_FALSE(page->users->boxes[2]->Checked());
    EXPECT_FALSE(page->users->boxes[2]->Enabled());
    EXPECT_TRUE(page->users->boxes[3]->Enabled());
    // Boxes 2 and 11 now stand for users 51 and 60, both super users, so the bits set for users 3
    // and 12 are cleared and only 0x80 at 1745 still differs from the opening image.
    EXPECT_EQ(Diff(), (ImageDiff{{1744 + 1, 0x00, 0x80}}));
    Click(page->radio1);
    // Back on users 1 to 48, 0x80 is cleared and the cleared bits stay cleared, so the image
    // matches its opening state.
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(AccessControlPage, TheChartedUsersBandAndSentence)
{
    core::UserRecord(12).Set(core::userrecord::SuperUser, 0);
    // Converted to the page's 8-bit text before it is stored, as names are read back with
    // AnsiToUtf8.
    core::WriteNormalName(core::ConfigurationImage + core::UserNameOffset(12), Utf8ToAnsi("Zoé"));
    OpenPage();
    // Aff_Util starts on user 1, a super user with no name.
    EXPECT_EQ(AnsiToUtf8(page->Info->Caption()),
              "Utilisateur 1 :  est toujours validé car il est défini en tant que SUPER-UTILISATEUR");
    Choose(page->Aff_Util, 11);
    EXPECT_EQ(AnsiToUtf8(page->Info->Caption()), "Utilisateur 12 : Zoé n'est validé par aucun programme.");
    // Programs 3 and 7 each get user 12 ticked, day 7 (days[6]) and 22:00 to 06:00, and are put in
    // use.
    for (int p : {3, 7}) {
        Choose(page->Select_Pas, p - 1);
        Click(page->users->boxes[11]);
        Click(page->programs->days[6]);
        PickSlotTime(page, page->programs->from, 22, 0);
        PickSlotTime(page, page->programs->to, 6, 0);
        Click(page->programs->inUse[std::size_t(p - 1)]);
    }
    EXPECT_EQ(AnsiToUtf8(page->Info->Caption()), "Utilisateur 12 : Zoé est validé par les programmes : 3, 7.");
    // Two programs whose slot runs past midnight give four bars; the checks pin the first two to
    // 40 to 77 and 974 to 985.
    const std::vector<core::ChartBar>& bars = page->Chart->Bars();
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].left, 40);
    EXPECT_EQ(bars[0].right, 77);
    EXPECT_EQ(bars[1].left, 974);
    EXPECT_EQ(bars[1].right, 985);

    // Equal start and end: program 7 no longer names him.
    Choose(page->Select_Pas, 6);
    // Program 7's end set to its start, 22:00: the sentence then names program 3 alone.
    PickSlotTime(page, page->programs->to, 22, 0);
    EXPECT_EQ(AnsiToUtf8(page->Info->Caption()), "Utilisateur 12 : Zoé est validé par le programme : 3.");

    Choose(page->Select_Util, 11);
    // Making user 12 a super user disables and ticks its box and changes the sentence; the chart
    // still ends at 985.
    Click(page->Root);
    EXPECT_FALSE(page->users->boxes[11]->Enabled());
    EXPECT_TRUE(page->users->boxes[11]->Checked());
    EXPECT_EQ(AnsiToUtf8(page->Info->Caption()),
              "Utilisateur 12 : Zoé est toujours validé car il est défini en tant que SUPER-UTILISATEUR");
    EXPECT_EQ(page->Chart->Bars().back().right, 985);
}

TEST_F(AccessControlPage, AllProgramsAndOneTakenOut)
{
    OpenPage();
    // all puts all 16 programs in use; unticking program 10 clears all and that program only.
    Click(page->programs->all);
    for (int p = 1; p <= 16; ++p)
        EXPECT_TRUE(core::UserValidityProgram(p).Test(core::slot::InUse)) << p;
    Click(page->programs->inUse[9]);
    EXPECT_FALSE(page->programs->all->Checked());
    for (int p = 1; p <= 16; ++p)
        EXPECT_EQ(core::UserValidityProgram(p).Test(core::slot::InUse), p != 10) << p;
}

TEST_F(AccessControlPage, OddBytesShowWithoutFailingAndStay)
{
    // Fills every program, user record, code and badge with 0xFF and every name with 'x'; browsing
    // these must neither fail nor write anything.
    for (int p = 1; p <= 16; ++p)
        std::memset(core::UserValidityProgram(p).Bytes(), 0xFF, 11);
    for (int u = 1; u <= 96; ++u) {
        std::memset(core::UserRecord(u).Bytes(), 0xFF, 4);
        std::memset(core::ConfigurationImage + core::UserCodeOffset(u), 0xFF, 3);
        std::memset(core::ConfigurationImage + core::BadgeIdOffset(u), 0xFF, 3);
        std::memset(core::ConfigurationImage + core::UserNameOffset(u), 'x', 13);
    }
    OpenPage();
    for (int i = 0; i < 96; i += 7)
        Choose(page->Select_Util, i);
    Choose(page->Select_Util, 95);
    for (int i = 0; i < 16; ++i)
        Choose(page->Select_Pas, i);
    for (int i = 0; i < 96; i += 5)
        Choose(page->Aff_Util, i);
    EXPECT_EQ(Diff(), ImageDiff{});
}

} // namespace
