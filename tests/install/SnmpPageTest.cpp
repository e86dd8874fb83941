// The SNMP and Syslog page acted on as a user does: SNMP against Talvrine,
// Syslog's own switch, octets as typed, the code port, the inhibition
// timers, the facility, authentication and use, communities and code with
// their "En clair" boxes, the help dialogs, the panels, and the image kept
// as it is by everything that only looks.
#include "OnePage.h"
#include "core/install/SnmpSyslogSettings.h"
#include "install/Info_Snmp.h"
#include "install/Info_Syslog.h"
#include "install/Inst_Telec.h"
#include "shell/ModalSteps.h"
#include "testkit/VirtualClock.h"

#include <cstring>
#include <string>

using install::TForm_Inst_Telec;
using testkit::ImageDiff;
using namespace platform;

namespace {

// Index of the SNMP and Syslog tab, used both to open the page and to test the rights.
constexpr int kSnmpPage = 13;
using install_test::U;

class SnmpPage : public install_test::OnePage<TForm_Inst_Telec, kSnmpPage> {
protected:
    // SNMP and Syslog on before the page opens, so that every box is enabled.
    TForm_Inst_Telec* OpenWithSnmpAndSyslog()
    {
        // Both bits are written before opening because the page reads them to enable its boxes.
        // Without them, most controls stay disabled, as the first test checks.
        core::WriteImageBit(core::kSnmpValidated, true);
        core::WriteImageBit(core::kSyslogEnabled, true);
        return OpenPage();
    }
    // Managers 1 to 8 and octets 1 to 4 are one-based and map to box 4 × (manager - 1) + j - 1.
    // For example, manager 3 octet 1 is box 8 and manager 8 octet 4 is box 31.
    TMaskEdit* Octet(int manager, int j) const
    {
        return page->managerOctets.Edit(std::size_t(4 * (manager - 1) + j - 1));
    }
    // The two Syslog servers use the same layout: server 2 octet 1 is box 4.
    TMaskEdit* SyslogOctet(int server, int j) const
    {
        return page->syslogOctets.Edit(std::size_t(4 * (server - 1) + j - 1));
    }
};

TEST_F(SnmpPage, ANewConfigurationOpensWithSnmpOff)
{
    OpenPage();
    EXPECT_FALSE(page->Valid_SNMP->Checked());
    EXPECT_TRUE(page->valid_talvrine->Enabled());
    EXPECT_FALSE(page->valid_talvrine->Checked());
    for (TControl* c : std::initializer_list<TControl*>{
             page->read_community, page->SNMPCodeAccess, page->SNMPPortAuthentification, page->syslog_enable,
             page->Combo_Facilite, Octet(1, 1), SyslogOctet(2, 4), page->Reglage_timer[7], page->authentification[0]})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_EQ(page->SNMPPortAuthentification->Text(), "12345");
    EXPECT_EQ(page->read_community->Text(), "vxread");
    EXPECT_EQ(page->read_write_community->Text(), "vxwrite");
    EXPECT_EQ(page->read_community->PasswordChar(), '#');
    EXPECT_EQ(page->SNMPCodeAccess->Text(), "00000");
    // All eight timers start at 5 minutes, in use and without authentication.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(page->timer[std::size_t(k)]->Caption(), "0h05");
        EXPECT_EQ(page->Reglage_timer[std::size_t(k)]->Position(), 5);
        EXPECT_TRUE(page->Utilisation[std::size_t(k)]->Checked());
        EXPECT_FALSE(page->authentification[std::size_t(k)]->Checked());
    }
    EXPECT_EQ(Octet(8, 4)->Text(), "000");
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(SnmpPage, SnmpExcludesTalvrine)
{
    core::WriteImageBit(core::kTalvrineProtocol, true);
    OpenPage();
    EXPECT_TRUE(page->valid_talvrine->Checked());
    Click(page->Valid_SNMP);
    // Turning SNMP on sets 0x80 in byte 42 and clears Talvrine's 0x10 in 6040 while keeping that
    // byte's other bits: 0x17 becomes 0x07.
    EXPECT_EQ(Diff(), (ImageDiff{{42, 0, 0x80}, {6040, 0x17, 0x07}}));
    EXPECT_FALSE(page->valid_talvrine->Checked());
    EXPECT_FALSE(page->valid_talvrine->Enabled());
    EXPECT_TRUE(page->read_community->Enabled());
    EXPECT_TRUE(Octet(3, 2)->Enabled());
    EXPECT_TRUE(page->syslog_enable->Enabled());
    EXPECT_FALSE(page->Combo_Facilite->Enabled()); // Syslog's own switch is off
    Click(page->Valid_SNMP);
    // Turning SNMP off restores byte 42 only; Talvrine's box becomes enabled again but stays
    // unticked.
    EXPECT_EQ(Diff(), (ImageDiff{{6040, 0x17, 0x07}}));
    EXPECT_TRUE(page->valid_talvrine->Enabled());
    EXPECT_FALSE(page->valid_talvrine->Checked());
    // Talvrine alone: bit 4 of the shared byte, nothing else.
    core::ConfigurationImage[6040] = 0xEF;
    // A fresh snapshot makes the next diffs count from the 0xEF set above.
    snapshot.Take();
    Click(page->valid_talvrine);
    EXPECT_EQ(Diff(), (ImageDiff{{6040, 0xEF, 0xFF}}));
    Click(page->valid_talvrine);
    EXPECT_EQ(Diff(), ImageDiff{});
    EXPECT_EQ(NotOwned(core::ImageOwner::InstallPower), ImageDiff{});
}

TEST_F(SnmpPage, SyslogKeepsItsByteWhileSnmpIsOff)
{
    // 0x85 is Syslog's on bit, 0x80, with facility 5, which the combo shows as index 5.
    core::ConfigurationImage[41] = 0x85;
    core::WriteImageBit(core::kSnmpValidated, true);
    OpenPage();
    EXPECT_TRUE(page->syslog_enable->Checked());
    EXPECT_EQ(page->Combo_Facilite->ItemIndex(), 5);
    EXPECT_TRUE(SyslogOctet(1, 1)->Enabled());
    Click(page->Valid_SNMP);
    // Switching SNMP off writes only byte 42. Byte 41 keeps Syslog's bit and facility while their
    // controls are disabled.
    EXPECT_EQ(Diff(), (ImageDiff{{42, 0x80, 0}}));
    EXPECT_FALSE(page->syslog_enable->Enabled());
    EXPECT_FALSE(SyslogOctet(1, 1)->Enabled());
    EXPECT_FALSE(page->Combo_Facilite->Enabled());
    ClosePage();

    // In the second half, SNMP is on but Syslog is off. The server boxes stay disabled until
    // Syslog's switch sets 0x80 in byte 41.
    ResetImage();
    core::WriteImageBit(core::kSnmpValidated, true);
    OpenPage();
    EXPECT_FALSE(SyslogOctet(2, 1)->Enabled());
    Click(page->syslog_enable);
    EXPECT_EQ(Diff(), (ImageDiff{{41, 0, 0x80}}));
    EXPECT_TRUE(SyslogOctet(2, 1)->Enabled());
    EXPECT_TRUE(page->Combo_Facilite->Enabled());
}

// Every octet box, the second Syslog server's too, is the number its typed
// digits make, at most 255, shown back on three digits when left.
TEST_F(SnmpPage, OctetsAreTheNumbersTheirDigitsMake)
{
    struct Case {
        const char* box;
        int group; // manager 1-8, or 9 and 10 for the Syslog servers
        int j;
        const char* keys;
        std::size_t offset;
        std::uint8_t stored;
        const char* shownAfter;
    };
    // Manager octets run from 6363, four per manager, so manager 3 octet 1 is 6371 and manager 8
    // octet 4 is 6394. Syslog server 1's fourth octet is 40, and server 2's octets start at 1008.
    // Values of 300 and 999 clamp to 255.
    const Case cases[] = {
        {"ip1_1 300", 1, 1, "300", 6363, 255, "255"},        {"ip3_1 7", 3, 1, "7", 6371, 7, "007"},
        {"ip8_4 42", 8, 4, "42", 6394, 42, "042"},           {"syslog_ip4 999", 9, 4, "999", 40, 255, "255"},
        {"syslog2_ip1 300", 10, 1, "300", 1008, 255, "255"}, {"syslog2_ip3 12", 10, 3, "12", 1010, 12, "012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        ResetImage();
        OpenWithSnmpAndSyslog();
        snapshot.Take();
        // Groups 9 and 10 map to Syslog servers 1 and 2.
        TMaskEdit* box = c.group <= 8 ? Octet(c.group, c.j) : SyslogOctet(c.group - 8, c.j);
        TypeInto(box, c.keys);
        // Typing alone writes nothing; the octet is stored only when focus leaves the box.
        EXPECT_EQ(Diff(), ImageDiff{});
        Leave();
        EXPECT_EQ(box->Text(), c.shownAfter);
        EXPECT_EQ(Diff(), (ImageDiff{{c.offset, 0, c.stored}}));
        ClosePage();
    }
}

TEST_F(SnmpPage, TypingKeyByKeyStoresTheWholeOctetOnLeaving)
{
    OpenWithSnmpAndSyslog();
    snapshot.Take();
    Click(Octet(3, 1));
    Type("\x01");
    Type("1");
    EXPECT_EQ(core::ConfigurationImage[6371], 0);
    Type("9");
    EXPECT_EQ(core::ConfigurationImage[6371], 0);
    // The digits 1, 9 and 2 make 192, which Leave writes to 6371, manager 3's first octet.
    Type("2");
    EXPECT_EQ(Diff(), ImageDiff{});
    Leave();
    EXPECT_EQ(Diff(), (ImageDiff{{6371, 0, 192}}));
}

TEST_F(SnmpPage, CodePortIsBoundedOrRefused)
{
    struct Case {
        const char* text;
        ImageDiff diff;
        const char* shown;
    };
    // The port is two bytes, 2205 high and 2206 low, defaulting to 0x3039 = 12345. 70000 clamps to
    // 0xFFFF, -5 becomes 0 and 161 is 0x00A1. Text that is not a number writes nothing and shows
    // the kept port again.
    const Case cases[] = {{"70000", {{2205, 0x30, 0xFF}, {2206, 0x39, 0xFF}}, "65535"},
                          {"-5", {{2205, 0x30, 0}, {2206, 0x39, 0}}, "0"},
                          {"abc", {}, "12345"},
                          {"161", {{2205, 0x30, 0}, {2206, 0x39, 161}}, "161"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ResetImage();
        OpenWithSnmpAndSyslog();
        snapshot.Take();
        Click(page->SNMPPortAuthentification);
        page->SNMPPortAuthentification->SetText(c.text); // by the program: no port shows the one kept
        Application->ProcessMessages();
        EXPECT_EQ(Diff(), c.diff);
        EXPECT_EQ(page->SNMPPortAuthentification->Text(), c.shown);
        ClosePage();
    }
}

TEST_F(SnmpPage, InhibitionTimers)
{
    // Timer 4 is set to 0 minutes; the page shows it through index 3 and byte 2214 as never
    // inhibited, with the bar at 1.
    core::SnmpInhibitionMinutes(4) = 0;
    OpenWithSnmpAndSyslog();
    snapshot.Take();
    // Minutes are stored as they are in byte 2211 + k: 90 goes to 2213 and shows as 1h30, and 255
    // goes to 2218 and shows as 4h15.
    ScrollTo(page->Reglage_timer[2], 90);
    EXPECT_EQ(page->timer[2]->Caption(), "1h30");
    EXPECT_EQ(page->timer[3]->Caption(), U("Jamais inhibé"));
    EXPECT_EQ(page->Reglage_timer[3]->Position(), 1);
    // Keys that leave the bar at its end keep "never".
    page->Reglage_timer[3]->SetFocus();
    Key(VK_LEFT);
    Key(VK_HOME);
    EXPECT_EQ(Diff(), (ImageDiff{{2213, 5, 90}}));
    // One step right from the bar's end gives 2 minutes, so 2214 goes from 0 to 2.
    Key(VK_RIGHT);
    EXPECT_EQ(page->timer[3]->Caption(), "0h02");
    ScrollTo(page->Reglage_timer[7], 255);
    EXPECT_EQ(page->timer[7]->Caption(), "4h15");
    EXPECT_EQ(Diff(), (ImageDiff{{2213, 5, 90}, {2214, 0, 2}, {2218, 5, 255}}));
}

TEST_F(SnmpPage, FacilityAuthenticationAndUse)
{
    OpenWithSnmpAndSyslog();
    snapshot.Take();
    // The facility sits in the low bits of byte 41, beside Syslog's 0x80, so index 5 gives 0x85.
    Choose(page->Combo_Facilite, 5);
    EXPECT_EQ(Diff(), (ImageDiff{{41, 0x80, 0x85}}));
    // A typed name of no entry keeps the facility.
    Click(page->Combo_Facilite);
    page->Combo_Facilite->SetText("local9");
    Application->ProcessMessages();
    EXPECT_EQ(core::ConfigurationImage[41], 0x85);
    // Authentication is one bit per manager in 2207, with manager 3 giving 0x04. Use is one bit
    // per manager in 2219 and starts all set, so unticking manager 8 leaves 0x7F.
    Click(page->authentification[2]);
    Click(page->Utilisation[7]);
    EXPECT_EQ(Diff(), (ImageDiff{{41, 0x80, 0x85}, {2207, 0, 0x04}, {2219, 0xFF, 0x7F}}));
    Click(page->authentification[2]);
    EXPECT_EQ(core::ConfigurationImage[2207], 0);
    EXPECT_EQ(NotOwned(core::ImageOwner::InstallPower), ImageDiff{});
}

TEST_F(SnmpPage, CommunitiesAndCode)
{
    OpenWithSnmpAndSyslog();
    snapshot.Take();
    TypeInto(page->read_community, "public");
    TypeInto(page->read_write_community, "abcdefghijk"); // typing stops at 9
    TypeInto(page->SNMPCodeAccess, "54321");
    Leave();
    // The read community is at 44 and the read-write community at 54. "public" and "vxread" are
    // both six letters, so byte 50 stays as it was, while "abcdefghi" also fills 61 and 62. The
    // code 54321 is stored as one digit per nibble: 0x05, 0x43, 0x21.
    ImageDiff want = {{44, 'v', 'p'},  {45, 'x', 'u'},  {46, 'r', 'b'}, {47, 'e', 'l'}, {48, 'a', 'i'},
                      {49, 'd', 'c'},  {54, 'v', 'a'},  {55, 'x', 'b'}, {56, 'w', 'c'}, {57, 'r', 'd'},
                      {58, 'i', 'e'},  {59, 't', 'f'},  {60, 'e', 'g'}, {61, 0, 'h'},   {62, 0, 'i'},
                      {2208, 0, 0x05}, {2209, 0, 0x43}, {2210, 0, 0x21}};
    EXPECT_EQ(Diff(), want);
    EXPECT_EQ(page->read_write_community->Text(), "abcdefghi");
    // "En clair" shows or masks, and stores nothing.
    Click(page->Lect_en_clair);
    EXPECT_EQ(page->read_community->PasswordChar(), '\0');
    EXPECT_EQ(page->read_community->Text(), "public");
    Click(page->CodeAccess_en_clair);
    EXPECT_EQ(page->SNMPCodeAccess->PasswordChar(), '\0');
    Click(page->CodeAccess_en_clair);
    EXPECT_EQ(page->SNMPCodeAccess->PasswordChar(), '#');
    EXPECT_EQ(Diff(), want);
}

// A file's community of ten characters without terminator shows whole and
// is stored, within its ten bytes, only when edited; a code of nibbles above 9
// stays as it is while its "En clair" box is ticked.
TEST_F(SnmpPage, OddFieldsStayUntilEdited)
{
    // Ten characters fill bytes 44 to 53 with no terminator, and the code bytes hold nibbles that
    // are not digits.
    std::memcpy(core::ConfigurationImage + 44, "0123456789", 10);
    core::ConfigurationImage[2208] = 0xFA;
    core::ConfigurationImage[2209] = 0xBC;
    OpenWithSnmpAndSyslog();
    snapshot.Take();
    EXPECT_EQ(page->read_community->Text(), "0123456789");
    Click(page->Lect_en_clair);
    Click(page->Lect_en_clair);
    Click(page->CodeAccess_en_clair);
    EXPECT_EQ(Diff(), ImageDiff{});
    TypeInto(page->read_community, "abc");
    // Typing "abc" stores the three letters and zeros the other seven bytes of the field, writing
    // bytes 44 to 53 and no others.
    ImageDiff want;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::uint8_t after = i < 3 ? std::uint8_t("abc"[i]) : 0;
        want.push_back({44 + i, std::uint8_t('0' + i), after});
    }
    EXPECT_EQ(Diff(), want);
}

TEST_F(SnmpPage, HelpDialogs)
{
    testkit::VirtualClock clock;
    OpenPage();
    struct Case {
        widgets::TVWKButton* button;
        std::function<TForm*()> dialog;
        const char* caption;
    };
    const Case cases[] = {
        {page->Info_SNMP, [] { return install::Form_info_SNMP; }, "Informations sur les fonctionnalités SNMP"},
        {page->Info_Syslog, [] { return install::Form_info_Syslog; }, "Informations sur les fonctionnalités SYSLOG"},
    };
    for (const Case& c : cases) {
        shelltest::ModalSteps steps;
        // The step runs while the dialog is modal: it checks the dialog's owner and caption and
        // closes it with mrOk. Pending being 0 after the click shows that the step ran.
        steps.Add([&] {
            TForm* d = c.dialog();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->Owner(), page);
            EXPECT_EQ(d->Caption(), U(c.caption));
            d->SetModalResult(mrOk);
        });
        Click(c.button);
        EXPECT_EQ(steps.Pending(), 0u);
    }
    EXPECT_EQ(Diff(), ImageDiff{});
    ClosePage();
    // Closing the page, which owns both dialogs, leaves both dialog pointers null.
    EXPECT_EQ(install::Form_info_SNMP, nullptr);
    EXPECT_EQ(install::Form_info_Syslog, nullptr);
}

// Looking changes nothing: panels under the mouse, the list dropped, the
// "En clair" boxes ticked, on an image of every byte value.
TEST_F(SnmpPage, LookingLeavesAnOddImageAsItIs)
{
    // Since 37 is odd, i × 37 + 11 modulo 256 gives each byte value once in every run of 256
    // bytes.
    for (std::size_t i = 0; i < core::kImageSize; ++i)
        core::ConfigurationImage[i] = std::uint8_t(i * 37 + 11);
    // The bits are written after the fill so that SNMP and Syslog are on and every control is
    // enabled.
    core::WriteImageBit(core::kSnmpValidated, true);
    core::WriteImageBit(core::kSyslogEnabled, true);
    OpenPage();
    snapshot.Take();
    for (TPanel* p : {page->SNMP, page->Panel1}) {
        // The info line is set to x first, so the empty line after hovering shows that a panel
        // clears it.
        main->SetInfoText("x");
        MoveTo(p, 2, 2);
        Click(p, 2, 2);
        EXPECT_EQ(InfoLine(), "");
        EXPECT_EQ(page->SNMP->BevelInner(), p == page->SNMP ? bvLowered : bvNone);
        EXPECT_EQ(page->Panel1->BevelInner(), p == page->Panel1 ? bvLowered : bvNone);
    }
    MoveTo(page, 900, 200);
    EXPECT_EQ(page->SNMP->BevelInner(), bvNone);
    page->Combo_Facilite->SetFocus();
    // F4 drops the facility list, and Escape closes it without a choice.
    Key(VK_F4);
    Key(VK_ESCAPE);
    for (TCheckBox* b : {page->Lect_en_clair, page->Ecrit_en_clair, page->CodeAccess_en_clair}) {
        Click(b);
        Click(b);
    }
    // Entering and leaving each manager's first octet must write nothing back, even over the
    // filled bytes.
    for (int k = 1; k <= 8; ++k) {
        Click(Octet(k, 1));
        Leave();
    }
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(SnmpPage, OpensOnlyWhenItsTabIsAllowed)
{
    for (bool allowed : {false, true}) {
        // A refused tab still returns a form, but not the SNMP page.
        TForm* shown = ChooseInstallationUnderRights(kSnmpPage, allowed, 0);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(dynamic_cast<TForm_Inst_Telec*>(shown) != nullptr, allowed);
    }
}

} // namespace
