// What a user does across the access-control and calendar pages, engaged
// with the test controller: a super user from the factory made ordinary,
// named, coded and enrolled, his badge presented, a validity program and a
// calendar command for him, then made super user again. And programs
// edited, saved, opened again and transmitted with their reserved bits
// cleared.
#include "SlotPickers.h"
#include "core/link/LinkRig.h"
#include "core/session/ShellState.h"
#include "core/user/CalendarCommand.h"
#include "core/user/SlotProgram.h"
#include "core/user/UserRecord.h"
#include "testkit/forms/EngagedSupervision.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Calend.h"
#include "util/Util_Ctrl_Acces.h"
#include "util/Util_Prog_Aux.h"
#include "util/Util_Prog_Surv.h"

#include <array>
#include <cstring>

using namespace platform;

namespace {

class AccessStories : public testkit::PageRig {
protected:
    // Returns the active MDI child as an F, or null when there is no active child or it is of
    // another type, so each page reached by a jump can be checked with ASSERT_NE.
    template <class F>
    F* Showing() const
    {
        return dynamic_cast<F*>(main->ActiveMDIChild());
    }
};

// One story over both pages. The same user record is read before and after the jumps, so each
// page's writes must land in the image they share.
TEST_F(AccessStories, UserFiftyTwoFromSuperUserToChristmasEveAndBack)
{
    // Keeps the engaged link up for the whole story. Its rig pumps the test controller in every
    // RunUntil below.
    testkit::EngagedSupervision live(main);
    auto* access = Open<util::TForm_Util_Ctrl_Acces>(shell::TabSet::Utilisation, 4);
    ASSERT_NE(access, nullptr);
    // The list is zero-based: item 51 is user 52, as the "52 : Marc" caption checked below shows.
    Choose(access->Select_Util, 51);
    // He starts as a super user, so this first click on Root makes him ordinary. The same click at
    // the end makes him a super user again.
    EXPECT_TRUE(access->Root->Checked());
    Click(access->Root);
    Click(access->Edit_nom);
    Type("Marc");
    Key(VK_RETURN, "\r");
    EXPECT_EQ(AnsiToUtf8(access->Select_Util->Items()->Strings(51)), "52 : Marc");
    Click(access->Code_acces);
    Key(VK_HOME);
    Type("24680");
    Click(access->Enr_badge);
    // The enrolment answer comes back from the test controller, not from the click. RunUntil keeps
    // the rig running until the caption changes, and gives up after 5000.
    ASSERT_TRUE(
        live.rig.RunUntil([&] { return AnsiToUtf8(access->Texte_enr->Caption()) == "(Badge enregistré.)"; }, 5000));
    const core::RecordView marc = core::UserRecord(52);
    // The whole first byte is compared, so any stray bit left by the name, code or badge steps
    // fails here.
    EXPECT_EQ(marc.Bytes()[0], 0x43);
    EXPECT_EQ(std::vector<std::uint8_t>(core::ConfigurationImage + 720 + 9, core::ConfigurationImage + 720 + 12),
              (std::vector<std::uint8_t>{0x02, 0x46, 0x80}));

    // His badge presented at a reader.
    supervision::Form_Exploitation->Engine->Sinks.display = supervision::Form_Exploitation;
    // Mode 8 is set only while the badge is shown and is put back to 0 after it, so the remaining
    // steps run as before.
    core::DisplayMode = 8;
    // Byte 22 of the controller's status page 4 holds the badge presented. BadgeLearningTest shows
    // it arriving as StatusPages.Page5[22], which the page shows in num_badge.
    live.rig.peer.pages[4][22] = 52;
    ASSERT_TRUE(live.rig.RunUntil([&] { return AnsiToUtf8(access->num_badge->Caption()) == "52"; }, 5000));
    core::DisplayMode = 0;

    // A validity program of bank 49-96, Monday to Friday 08:00-18:00.
    Choose(access->Select_Pas, 0);
    Click(access->radio2);
    // Under radio2 the boxes count from user 49, so boxes[3] is 49 + 3 = 52 and boxes[2] is 51.
    TCheckBox* box = access->users->boxes[3];
    EXPECT_TRUE(box->Enabled());
    EXPECT_FALSE(access->users->boxes[2]->Enabled()); // 51 is still a super user
    Click(box);
    for (std::size_t d = 0; d < 5; ++d)
        Click(access->programs->days[d]);
    PickSlotTime(access, access->programs->from, 8, 0);
    PickSlotTime(access, access->programs->to, 18, 0);
    // Ticks program 1 in use, which the Info line then names as "programme : 1".
    Click(access->programs->inUse[0]);
    Choose(access->Aff_Util, 51);
    EXPECT_EQ(AnsiToUtf8(access->Info->Caption()), "Utilisateur 52 : Marc est validé par le programme : 1.");
    // One bar for each of the five days ticked.
    EXPECT_EQ(access->Chart->Bars().size(), 5u);

    // Invalidated every 24 December from the calendar.
    Click(access->Rac_Calend);
    auto* calendar = Showing<util::TForm_Util_Calend>();
    ASSERT_NE(calendar, nullptr);
    Choose(calendar->Select_commande, 0);
    // The change handler is called by hand after SetDate, as the calendar tests' SetDate helper
    // also does, so the command takes the new date.
    calendar->Date_commande->SetDate(2026, 12, 24);
    calendar->Date_commandeChange(nullptr);
    // Falls back to clicking the form itself when no "analyse_annee" component exists, so Click
    // never gets a null control. Unticking the year check makes the command repeat every year.
    Click(calendar->FindComponent("analyse_annee") ? dynamic_cast<TControl*>(calendar->FindComponent("analyse_annee"))
                                                   : calendar);
    Click(calendar->radio2);
    Click(calendar->users->boxes[3]);
    Click(dynamic_cast<TControl*>(calendar->FindComponent("Invalid")));
    Click(calendar->Valid_commande);
    // Command 1 is the 13 bytes from 5798 (command 2 starts at 5798 + 13 in CalendarPageTest). Its
    // last byte 0x08 is the bit of the fourth box of the bank, here user 52.
    EXPECT_EQ(std::vector<std::uint8_t>(core::ConfigurationImage + 5798, core::ConfigurationImage + 5798 + 13),
              (std::vector<std::uint8_t>{26, 0x6C, 24, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x08}));

    // A super user again: his boxes are disabled on both pages.
    Click(calendar->Rac_Ctrl_Acces);
    // Read again from the active child rather than reusing the earlier pointer, since the jump may
    // show another form.
    access = Showing<util::TForm_Util_Ctrl_Acces>();
    ASSERT_NE(access, nullptr);
    Choose(access->Select_Util, 51);
    Click(access->Root);
    EXPECT_TRUE(marc.Test(core::userrecord::SuperUser));
    Choose(access->Select_Pas, 0);
    EXPECT_FALSE(access->users->boxes[3]->Enabled());
    Choose(access->Aff_Util, 51);
    EXPECT_EQ(AnsiToUtf8(access->Info->Caption()),
              "Utilisateur 52 : Marc est toujours validé car il est défini en tant que SUPER-UTILISATEUR");
    Click(access->Rac_Calend);
    calendar = Showing<util::TForm_Util_Calend>();
    ASSERT_NE(calendar, nullptr);
    Choose(calendar->Select_commande, 0);
    EXPECT_FALSE(calendar->users->boxes[3]->Enabled());
    // The whole story must run without a single message box.
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(AccessStories, ProgramsSavedOpenedAndTransmitted)
{
    // This bit is set before any page opens. The peer image checked at the end must not carry it.
    core::OutputProgram(1).Bytes()[1] = 0x20; // a reserved bit from an older file
    auto* outputs = Open<util::TForm_Util_Prog_Aux>(shell::TabSet::Utilisation, 2);
    ASSERT_NE(outputs, nullptr);
    Choose(outputs->Select_Pas, 0);
    Click(outputs->programs->days[2]);
    PickSlotTime(outputs, outputs->programs->from, 6, 30);
    PickSlotTime(outputs, outputs->programs->to, 7, 15);
    // Ticks output 9 for output program 1.
    Click(outputs->outputs->Box(9));
    Click(outputs->programs->inUse[0]);
    auto* arming = Open<util::TForm_Util_Prog_Surv>(shell::TabSet::Utilisation, 3);
    ASSERT_NE(arming, nullptr);
    // Index 15 is program 16. groupBoxes[2][7] is the Arm box of group 8, which writes 0x80 into
    // the program's seventh byte.
    Choose(arming->ComboBox1, 15);
    Click(arming->groupBoxes[2][7]);
    // Ticks every program in use. The loop at the end checks bit 0x80 of the first byte of all 16
    // programs.
    Click(arming->programs->all);
    std::array<std::uint8_t, core::kImageSize> built{};
    // A snapshot of the edited image. After saving, clearing and reopening, it must match byte for
    // byte.
    std::memcpy(built.data(), core::ConfigurationImage, core::kImageSize);

    const std::string file = dir.File("programs.zrk");
    boxes.ChooseFile(Utf8ToAnsi(file));
    main->FileSaveBtnClick(nullptr);
    boxes.Answer(IDYES);
    main->FileNewBtnClick(nullptr);
    boxes.ChooseFile(Utf8ToAnsi(file));
    main->FileOpenBtnClick(nullptr);
    // The new-file step clears the edits, so only the file's contents can bring the image back
    // equal.
    ASSERT_EQ(std::memcmp(core::ConfigurationImage, built.data(), core::kImageSize), 0);
    outputs = Open<util::TForm_Util_Prog_Aux>(shell::TabSet::Utilisation, 2);
    ASSERT_NE(outputs, nullptr);
    EXPECT_TRUE(outputs->programs->inUse[0]->Checked());
    EXPECT_EQ(outputs->Chart->Bars().size(), 1u);
    // The form is closed and its messages processed before the link starts, so no page is open
    // during transmission.
    outputs->Close();
    Application->ProcessMessages();

    core::EnrolmentDone = 0;
    linktest::LinkRig link(linktest::Line::Tcp);
    link.Click(core::LinkAction::Transmission);
    ASSERT_TRUE(link.RunUntilClosed());
    EXPECT_EQ(std::vector<std::uint8_t>(link.peer.image.begin() + 3403, link.peer.image.begin() + 3411),
              (std::vector<std::uint8_t>{0x84, 6, 30, 7, 15, 0, 0x01, 0x00}));
    // Program 16 starts at 2400 + 7 × 15 = 2505, so its arm byte is at 2505 + 6 = 2511. It must
    // still hold group 8.
    EXPECT_EQ(link.peer.image[2400 + 7 * 15 + 6], 0x80);
    for (int p = 1; p <= 16; ++p)
        EXPECT_EQ(link.peer.image[2400 + 7 * std::size_t(p - 1)] & 0x80, 0x80) << p;
}

} // namespace
