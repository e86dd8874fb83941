// The ports, codes, indexes and addresses that the pages hold until the
// user's entry is whole, typed as a user types them: what the field shows
// once it is left is what the image keeps. An entry that is no value (a
// port that is no number, a code of one to four digits) is refused as a
// masked field refuses an incomplete one: one message, the focus kept, the
// image untouched; Escape gives any held field back the value it keeps;
// text the page writes while the user's entry is under way is stored.
#include "core/image/ValueFormat.h"
#include "core/install/NetworkSettings.h"
#include "core/install/SnmpSyslogSettings.h"
#include "core/install/TelephoneSettings.h"
#include "core/user/UserOptions.h"
#include "core/user/UserRecord.h"
#include "eib/Inst_EIB.h"
#include "install/Inst_Aut_Tech.h"
#include "install/Inst_Tel.h"
#include "install/Inst_Telec.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Ctrl_Acces.h"
#include "util/Util_Divers.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;
using testkit::ImageDiff;

namespace held_fields {

constexpr int kTechPage = 5;
constexpr int kTelephonePage = 12;
constexpr int kSnmpPage = 13;
constexpr int kEibOutputPage = 15;
constexpr int kAccessPage = 4; // Utilisation
constexpr int kMiscPage = 7;   // Utilisation

class HeldFields : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;

    install::TForm_Inst_Tel* Telephone() { return Open<install::TForm_Inst_Tel>(kTelephonePage); }
    install::TForm_Inst_Telec* Snmp()
    {
        core::WriteImageBit(core::kSnmpValidated, true);
        return Open<install::TForm_Inst_Telec>(kSnmpPage);
    }
    util::TForm_Util_Divers* Misc() { return Open<util::TForm_Util_Divers>(shell::TabSet::Utilisation, kMiscPage); }
    util::TForm_Util_Divers* MiscOnCamera3()
    {
        auto* p = Misc();
        Choose(p->combo_cameras_choix, 2);
        return p;
    }
    // User 48, his code shown in clear.
    util::TForm_Util_Ctrl_Acces* AccessUser48()
    {
        auto* p = Open<util::TForm_Util_Ctrl_Acces>(shell::TabSet::Utilisation, kAccessPage);
        Choose(p->Select_Util, 47);
        Click(p->Code_en_clair);
        return p;
    }
    // Technical input 1, a pulse counter.
    install::TForm_Inst_Aut_Tech* Counter1()
    {
        core::TechInputRecord(1).Set(core::techinput::Kind, 3);
        auto* p = Open<install::TForm_Inst_Aut_Tech>(kTechPage);
        Choose(p->Select_ent_tech, 0);
        return p;
    }
    // The first EIB/KNX output with its own commands.
    eib::TForm_Inst_EIB* EibOutput1()
    {
        auto* p = Open<eib::TForm_Inst_EIB>(kEibOutputPage);
        Choose(p->liste_nom_sorties, 0);
        Click(p->Chk_personalise_ON);
        return p;
    }

    static AnsiString TextOf(TWinControl* field)
    {
        if (auto* edit = dynamic_cast<widgets::TVWKCustomEdit*>(field))
            return edit->GetText();
        return field->Text();
    }
    // The field's whole text replaced by the keys, the focus staying in it.
    void TypeOver(TWinControl* field, const char* keys)
    {
        field->SetFocus();
        if (auto* edit = dynamic_cast<widgets::TVWKCustomEdit*>(field))
            edit->SelectAll();
        else
            Type("\x01");
        if (*keys)
            Type(keys);
        else
            Key(VK_BACK, "\b");
    }
    // A key as the host window hands it over: what it raises is shown to the
    // user as the program shows it.
    void HostKey(WORD vk)
    {
        Guarded([&] { Key(vk); });
    }
    // The field's page opened, the image as it then is taken for the diff.
    TWinControl* OpenField(const std::function<TWinControl*(HeldFields&)>& open)
    {
        TWinControl* field = open(*this);
        snapshot.Take();
        return field;
    }
    void ClosePage()
    {
        main->ActiveMDIChild()->Close();
        Application->ProcessMessages();
    }
};

struct Field {
    const char* what;
    std::function<TWinControl*(HeldFields&)> open; // opens its page, returns the field
};

template <class F>
std::function<TWinControl*(HeldFields&)> On(F* (HeldFields::*page)(), auto F::*field)
{
    return [page, field](HeldFields& r) -> TWinControl* { return (r.*page)()->*field; };
}

// Every port edit (one handler serves the controller's, the mail's, the
// web server's, the cameras' and SNMP's) and every code edit, each with an
// entry that is no value: the field is not left, and Escape gives it back.
TEST_F(HeldFields, AnEntryThatIsNoPortOrCodeIsRefusedUntilEscape)
{
    using install::TForm_Inst_Tel;
    using install::TForm_Inst_Telec;
    using util::TForm_Util_Divers;
    const Field ports[] = {
        {"Télép., controller port", On(&HeldFields::Telephone, &TForm_Inst_Tel::Port_Xport)},
        {"Télép., web server port", On(&HeldFields::Telephone, &TForm_Inst_Tel::PortWeb)},
        {"Télép., SMTP port", On(&HeldFields::Telephone, &TForm_Inst_Tel::SMTPPort)},
        {"Divers, SMTP port", On(&HeldFields::Misc, &TForm_Util_Divers::SMTPPort)},
        {"Divers, camera's LAN port", On(&HeldFields::MiscOnCamera3, &TForm_Util_Divers::txt_cameras_portint)},
        {"Divers, camera's remote port", On(&HeldFields::MiscOnCamera3, &TForm_Util_Divers::txt_cameras_portNAT)},
        {"SNMP, access code port", On(&HeldFields::Snmp, &TForm_Inst_Telec::SNMPPortAuthentification)},
    };
    const Field codes[] = {
        {"Contrôle d'accès, user 48's code", On(&HeldFields::AccessUser48, &util::TForm_Util_Ctrl_Acces::Code_acces)},
        {"Divers, remote code", On(&HeldFields::Misc, &TForm_Util_Divers::Code_tel_1)},
        {"Divers, local code", On(&HeldFields::Misc, &TForm_Util_Divers::Code_logiciel)},
        {"Télép., remote code", On(&HeldFields::Telephone, &TForm_Inst_Tel::Code_tel)},
        {"SNMP, access code", On(&HeldFields::Snmp, &TForm_Inst_Telec::SNMPCodeAccess)},
    };
    struct Case {
        const Field* field;
        const char* keys; // "": the field cleared with BackSpace
    };
    std::vector<Case> cases;
    for (const Field& f : ports)
        for (const char* keys : {"", "25x"})
            cases.push_back({&f, keys});
    for (const Field& f : codes)
        for (const char* keys : {"12", "1234"})
            cases.push_back({&f, keys});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field->what) + " <- \"" + c.keys + "\"");
        ResetImage();
        const core::AccessCode code = core::ParseCode5("13579");
        core::SetRemoteAccessCode(code);
        core::SetLocalAccessCode(code);
        core::SetSnmpAccessCode(code);
        code.Write(core::ConfigurationImage + core::UserCodeOffset(48));
        TWinControl* field = OpenField(c.field->open);
        ASSERT_NE(field, nullptr);
        const AnsiString kept = TextOf(field);
        TypeOver(field, c.keys);
        const AnsiString typed = TextOf(field);
        ASSERT_NE(typed, kept);

        boxes.Clear();
        boxes.Answer(IDOK);
        HostKey(VK_TAB);
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(AnsiToUtf8(boxes.Last().Text).rfind("Valeur saisie incorrecte.", 0), 0u);
        EXPECT_EQ(FindControl(GetFocus()), field);
        EXPECT_EQ(TextOf(field), typed);
        EXPECT_EQ(Diff(), ImageDiff{});

        Key(VK_ESCAPE);
        EXPECT_EQ(TextOf(field), kept);
        HostKey(VK_TAB);
        EXPECT_EQ(boxes.Asked().size(), 1u);
        EXPECT_NE(FindControl(GetFocus()), field);
        EXPECT_EQ(Diff(), ImageDiff{});
        ClosePage();
    }
}

// A code field cleared entirely still means no code; five digits are a code.
TEST_F(HeldFields, ACodeIsFiveDigitsOrNone)
{
    for (const char* keys : {"", "24680"}) {
        SCOPED_TRACE(std::string("\"") + keys + "\"");
        ResetImage();
        core::SetRemoteAccessCode(core::ParseCode5("13579"));
        install::TForm_Inst_Tel* page = Telephone();
        TypeOver(page->Code_tel, keys);
        boxes.Clear();
        HostKey(VK_TAB);
        EXPECT_TRUE(boxes.Asked().empty());
        EXPECT_EQ(core::RemoteAccessCode(), core::ParseCode5(keys));
        EXPECT_EQ(core::RemoteAccessCode().IsNone(), !*keys);
        ClosePage();
    }
}

// Escape in any held field, masked or not, gives back the value it keeps,
// and leaving it then stores nothing.
TEST_F(HeldFields, EscapeGivesBackTheKeptValue)
{
    const struct {
        Field field;
        const char* keys;
    } cases[] = {
        {{"SNMP, access code port", On(&HeldFields::Snmp, &install::TForm_Inst_Telec::SNMPPortAuthentification)},
         "777"},
        {{"Télép., SMTP port", On(&HeldFields::Telephone, &install::TForm_Inst_Tel::SMTPPort)}, "2525"},
        {{"Télép., system number", On(&HeldFields::Telephone, &install::TForm_Inst_Tel::Num_syst)}, "42"},
        {{"Ent. Tech., counter's action index", On(&HeldFields::Counter1, &install::TForm_Inst_Aut_Tech::Index_cp)},
         "42"},
        {{"EIB/KNX, main group", [](HeldFields& r) -> TWinControl* { return r.EibOutput1()->S_addr_gr.Field(0); }},
         "7"},
        {{"EIB/KNX, sub group", [](HeldFields& r) -> TWinControl* { return r.EibOutput1()->S_addr_gr.Field(2); }},
         "300"},
        {{"Divers, local code", On(&HeldFields::Misc, &util::TForm_Util_Divers::Code_logiciel)}, "24680"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.what);
        ResetImage();
        TWinControl* field = OpenField(c.field.open);
        ASSERT_NE(field, nullptr);
        const AnsiString kept = TextOf(field);
        TypeOver(field, c.keys);
        ASSERT_NE(TextOf(field), kept);
        boxes.Clear();
        Key(VK_ESCAPE);
        EXPECT_EQ(TextOf(field), kept);
        Leave();
        EXPECT_NE(FindControl(GetFocus()), field);
        EXPECT_TRUE(boxes.Asked().empty());
        EXPECT_EQ(Diff(), ImageDiff{});
        ClosePage();
    }
}

// Text the page writes into a field while the user's entry there is held
// takes the place of that entry, and is what the image keeps.
TEST_F(HeldFields, TextThePageWritesDuringAnEntryIsStored)
{
    const struct {
        Field field;
        const char* keys;
        const char* written;
        ImageDiff stored;
    } cases[] = {
        {{"Télép., SMTP port", On(&HeldFields::Telephone, &install::TForm_Inst_Tel::SMTPPort)},
         "2525",
         "587",
         {{core::kSmtpPort, 0x00, 0x02}, {core::kSmtpPort + 1, 25, 0x4B}}},
        {{"Télép., remote code", On(&HeldFields::Telephone, &install::TForm_Inst_Tel::Code_tel)},
         "12",
         "24680",
         {{6062, 0x00, 0x02}, {6063, 0x00, 0x46}, {6064, 0x00, 0x80}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.what);
        ResetImage();
        TWinControl* field = OpenField(c.field.open);
        ASSERT_NE(field, nullptr);
        TypeOver(field, c.keys);
        field->SetText(c.written);
        const AnsiString shown = TextOf(field);
        boxes.Clear();
        HostKey(VK_TAB);
        EXPECT_TRUE(boxes.Asked().empty());
        EXPECT_EQ(TextOf(field), shown);
        EXPECT_EQ(Diff(), c.stored);
        ClosePage();
    }
}

} // namespace held_fields
