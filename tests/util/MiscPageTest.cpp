// The user's telephone, codes, options and network half of the page acted
// on as a user does, against the whole image: each edit changes only the
// bits its owner's "modifiable" bit lets this page change.
#include "MiscPage.h"
#include "core/image/ValueFormat.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/NetworkSettings.h"
#include "core/install/TelephoneSettings.h"
#include "core/user/UserOptions.h"
#include "install/Inst_Tel.h"

#include <string>

using namespace misc_test;

namespace {

// First of the four address bytes, edited through octets[0] to octets[3].
constexpr std::size_t kAddress = 9860;

TEST_F(MiscPage, NumbersUnderEachCyclesMask)
{
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE("cycle " + std::to_string(c));
        ResetImage();
        // Mask bits 0 and 2 (0x05) enable numbers 1 and 3; recipients come from other bits, as
        // 0x20 does for recipient 2.
        core::ConfigurationImage[Cycle(c)] = 0x05; // numbers 1 and 3, no recipient
        OpenPage();
        EXPECT_FALSE(page->Numeros->Enabled());
        Choose(page->Combo_Cycle_Tel, c - 1);
        EXPECT_TRUE(page->Numeros->Enabled());
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(page->Num_tel[std::size_t(i - 1)]->Enabled(), i == 1 || i == 3) << i;
        EXPECT_FALSE(page->email_dest_1->Enabled());
        EXPECT_FALSE(page->email_dest_2->Enabled());
        // A number field holds 16 nibbles, and each blank one shows as a dot.
        EXPECT_EQ(page->Num_tel[0]->EditText(), "................");

        TypeInto(page->Num_tel[0], "+12-3");
        TypeInto(page->Num_tel[2], "0612345678");
        // A number the installer keeps is not written even when its edit changes.
        page->Num_tel[1]->SetText("99");
        page->email_dest_2->SetText("x@example.fr");
        // Number 1's field starts 6 bytes into the cycle and number 3's 30 bytes in, 8 bytes each;
        // "+12-3" takes the last three bytes, FE 12 D3, with blank F nibbles ahead of it.
        const std::size_t n1 = Cycle(c) + 6 + 5, n3 = Cycle(c) + 30 + 3;
        // Right-aligned behind blank nibbles: "+" is 0xE and "-" is 0xD.
        EXPECT_EQ(Diff(), (ImageDiff{{n1, 0xFF, 0xFE},
                                     {n1 + 1, 0xFF, 0x12},
                                     {n1 + 2, 0xFF, 0xD3},
                                     {n3, 0xFF, 0x06},
                                     {n3 + 1, 0xFF, 0x12},
                                     {n3 + 2, 0xFF, 0x34},
                                     {n3 + 3, 0xFF, 0x56},
                                     {n3 + 4, 0xFF, 0x78}}));
        // Read back, the blank nibbles show as dots ahead of the digits.
        EXPECT_EQ(core::FormatPhoneNumber(core::CallNumber(c, 1)), "...........+12-3");
        ClosePage();
    }
}

TEST_F(MiscPage, RecipientsAndTheirValidBits)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The three texts bracket the valid-bit rule: one character short with '@', long enough with
    // '@', and long enough without it.
    for (const Case& k : {Case{"a@bcd", false}, Case{"a@bcde", true}, Case{"abcdef", false}}) {
        SCOPED_TRACE(k.text);
        ResetImage();
        core::ConfigurationImage[Cycle(3)] = 0x20; // recipient 2 only
        OpenPage();
        Choose(page->Combo_Cycle_Tel, 2);
        EXPECT_FALSE(page->email_dest_1->Enabled());
        EXPECT_TRUE(page->email_dest_2->Enabled());
        TypeInto(page->email_dest_2, k.text);
        // The text is stored whether or not it is valid; only the bit at Cycle(3) + 2 depends on
        // it.
        EXPECT_EQ(core::EmailRecipient(3, 2), k.text);
        EXPECT_EQ(core::ConfigurationImage[Cycle(3) + 2], k.valid ? 0x02 : 0x00);
        EXPECT_EQ(Foreign(), ImageDiff{});
        for (const testkit::ByteChange& b : Diff())
            EXPECT_TRUE((b.offset >= 10003 + 260 + 65 && b.offset < 10003 + 260 + 130) || b.offset == Cycle(3) + 2)
                << b.offset;
        ClosePage();
    }
}

TEST_F(MiscPage, RemoteAndLocalCodes)
{
    // Without the installer's bit the remote code is neither shown nor written.
    core::WriteImageBit(core::kRemoteCodeModifiable, false);
    // The code is set first, so the blank edit shows that it is hidden, not merely empty.
    core::SetRemoteAccessCode(core::ParseCode5("13579"));
    OpenPage();
    EXPECT_FALSE(page->Code_tel_1->Enabled());
    EXPECT_EQ(page->Code_tel_1->Text(), "     ");
    page->Code_tel_1->SetText("11111");
    Click(page->Code_tel_en_clair);
    // Revealing the code does not fill the edit either.
    EXPECT_EQ(page->Code_tel_1->Text(), "     ");
    EXPECT_EQ(Diff(), ImageDiff{});
    ClosePage();

    ResetImage();
    core::SetRemoteAccessCode(core::ParseCode5("13579"));
    OpenPage();
    EXPECT_TRUE(page->Code_tel_1->Enabled());
    EXPECT_EQ(page->Code_tel_1->PasswordChar(), '#');
    EXPECT_EQ(page->Code_tel_1->Text(), "13579");
    TypeInto(page->Code_tel_1, "24680");
    TypeInto(page->Code_logiciel, "90810");
    Leave();
    // The remote code is stored two digits a byte with a leading zero nibble: 13579 as 01 35 79,
    // replaced by 02 46 80.
    EXPECT_EQ(Diff(), (ImageDiff{{6062, 0x01, 0x02},
                                 {6063, 0x35, 0x46},
                                 {6064, 0x79, 0x80},
                                 {6134, 0x00, 0x09},
                                 {6135, 0x00, 0x08},
                                 {6136, 0x00, 0x10}}));
    Click(page->Code_centrale_en_clair);
    EXPECT_EQ(page->Code_logiciel->PasswordChar(), '\0');
    EXPECT_EQ(page->Code_logiciel->Text(), "90810");
    // The same button masks the local code again.
    Click(page->Code_centrale_en_clair);
    EXPECT_EQ(page->Code_logiciel->PasswordChar(), '#');
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(MiscPage, EachOptionMovesItsOwnBit)
{
    struct Row {
        TCheckBox* TForm_Util_Divers::*box;
        std::size_t offset;
        std::uint8_t mask;
    };
    const Row rows[] = {
        {&TForm_Util_Divers::Synth_al, 6042, 0x04},      {&TForm_Util_Divers::Synth_bc, 6042, 0x08},
        {&TForm_Util_Divers::Synth_ent, 6042, 0x20},     {&TForm_Util_Divers::Buzzer_Radio, 6042, 0x40},
        {&TForm_Util_Divers::Buzzer_Badge, 6042, 0x80},  {&TForm_Util_Divers::Buzzer_X10, 6042, 0x02},
        {&TForm_Util_Divers::Buzzer_touche, 6040, 0x02},
    };
    // Starting from all bits clear and from all bits set shows that a click flips exactly its own
    // mask and nothing else in the byte: from 0xFF, Synth_ent leaves 0xDF at 6042.
    for (std::uint8_t start : {std::uint8_t(0x00), std::uint8_t(0xFF)}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(r.offset) + " " + std::to_string(r.mask) + " from " + std::to_string(start));
            ResetImage();
            core::ConfigurationImage[6040] = core::ConfigurationImage[6042] = start;
            OpenPage();
            TCheckBox* box = page->*r.box;
            // Each box shows its bit as the image holds it.
            EXPECT_EQ(box->Checked(), start != 0);
            Click(box);
            EXPECT_EQ(Diff(), (ImageDiff{{r.offset, start, std::uint8_t(start ^ r.mask)}}));
            EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});
            ClosePage();
        }
    }
}

TEST_F(MiscPage, NetworkOnlyWithTheInstallersBit)
{
    core::WriteImageBit(core::kNetworkModifiable, false);
    OpenPage();
    // Without the installer's bit every network control is disabled, but the stored values are
    // still shown.
    for (TMaskEdit* e : page->octets)
        EXPECT_FALSE(e->Enabled());
    for (TWinControl* c : std::initializer_list<TWinControl*>{
             page->radio_DHCP, page->radio_Manuel, page->Port_Xport, page->PortWeb, page->SMTPPort, page->serveur_smtp,
             page->email_source, page->SMTPUser, page->SMTPPassword, page->TypeAuthentification})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_EQ(page->octets[0]->Text(), "192");
    EXPECT_EQ(page->PortWeb->Text(), "80");
    ClosePage();

    ResetImage();
    OpenPage();
    // The factory image uses a manual address.
    EXPECT_TRUE(page->radio_Manuel->Checked());
    for (TMaskEdit* e : page->octets)
        EXPECT_TRUE(e->Enabled());
    EXPECT_TRUE(page->TypeAuthentification->Enabled());
}

TEST_F(MiscPage, AutomaticAndManualAddressing)
{
    std::memset(core::ConfigurationImage + kAddress, 0, 4);
    core::ConfigurationImage[kAddress + 3] = 0; // 0.0.0.0: automatic
    OpenPage();
    EXPECT_TRUE(page->radio_DHCP->Checked());
    for (std::size_t k = 0; k < 16; ++k)
        EXPECT_EQ(page->octets[k]->Enabled(), k >= 12) << k;
    EXPECT_EQ(page->octets[0]->Color(), page->General->Color());
    Click(page->radio_Manuel);
    // 192.168 and the third and fourth edits as they show: 000.
    EXPECT_EQ(Diff(), (ImageDiff{{kAddress, 0, 192}, {kAddress + 1, 0, 168}}));
    EXPECT_EQ(page->octets[0]->Text(), "192");
    for (TMaskEdit* e : page->octets)
        EXPECT_TRUE(e->Enabled());
    // Going back to automatic puts the address bytes back to zero, so no difference is left.
    Click(page->radio_DHCP);
    EXPECT_EQ(Diff(), ImageDiff{});
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(MiscPage, OctetsKeyByKeyPortsTextsAndAuthentication)
{
    OpenPage();
    // Octets typed key by key: the number the digits make, at most 255,
    // stored once the user leaves the box.
    Click(page->octets[2]);
    Type("\x01");
    Type("3");
    Type("0");
    Type("0");
    // Digits typed key by key are not stored until the focus leaves: the byte still holds its
    // earlier 1.
    EXPECT_EQ(core::ConfigurationImage[kAddress + 2], 1);
    Leave();
    // 300 is past the highest octet, so 255 is stored and shown.
    EXPECT_EQ(core::ConfigurationImage[kAddress + 2], 255);
    EXPECT_EQ(page->octets[2]->Text(), "255");
    TypeInto(page->octets[15], "7");
    Leave();
    EXPECT_EQ(page->octets[15]->Text(), "007");
    EXPECT_EQ(Diff(), (ImageDiff{{kAddress + 2, 1, 255}, {10002, 9, 7}}));
    // Later differences are measured from here.
    snapshot.Take();

    struct PortCase {
        const char* typed;
        const char* shown;
        int stored; // -1: unchanged
    };
    // Out-of-range numbers are clamped to 0 or 65535; "8a" is no number, so the edit shows 0 while
    // the stored port stays as it was.
    for (const PortCase& k : {PortCase{"70000", "65535", 65535}, PortCase{"-5", "0", 0}, PortCase{"8a", "0", -1},
                              PortCase{"8080", "8080", 8080}}) {
        SCOPED_TRACE(k.typed);
        const std::uint16_t before = core::ImagePort(core::kWebServerPort);
        // The whole text at once, set by the program: no port shows the port
        // kept.
        Click(page->PortWeb);
        page->PortWeb->SetText(k.typed);
        EXPECT_EQ(page->PortWeb->Text(), k.shown);
        EXPECT_EQ(core::ImagePort(core::kWebServerPort), k.stored < 0 ? before : k.stored);
    }
    TypeInto(page->SMTPPort, "465");
    TypeInto(page->Port_Xport, "10002");
    Leave();
    EXPECT_EQ(core::ImagePort(core::kSmtpPort), 465);
    EXPECT_EQ(core::ImagePort(core::kControllerPort), 10002);

    // The longest texts the edits hold fit their fields with the zero.
    struct TextCase {
        TEdit* edit;
        core::TextField field;
    };
    for (const TextCase& t :
         {TextCase{page->email_source, core::kSenderAddress}, TextCase{page->serveur_smtp, core::kSmtpServer},
          TextCase{page->SMTPUser, core::kSmtpLogin}, TextCase{page->SMTPPassword, core::kSmtpPassword}}) {
        // Four characters past MaxLength: the image keeps MaxLength of them and a zero right
        // after.
        const std::string longest(t.field.MaxLength() + 4, 'w');
        TypeInto(t.edit, longest);
        EXPECT_EQ(core::ImageText(t.field), longest.substr(0, t.field.MaxLength()));
        EXPECT_EQ(core::ConfigurationImage[t.field.offset + t.field.MaxLength()], 0);
    }
    EXPECT_EQ(page->SMTPPassword->PasswordChar(), '#');
    Click(page->SMTP_code);
    EXPECT_EQ(page->SMTPPassword->PasswordChar(), '\0');

    // The kind in bits 0-3; bits 4-7 stay; a text naming no kind changes nothing.
    core::ConfigurationImage[core::kSmtpAuthentication] = 0xA0;
    Choose(page->TypeAuthentification, 1);
    // Index 1 sets the kind in the low nibble; the 0xA above it stays.
    EXPECT_EQ(core::ConfigurationImage[core::kSmtpAuthentication], 0xA1);
    page->TypeAuthentification->SetText("Kerberos");
    // A text that names no kind leaves the byte as it is.
    EXPECT_EQ(core::ConfigurationImage[core::kSmtpAuthentication], 0xA1);
    Choose(page->TypeAuthentification, 0);
    EXPECT_EQ(core::ConfigurationImage[core::kSmtpAuthentication], 0xA0);
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(MiscPage, TheTelephoneTabAndThisPageShowEachOthersFields)
{
    OpenPage();
    Choose(page->Combo_Cycle_Tel, 1);
    TypeInto(page->Num_tel[2], "0123");
    TypeInto(page->PortWeb, "8081");
    TypeInto(page->octets[3], "77");
    Leave();
    // Page 12 is the installer's telephone page; both pages read and write the same image, so each
    // shows what the other typed.
    SelectPage(12);
    auto* tel = dynamic_cast<install::TForm_Inst_Tel*>(main->ActiveMDIChild());
    ASSERT_NE(tel, nullptr);
    Choose(tel->Combo_Cycle_Tel, 1);
    EXPECT_EQ(tel->Num_tel[2]->EditText(), "............0123");
    EXPECT_EQ(tel->PortWeb->Text(), "8081");
    // The octet typed on this page shows zero-padded there.
    EXPECT_EQ(tel->octets[3]->Text(), "077");
    TypeInto(tel->SMTPUser, "alarme");
    TypeInto(tel->octets[8], "9");

    // The page is opened again through its tab, so its fields are read again from the image.
    page = Open<TForm_Util_Divers>(shell::TabSet::Utilisation, kMiscPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SMTPUser->Text(), "alarme");
    EXPECT_EQ(page->octets[8]->Text(), "009");
}

TEST_F(MiscPage, ChoosingEveryCycleAndCameraChangesNothing)
{
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        ResetImage();
        if (odd) {
            // Texts without their zero, numbers left-aligned, a brand and an
            // output beyond the lists, logins of ten characters.
            std::memset(core::ConfigurationImage + 10003, 'e', 4 * 130);
            for (int c = 1; c <= 4; ++c)
                std::memcpy(core::ConfigurationImage + Cycle(c) + 6, "\x12\x3F\xFF\xFF\xFF\xFF\xFF\xFF", 8);
            // 12287 - 9874 + 1 - 2000 = 414 bytes of 'm' from offset 9874.
            std::memset(core::ConfigurationImage + 9874, 'm', 12287 - 9874 + 1 - 2000);
            // 0xEE fills 60 bytes of camera records, giving brands and outputs beyond the lists.
            std::memset(core::ConfigurationImage + core::kCameraRecords, 0xEE, 60);
            std::memset(core::ConfigurationImage + core::kCameraCredentials, 'c', 120);
            core::ConfigurationImage[core::kSmtpAuthentication] = 0x37;
        }
        OpenPage();
        for (int c = 0; c < 4; ++c)
            Choose(page->Combo_Cycle_Tel, c);
        for (int k = 0; k < 6; ++k)
            Choose(page->combo_cameras_choix, k);
        Click(page->Code_tel_en_clair);
        Click(page->Camera_code);
        Click(page->SMTP_code);
        MoveTo(page->Tel, 2, 2);
        MoveTo(page, 2, 2);
        // Choosing every cycle and camera, toggling every reveal and hovering must write nothing,
        // even over odd values.
        EXPECT_EQ(Diff(), ImageDiff{});
        ClosePage();
    }
}

TEST_F(MiscPage, Highlights)
{
    OpenPage();
    struct Row {
        TControl* over;
        TPanel* lit;
    };
    // The panels and their groups; the controls inside them leave the highlight as it is.
    for (const Row& r :
         {Row{page->Numeros, page->Tel}, Row{page->CodeAcces, page->CodeAcces}, Row{page->Synth, page->Synth},
          Row{page->Buzzer, page->Buzzer}, Row{page->General, page->General}, Row{page->GroupBox1, page->Camera},
          Row{page->octets[5], page->Camera}}) {
        // Each panel is lowered when the pointer is over it or over its group, and every other
        // panel is reset.
        MoveTo(r.over, 2, 2);
        for (TPanel* p : {page->Tel, page->CodeAcces, page->Synth, page->Buzzer, page->General, page->Camera})
            EXPECT_EQ(p->BevelInner(), p == r.lit ? bvLowered : bvNone) << r.lit->Name() << " " << p->Name();
    }
    MoveTo(page, 2, 2);
    // Over the page's own surface no panel stays lit and the info line is empty.
    EXPECT_EQ(page->Camera->BevelInner(), bvNone);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "");
}

} // namespace
