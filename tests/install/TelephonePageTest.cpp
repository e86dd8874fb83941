// The telephone page acted on as a user does, against the whole image:
// answering and dialling, the system number, the remote access code, the
// acknowledgement scenario and the four call cycles.
#include "TelephonePage.h"
#include "core/image/ValueFormat.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/NameRecord.h"

#include <cstring>

using namespace telephone_test;

namespace {

// ---- Looking changes nothing ----------------------------------------------

TEST_F(TelephonePage, ViewingEveryCycleAndEveryPanelChangesNothing)
{
    // Runs once on the factory image and once on an image holding values the controls cannot
    // represent, so any write-back caused by showing or focusing a control appears as a diff.
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        ResetImage();
        if (odd) {
            std::uint8_t* im = core::ConfigurationImage;
            // Stores a number from its first byte with 0xFF after it, the opposite of the
            // right-aligned form the page writes.
            const std::uint8_t leftAligned[] = {0x04, 0x78, 0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF};
            std::memcpy(im + Cycle(2) + 6, leftAligned, 8);
            std::memset(im + Cycle(3), 0x7F, 56); // modes 3, reserved bits, odd nibbles
            im[1504] = 0xFF;                      // always authorised, double calls
            im[1505] = 0xFF;
            im[1535] = 0x7A; // not a decimal system number
            im[6041] = 0xFF; // scenario 63, above the bar's range
            im[6062] = 0x0F; // digits above 9
            im[6063] = 0xFF;
            im[11920] = 0xFF;
            std::memset(im + 9860, 0, 4);    // automatic addressing
            std::memset(im + 9872, 0xFF, 2); // port 65535
            std::memset(im + 9874, 'a', 65); // texts that fill their fields
            // Fills 130 bytes of recipients per cycle, for all four cycles.
            std::memset(im + kRecipients, 'b', 130 * 4);
            std::memset(im + 11889, 'c', 29);
        }
        OpenPage();
        for (int c = 1; c <= 4; ++c)
            Choose(page->Combo_Cycle_Tel, c - 1);
        // CheckBox1 and SMTP_clair are each clicked twice, so each ends in its starting state.
        for (TControl* c :
             std::initializer_list<TControl*>{page->Sonneries_aut, page->Sonneries_non_aut, page->Scenario,
                                              page->CheckBox1, page->CheckBox1, page->SMTP_clair, page->SMTP_clair})
            Click(c);
        for (TWinControl* c : std::initializer_list<TWinControl*>{page->Num_syst, page->octets[0], page->octets[15],
                                                                  page->Num_tel[0], page->Code_tel}) {
            // A disabled control cannot take focus. Each enabled one is entered and left without
            // typing, which must store nothing.
            if (!c->Enabled())
                continue;
            Click(c);
            Leave();
        }
        for (TControl* c : std::initializer_list<TControl*>{page->Cycles, page->Codes, page->General, page->Acquitt})
            MoveTo(c);
        MoveTo(page, 2, 2);
        EXPECT_EQ(Diff(), ImageDiff{});
        ClosePage();
    }
}

// ---- Answering and dialling -----------------------------------------------

struct AnsweringCase {
    const char* name;
    std::function<void(TelephonePage&, TForm_Inst_Tel&)> act;
    ImageDiff want;
};

// Each case starts from a reset image, where 1504, 1505 and 1506 hold 0x04, 0x09 and 0x01, and
// want lists every byte changed. The modem model goes to the top bits of 1505: index 3 gives 3 <<
// 5 = 0x60, so 0x09 becomes 0x69.
TEST_F(TelephonePage, AnsweringBytesAndTheirBits)
{
    const AnsweringCase cases[] = {
        {"double call authorised", [](auto& t, auto& p) { t.Click(p.D_appel_aut); }, {{1504, 0x04, 0x84}}},
        {"double call not authorised", [](auto& t, auto& p) { t.Click(p.D_appel_non_aut); }, {{1505, 0x09, 0x89}}},
        {"always authorised", [](auto& t, auto& p) { t.Click(p.valide_toujours); }, {{1504, 0x04, 0x14}}},
        {"back to groups",
         [](auto& t, auto& p) {
             t.Click(p.valide_toujours);
             // Each radio pair clears the bit its partner set, so these cases expect an empty
             // diff.
             t.Click(p.valide_gr);
         },
         {}},
        {"pulse dialling", [](auto& t, auto& p) { t.Click(p.Num_dec); }, {{1504, 0x04, 0x44}}},
        {"loudspeaker", [](auto& t, auto& p) { t.Click(p.HP_OK); }, {{1504, 0x04, 0x24}}},
        {"DTMF and loudspeaker off again",
         [](auto& t, auto& p) {
             t.Click(p.Num_dec);
             t.Click(p.HP_OK);
             t.Click(p.Num_DTMF);
             t.Click(p.HP_HS);
         },
         {}},
        {"modem model", [](auto& t, auto& p) { t.Choose(p.Type_modem, 3); }, {{1505, 0x09, 0x69}}},
        {"answering groups",
         [](auto& t, auto& p) {
             // Sets group 3 (0x04) and clears group 1, whose bit 0x01 is set at the factory.
             t.Click(p.Aut_decro_gr[2]);
             t.Click(p.Aut_decro_gr[0]);
         },
         {{1506, 0x01, 0x04}}},
        {"most rings while authorised",
         [](auto& t, auto& p) {
             t.Click(p.Sonneries_aut);
             // Home puts the ring count in the low nibble at its top, 0x0F; End puts it at 0.
             t.Key(VK_HOME);
         },
         {{1504, 0x04, 0x0F}}},
        {"never while not authorised",
         [](auto& t, auto& p) {
             t.Click(p.Sonneries_non_aut);
             t.Key(VK_END);
         },
         {{1505, 0x09, 0x00}}},
        {"three rings while not authorised",
         [](auto& t, auto& p) {
             t.Click(p.Sonneries_non_aut);
             t.Key(VK_END);
             // Each Up from End adds one, so three give 0x03.
             for (int i = 0; i < 3; ++i)
                 t.Key(VK_UP);
         },
         {{1505, 0x09, 0x03}}},
    };
    for (const AnsweringCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetImage();
        OpenPage();
        c.act(*this, *page);
        EXPECT_EQ(Diff(), c.want);
        // No case may change bytes that the rig reports as not owned by InstallProbes.
        EXPECT_EQ(Foreign(), ImageDiff{});
        ClosePage();
    }
}

TEST_F(TelephonePage, RingPanelsFollowTheirDoubleCallAndTheAuthorisation)
{
    OpenPage();
    Click(page->Sonneries_non_aut);
    Key(VK_END);
    EXPECT_EQ(page->Sonneries_non_aut->Caption(), "Jamais");
    // Bright green marks the panel the bar is editing.
    EXPECT_EQ(page->Sonneries_non_aut->Color(), TColor(0x00FF00));
    // The chosen panel goes out of use: the bar no longer edits it.
    Click(page->D_appel_non_aut);
    EXPECT_FALSE(page->Sonneries_non_aut->Enabled());
    EXPECT_EQ(page->Sonneries_non_aut->Color(), clBtnFace);
    EXPECT_FALSE(page->Reglage_sonnerie_Scroll->Enabled());
    // Turning the double call off again brings the panel back with its caption kept.
    Click(page->D_appel_non_aut);
    EXPECT_TRUE(page->Sonneries_non_aut->Enabled());
    EXPECT_EQ(page->Sonneries_non_aut->Caption(), "Jamais");

    // Always authorised takes the not-authorised side and every answering group box out of use.
    Click(page->valide_toujours);
    EXPECT_FALSE(page->D_appel_non_aut->Enabled());
    EXPECT_FALSE(page->Sonneries_non_aut->Enabled());
    for (TCheckBox* box : page->Aut_decro_gr)
        EXPECT_FALSE(box->Enabled());
    Click(page->valide_gr);
    EXPECT_TRUE(page->D_appel_non_aut->Enabled());
    EXPECT_TRUE(page->Sonneries_non_aut->Enabled());
    // Only End's zero remains, because the two double-call clicks and the always/groups pair each
    // cancel out.
    EXPECT_EQ(Diff(), (ImageDiff{{1505, 0x09, 0x00}}));
}

TEST_F(TelephonePage, AlwaysAuthorisedOpensWithTheOtherCaseOutOfUse)
{
    // 0x14 is the factory 0x04 plus the always-authorised bit 0x10, and 0x85 carries the
    // double-call bit 0x80. Opening must show these and write nothing.
    core::ConfigurationImage[1504] = 0x14;
    core::ConfigurationImage[1505] = 0x85;
    OpenPage();
    EXPECT_TRUE(page->valide_toujours->Checked());
    EXPECT_TRUE(page->D_appel_non_aut->Checked());
    EXPECT_FALSE(page->D_appel_non_aut->Enabled());
    EXPECT_FALSE(page->Sonneries_non_aut->Enabled());
    EXPECT_TRUE(page->Sonneries_aut->Enabled());
    EXPECT_EQ(Diff(), ImageDiff{});
}

// ---- System number, access code, scenario ---------------------------------

TEST_F(TelephonePage, SystemNumberAsTwoDecimalNibbles)
{
    struct Case {
        const char* typed;
        std::uint8_t stored;
        const char* shownAfter;
    };
    // Each decimal digit fills a nibble, so "42" stores 0x42, and a lone "7" is shown as "07" and
    // stores 0x07. Nothing is stored until the field is left.
    for (const Case& c : {Case{"42", 0x42, "42"}, Case{"07", 0x07, "07"}, Case{"7", 0x07, "07"}}) {
        SCOPED_TRACE(c.typed);
        ResetImage();
        OpenPage();
        TypeInto(page->Num_syst, c.typed);
        EXPECT_EQ(Diff(), ImageDiff{});
        Leave();
        EXPECT_EQ(page->Num_syst->Text(), c.shownAfter);
        EXPECT_EQ(Diff(), (ImageDiff{{1535, 0x01, c.stored}}));
        ClosePage();
    }
}

TEST_F(TelephonePage, RemoteAccessCodeMaskedOrInClear)
{
    OpenPage();
    EXPECT_EQ(page->Code_tel->PasswordChar(), '#');
    TypeInto(page->Code_tel, "12345");
    EXPECT_EQ(Diff(), ImageDiff{});
    // The click takes focus from the code field, which stores "12345" right-aligned as nibbles
    // with a leading zero: 0x01 0x23 0x45.
    Click(page->CheckBox1);
    EXPECT_EQ(Diff(), (ImageDiff{{6062, 0, 0x01}, {6063, 0, 0x23}, {6064, 0, 0x45}}));
    EXPECT_EQ(page->Code_tel->PasswordChar(), '\0');
    EXPECT_EQ(page->Code_tel->Text(), "12345");
    Click(page->CheckBox1);
    EXPECT_EQ(page->Code_tel->PasswordChar(), '#');
    // Clears bit 0x10 of 6042 and leaves the code bytes unchanged.
    Click(page->code_tel_util);
    EXPECT_EQ(Diff(), (ImageDiff{{6042, 0xFF, 0xEF}, {6062, 0, 0x01}, {6063, 0, 0x23}, {6064, 0, 0x45}}));
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(TelephonePage, AcknowledgementScenario)
{
    // Name records are 13 bytes long from 9205, and index 4 is scenario 5, as the info line below
    // shows. The image holds ANSI text, hence the conversion.
    core::WriteNormalName(core::ConfigurationImage + 9205 + 13 * 4, Utf8ToAnsi("Réveil"));
    OpenPage();
    EXPECT_EQ(page->Scenario->Caption(), "Non");
    page->Reglage_Scenario->SetFocus();
    // Five steps right store 5 at 6041; Home goes back to 0, shown as "Non", which equals the
    // factory byte.
    for (int i = 0; i < 5; ++i)
        Key(VK_RIGHT);
    EXPECT_EQ(page->Scenario->Caption(), "5");
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario lors de l'acquittement -> Scénario N°5 [Réveil]");
    EXPECT_EQ(Diff(), (ImageDiff{{6041, 0, 5}}));
    Key(VK_HOME);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario lors de l'acquittement -> Non");
    EXPECT_EQ(Diff(), ImageDiff{});
}

// ---- The call cycles -------------------------------------------------------

TEST_F(TelephonePage, EveryFieldOfEachCycleAtItsOffset)
{
    // Makes the same edits in every cycle; only the base offsets move.
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        ResetImage();
        OpenPage(c);
        TypeInto(page->Num_tel[0], "0478123456");
        TypeInto(page->Num_tel[3], "+33-1");
        Choose(page->Mode_num[0], 1);
        Choose(page->Mode_num[1], 2);
        Click(page->Acquit_num[0]);
        Click(page->Phonie[0]);
        for (TCheckBox* box : page->Aut_modif)
            Click(box);
        Click(page->Groupe[2]);
        Click(page->Retrans_toujours);
        EXPECT_FALSE(page->Groupe[2]->Enabled());
        TypeInto(page->email_dest_1, "alarme@example.fr");
        TypeInto(page->email_dest_2, "x@y");
        // Numbers in a cycle record sit 12 bytes apart: number 1's digits start at +6 with its
        // flags at +14, number 2's flags are at +26 and number 4's digits at +42.
        const std::size_t b = Cycle(c);
        // Recipients of cycle c start at 10003 + 130 (c - 1), and the second recipient sits 65
        // bytes in; for cycle 2 that is 10133 and 10198.
        const std::size_t mail = kRecipients + 130 * std::size_t(c - 1);
        EXPECT_EQ(Diff(), Expected([&](std::uint8_t* im) {
                      im[b] = 0x40; // the network bit of cycle 1's byte stays
                      im[b + 1] = 0x05;
                      im[b + 2] = 0x01; // recipient 1 valid, 2 not
                      // Ten digits pack into five bytes, right-aligned, with 0xFF in the three
                      // leading bytes.
                      const std::uint8_t n1[] = {0xFF, 0xFF, 0xFF, 0x04, 0x78, 0x12, 0x34, 0x56};
                      std::memcpy(im + b + 6, n1, 8);
                      im[b + 14] = 0xC8; // acknowledge, listen-in, voice
                      im[b + 26] = 0x10; // text only
                      const std::uint8_t n4[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x33, 0xD1};
                      std::memcpy(im + b + 42, n4, 8);
                      PutText(im, mail, "alarme@example.fr");
                      PutText(im, mail + 65, "x@y");
                  }));
        EXPECT_EQ(Foreign(), ImageDiff{});
        ClosePage();
    }
}

TEST_F(TelephonePage, ChoosingACycleOnlyShowsIt)
{
    const std::uint8_t leftAligned[] = {0x04, 0x78, 0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF};
    std::memcpy(core::ConfigurationImage + Cycle(2) + 6, leftAligned, 8);
    OpenPage(2);
    // A left-aligned number is shown as stored, padded with spaces to 16 positions.
    EXPECT_EQ(page->Num_tel[0]->Text(), "0478123456      ");
    Choose(page->Combo_Cycle_Tel, 0);
    Choose(page->Combo_Cycle_Tel, 1);
    // Leaving the cycle and coming back only redisplays it.
    EXPECT_EQ(Diff(), ImageDiff{});
    // Edited, the number is stored right-aligned.
    Click(page->Num_tel[0]);
    Key(VK_HOME);
    for (int i = 0; i < 10; ++i)
        Key(VK_RIGHT);
    Type("7");
    // After the edit the whole 11-digit number is rewritten right-aligned, leaving five leading
    // positions unused.
    EXPECT_EQ(core::FormatPhoneNumber(core::CallNumber(2, 1)), ".....04781234567");
}

TEST_F(TelephonePage, TextOnlyNumbersNeitherAcknowledgeNorListenButKeepTheirBits)
{
    // The mode sits in bits 3 and 4 (mode 1 is 0x08, mode 2 is 0x10), so text only turns 0xC8 into
    // 0xD0. The 0xC0 bits stay even though their boxes are disabled.
    core::CallCycleRecord(1).Bytes()[14] = 0xC8;
    OpenPage(1);
    EXPECT_TRUE(page->Acquit_num[0]->Enabled());
    Choose(page->Mode_num[0], 2);
    EXPECT_FALSE(page->Acquit_num[0]->Enabled());
    EXPECT_FALSE(page->Phonie[0]->Enabled());
    EXPECT_EQ(Diff(), (ImageDiff{{Cycle(1) + 14, 0xC8, 0xD0}}));
    // Mode 1 restores 0x08 and re-enables the boxes still checked, so the diff is empty again.
    Choose(page->Mode_num[0], 1);
    EXPECT_TRUE(page->Acquit_num[0]->Enabled());
    EXPECT_TRUE(page->Acquit_num[0]->Checked());
    EXPECT_TRUE(page->Phonie[0]->Checked());
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(TelephonePage, AnEmptiedRecipientIsStoredEmptyAndNoLongerValid)
{
    core::SetEmailRecipient(3, 2, "centre@example.fr");
    OpenPage(3);
    // The baseline is taken after the recipient is set, so the diff holds only the emptying.
    snapshot.Take();
    EXPECT_EQ(page->email_dest_2->Text(), "centre@example.fr");
    TypeInto(page->email_dest_2, "");
    EXPECT_EQ(core::EmailRecipient(3, 2), "");
    EXPECT_FALSE(core::CallCycleRecord(3).Test(core::callcycle::RecipientValid(2)));
    // The validity bits at cycle offset +2 lie before the recipient texts, so they are the first
    // change.
    EXPECT_EQ(Diff().front().offset, Cycle(3) + 2);
}

TEST_F(TelephonePage, TheCycleControlsWaitForACycle)
{
    OpenPage();
    EXPECT_FALSE(page->Numeros->Enabled());
    EXPECT_FALSE(page->Retrans->Enabled());
    // Combo index 3 is cycle 4, and choosing any cycle enables the cycle panels.
    Choose(page->Combo_Cycle_Tel, 3);
    EXPECT_TRUE(page->Numeros->Enabled());
    EXPECT_EQ(page->SelectedCycle(), 4);
}

// ---- Hover texts, highlight, rights -----------------------------------------

TEST_F(TelephonePage, HoverTextsNameTheGroupFromTheImage)
{
    // Group name index 2 appears in the hover text as group 3.
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Groups, 2), "Maison");
    OpenPage(1);
    MoveTo(page->Groupe[2]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), " Validation retransmission en surveillance groupe 3 [Maison]");
    MoveTo(page->Aut_decro_gr[2]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Validation du retransmetteur en surveillance groupe 3 [Maison]");
    MoveTo(page->Codes);
    EXPECT_EQ(page->Codes->BevelInner(), bvLowered);
    EXPECT_EQ(page->General->BevelInner(), bvNone);
    // Moving onto the page itself clears both the highlight and the info line.
    MoveTo(page, 1, 1);
    EXPECT_EQ(page->Codes->BevelInner(), bvNone);
    EXPECT_EQ(InfoLine(), "");
}

TEST_F(TelephonePage, OpensOnlyWhenTheRightsShowItsTab)
{
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        main->RadioButton_Util->SetChecked(true);
        core::FirstSelectionFlags = 0x01;
        main->RememberedInstallationPage = kTelephonePage;
        // Bit 0 is always set and bit 12 only when allowed, so 0x1001 is stored high byte first as
        // 0x10 then 0x01.
        const std::uint16_t mask = static_cast<std::uint16_t>(1u | (allowed ? 1u << kTelephonePage : 0u));
        core::CurrentRights.Installation[0] = static_cast<std::uint8_t>(mask >> 8);
        core::CurrentRights.Installation[1] = static_cast<std::uint8_t>(mask);
        // Switching from user mode to installation opens the remembered page if its tab is
        // allowed; ProcessMessages lets that happen.
        main->RadioButton_Inst->SetChecked(true);
        Application->ProcessMessages();
        EXPECT_EQ(dynamic_cast<TForm_Inst_Tel*>(main->ActiveMDIChild()) != nullptr, allowed);
        EXPECT_EQ(main->PageControl2->ActivePageIndex() == kTelephonePage, allowed);
    }
}

} // namespace
