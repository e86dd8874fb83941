// The telephone page's network and mail group acted on as a user does:
// octets as typed, automatic or manual addressing, ports, texts, the
// authentication kind and the user menu's right to change them.
#include "TelephonePage.h"
#include "core/install/NetworkSettings.h"

#include <cstring>
#include <string>

using namespace telephone_test;

namespace {

constexpr std::size_t kAddress = 9860;

TEST_F(TelephonePage, AnOctetIsTheNumberItsDigitsMake)
{
    struct Case {
        const char* keys; // typed one by one over the selected text
        std::size_t edit;
        std::uint8_t stored;
        const char* shownAfter;
    };
    const Case cases[] = {
        {"7", 3, 7, "007"},      // "7" and two blanks
        {"192", 7, 192, "192"},  // the mask's last octet, key by key
        {"999", 8, 255, "255"},  // bounded, as the ports are
        {"300", 15, 255, "255"}, // DNS
        {"", 0, 0, "000"},       // emptied
        {"40", 12, 40, "040"},   // gateway
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.edit) + " <- \"" + c.keys + "\"");
        ResetImage();
        OpenPage();
        const std::size_t offset = (c.edit < 12 ? kAddress : 9999 - 12) + c.edit;
        const std::uint8_t before = core::ConfigurationImage[offset];
        TypeInto(page->octets[c.edit], c.keys);
        // Under the caret the text stays as typed, and nothing is stored
        // before the entry is whole.
        EXPECT_EQ(page->octets[c.edit]->EditText().substr(0, std::strlen(c.keys)), c.keys);
        EXPECT_EQ(Diff(), ImageDiff{});
        Leave();
        EXPECT_EQ(Diff(), (before == c.stored ? ImageDiff{} : ImageDiff{{offset, before, c.stored}}));
        EXPECT_EQ(page->octets[c.edit]->Text(), c.shownAfter);
        ClosePage();
    }
}

// The first digits of a new octet are no address: the octet is stored
// once the user leaves it.
TEST_F(TelephonePage, TypingKeyByKeyStoresTheWholeOctetOnLeaving)
{
    OpenPage();
    Click(page->octets[1]);
    Type("\x01");
    Type("1");
    EXPECT_EQ(core::ConfigurationImage[kAddress + 1], 168);
    Type("9");
    EXPECT_EQ(core::ConfigurationImage[kAddress + 1], 168);
    Type("2");
    EXPECT_EQ(Diff(), ImageDiff{});
    Leave();
    EXPECT_EQ(Diff(), (ImageDiff{{kAddress + 1, 168, 192}}));
    EXPECT_EQ(page->octets[1]->Text(), "192");
}

TEST_F(TelephonePage, AutomaticAddressingZeroesOnlyTheAddress)
{
    OpenPage();
    EXPECT_TRUE(page->Manuel->Checked());
    Click(page->DHCP);
    EXPECT_EQ(Diff(),
              (ImageDiff{{kAddress, 192, 0}, {kAddress + 1, 168, 0}, {kAddress + 2, 1, 0}, {kAddress + 3, 10, 0}}));
    for (std::size_t k = 0; k < 16; ++k)
        EXPECT_EQ(page->octets[k]->Enabled(), k >= 12) << k;
    EXPECT_EQ(page->octets[3]->Text(), "010");
    // Back to manual: the address that the edits still show.
    Click(page->Manuel);
    EXPECT_EQ(Diff(), ImageDiff{});
    for (TMaskEdit* edit : page->octets)
        EXPECT_TRUE(edit->Enabled());
}

TEST_F(TelephonePage, ManualAfterAnAutomaticOpeningStartsAt192_168_0_0)
{
    std::memset(core::ConfigurationImage + kAddress, 0, 4);
    OpenPage();
    EXPECT_TRUE(page->DHCP->Checked());
    EXPECT_FALSE(page->octets[0]->Enabled());
    EXPECT_TRUE(page->octets[12]->Enabled());
    Click(page->Manuel);
    EXPECT_EQ(Diff(), (ImageDiff{{kAddress, 0, 192}, {kAddress + 1, 0, 168}}));
    EXPECT_EQ(page->octets[0]->Text(), "192");
}

TEST_F(TelephonePage, PortsAreBoundedOrRefused)
{
    struct Case {
        const char* text;
        bool stored;
        std::uint16_t port;
        const char* shown; // nullptr: the port kept
    };
    const Case cases[] = {{"70000", true, 65535, "65535"},
                          {"-5", true, 0, "0"},
                          {"abc", false, 0, nullptr},
                          {"", false, 0, nullptr},
                          {"8080", true, 8080, "8080"}};
    struct Port {
        TEdit* TForm_Inst_Tel::*edit;
        std::size_t offset;
        std::uint16_t factory;
    };
    const Port ports[] = {{&TForm_Inst_Tel::Port_Xport, 9872, 10001},
                          {&TForm_Inst_Tel::PortWeb, 11823, 80},
                          {&TForm_Inst_Tel::SMTPPort, 11918, 25}};
    for (const Port& p : ports)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(p.offset) + " <- \"" + c.text + "\"");
            ResetImage();
            OpenPage();
            TEdit* edit = page->*p.edit;
            // The whole text at once, set by the program: no port shows the
            // port kept.
            Click(edit);
            edit->SetText(c.text);
            Application->ProcessMessages();
            ImageDiff want;
            if (c.stored && c.port >> 8 != p.factory >> 8)
                want.push_back({p.offset, std::uint8_t(p.factory >> 8), std::uint8_t(c.port >> 8)});
            if (c.stored && (c.port & 0xFF) != (p.factory & 0xFF))
                want.push_back({p.offset + 1, std::uint8_t(p.factory & 0xFF), std::uint8_t(c.port & 0xFF)});
            EXPECT_EQ(Diff(), want);
            EXPECT_EQ(edit->Text(), c.shown ? c.shown : std::to_string(p.factory));
            ClosePage();
        }
}

TEST_F(TelephonePage, MailTextsAtTheirOffsets)
{
    OpenPage();
    EXPECT_EQ(page->SMTPPassword->PasswordChar(), '#');
    TypeInto(page->serveur_smtp, "smtp.example.fr");
    TypeInto(page->SMTPUser, "alarme");
    TypeInto(page->SMTPPassword, "s3cret");
    TypeInto(page->email_source, "centrale@example.fr");
    EXPECT_EQ(Diff(), Expected([](std::uint8_t* im) {
                  PutText(im, 9874, "centrale@example.fr");
                  PutText(im, 9939, "smtp.example.fr");
                  PutText(im, 11825, "alarme");
                  PutText(im, 11889, "s3cret"); // held as typed: the controller logs in with it
              }));
    Click(page->SMTP_clair);
    EXPECT_EQ(page->SMTPPassword->PasswordChar(), '\0');
    EXPECT_EQ(page->SMTPPassword->Text(), "s3cret");
    Click(page->SMTP_clair);
    EXPECT_EQ(page->SMTPPassword->PasswordChar(), '#');
}

TEST_F(TelephonePage, TheLongestTextsStayInsideTheirFields)
{
    OpenPage();
    const std::string longText(80, 'x');
    for (TEdit* edit : {page->serveur_smtp, page->SMTPUser, page->SMTPPassword, page->email_source}) {
        edit->SetText(longText); // a paste beyond the edit's length
        Application->ProcessMessages();
    }
    EXPECT_EQ(core::ImageText(core::kSmtpPassword).size(), 28u);
    EXPECT_EQ(core::ImageText(core::kSmtpServer).size(), 59u);
    EXPECT_EQ(core::ConfigurationImage[9938], 0); // the sender's 65th byte is never written
    EXPECT_EQ(NotOwned(core::ImageOwner::InstallProbes), ImageDiff{});
    for (std::size_t offset : {std::size_t{9938}, std::size_t{9998}, std::size_t{11888}, std::size_t{11917}})
        EXPECT_EQ(core::ConfigurationImage[offset], 0) << offset;
}

TEST_F(TelephonePage, AuthenticationByItemOnly)
{
    struct Case {
        std::uint8_t before;
        const char* typed; // nullptr: "SMTP" chosen in the list
        std::uint8_t after;
    };
    const Case cases[] = {{0, nullptr, 1}, {0, "smtp", 1}, {1, "Aucune", 0},
                          {0, "Plain", 0}, {1, "xyz", 1},  {0xFF, "xyz", 0xFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "chosen");
        ResetImage();
        core::ConfigurationImage[core::kSmtpAuthentication] = c.before;
        OpenPage();
        if (c.typed)
            TypeInto(page->TypeAuthentification, c.typed);
        else
            Choose(page->TypeAuthentification, 1);
        EXPECT_EQ(Diff(), (c.before == c.after ? ImageDiff{} : ImageDiff{{11920, c.before, c.after}}));
        ClosePage();
    }
}

TEST_F(TelephonePage, TheUserMenuRightIsCycleOnesBitWhicheverCycleIsShown)
{
    OpenPage(3);
    EXPECT_TRUE(page->Modif_config_reso->Checked());
    Click(page->Modif_config_reso);
    EXPECT_EQ(Diff(), (ImageDiff{{1280, 0xFF, 0xBF}}));
    // Cycle 1's own boxes leave the bit as it is.
    Choose(page->Combo_Cycle_Tel, 0);
    for (TCheckBox* box : page->Aut_modif)
        Click(box);
    EXPECT_EQ(Diff(), (ImageDiff{{1280, 0xFF, 0x80}}));
}

} // namespace
