// An entry that a page judges once it is complete (on leaving the field or
// on Enter), left under way in the focused field while the user saves,
// closes the window, closes the page or shows another page from what takes
// no focus (the toolbar's speed buttons, the page's close button in the menu
// bar, a link on the page): the entry is judged and stored first, so the
// file and the image hold what the field then shows.
#include "core/files/ConfigurationFile.h"
#include "core/install/NameRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/user/UserRecord.h"
#include "eib/Inst_EIB.h"
#include "install/Inst_Noms.h"
#include "install/Inst_Tel.h"
#include "platform/win/Clipboard.h"
#include "shell/PageForm.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Ctrl_Acces.h"
#include "util/Util_Scenarios.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kAccessPage = 4;    // Utilisation
constexpr int kCalendarPage = 5;  // Utilisation
constexpr int kScenariosPage = 6; // Utilisation
constexpr int kNamesPage = 0;
constexpr int kEibOutputPage = 15;
constexpr int kTelephonePage = 12;

class EntryUnderWay : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;
    void SetUp() override
    {
        PageRig::SetUp();
        file = dir.File("site.zrk");
        core::CurrentFileName = file;
        core::Untitled = 0;
    }

    // User 48's badge field on "Contrôle d'accès".
    TWinControl* Badge()
    {
        auto* p = Open<util::TForm_Util_Ctrl_Acces>(shell::TabSet::Utilisation, kAccessPage);
        Choose(p->Select_Util, 47);
        return p->ID_utilisateur;
    }
    // The mail server's port on the telephone page.
    TWinControl* SmtpPort() { return Open<install::TForm_Inst_Tel>(kTelephonePage)->SMTPPort; }
    // User 48's access code.
    TWinControl* AccessCode() { return dynamic_cast<util::TForm_Util_Ctrl_Acces*>(Badge()->Owner())->Code_acces; }
    // Fields that Enter (or their OK button) stores: user 48's name,
    // scenario 5's name, and the name of loop 2 on the naming page.
    TWinControl* UserName() { return dynamic_cast<util::TForm_Util_Ctrl_Acces*>(Badge()->Owner())->Edit_nom; }
    TWinControl* ScenarioName()
    {
        auto* p = Open<util::TForm_Util_Scenarios>(shell::TabSet::Utilisation, kScenariosPage);
        Choose(p->indice_scenario, 4);
        return p->Edit_nom;
    }
    TWinControl* LoopName()
    {
        auto* p = Open<install::TForm_Inst_Noms>(kNamesPage);
        Click(p->nameLists[0], 10, 1 * 13 + 6);
        return p->Edit_nom;
    }
    // The EIB/KNX value of an output's ON edge, 16 bits in the temperature unit.
    TWinControl* Temperature()
    {
        auto* p = Open<eib::TForm_Inst_EIB>(kEibOutputPage);
        Choose(p->liste_nom_sorties, 0);
        Click(p->Chk_personalise_ON);
        Click(p->onEdge.bits16);
        Choose(p->onEdge.unit, 1);
        return p->onEdge.value;
    }
    // The field's whole text replaced key by key, the focus staying in it.
    void TypeOver(TWinControl* field, const char* keys)
    {
        SelectWhole(field);
        Type(keys);
    }
    // The field's whole text replaced by a paste (Ctrl+V) into it.
    void PasteOver(TWinControl* field, const char* text)
    {
        ClipboardSetText(text);
        SelectWhole(field);
        Type("\x16");
    }
    void SelectWhole(TWinControl* field)
    {
        Click(field);
        if (auto* edit = dynamic_cast<widgets::TVWKCustomEdit*>(field))
            edit->SelectAll();
        else
            Type("\x01");
        ASSERT_EQ(FindControl(GetFocus()), field);
    }
    static AnsiString TextOf(TWinControl* field)
    {
        if (auto* edit = dynamic_cast<widgets::TVWKCustomEdit*>(field))
            return edit->GetText();
        return field->Text();
    }
    // A press on the close button that the menu bar shows for the maximised
    // page, at the bar's right end.
    void PressPageCloseButton()
    {
        const TRect bar = main->MenuBarScreenRect();
        const TPoint p{bar.Right - 10 - main->Left(), (bar.Top + bar.Bottom) / 2 - main->Top()};
        MouseMoveTo(main, p, {});
        MouseButtonDown(main, p, mbLeft, {});
        MouseButtonUp(main, p, mbLeft, {});
        Application->ProcessMessages();
    }
    // Each byte holds its value in the image.
    static void ExpectStored(const std::vector<testkit::ByteChange>& bytes)
    {
        for (const testkit::ByteChange& b : bytes)
            EXPECT_EQ(int(core::ConfigurationImage[b.offset]), int(b.after)) << b.offset;
    }
    // The image as the saved file gives it back.
    void ReadBackFile()
    {
        ResetImage();
        ASSERT_TRUE(core::OpenConfiguration(file).ok);
    }

    std::string file;
};

struct Entry {
    const char* what;
    TWinControl* (EntryUnderWay::*field)();
    void (EntryUnderWay::*enter)(TWinControl*, const char*);
    const char* text;
    const char* shown;                       // the field once the entry is judged
    std::vector<testkit::ByteChange> stored; // offset, (ignored), value
    shell::TabSet otherSet;
    int otherPage;
    bool name = false; // a name field, which Enter or its OK button stores too
};

// A name's characters and its terminator at `offset`.
std::vector<testkit::ByteChange> NameBytes(std::size_t offset, const std::string& name)
{
    std::vector<testkit::ByteChange> bytes;
    for (std::size_t i = 0; i <= name.size(); ++i)
        bytes.push_back({offset + i, 0, std::uint8_t(i < name.size() ? name[i] : 0)});
    return bytes;
}

const std::vector<Entry>& Entries()
{
    static const std::vector<Entry> entries = {
        {"badge 70000 typed",
         &EntryUnderWay::Badge,
         &EntryUnderWay::TypeOver,
         "70000",
         "65535",
         {{6845, 0, 0x00}, {6846, 0, 0xFF}, {6847, 0, 0xFF}},
         shell::TabSet::Utilisation,
         kCalendarPage},
        {"badge 70000 pasted",
         &EntryUnderWay::Badge,
         &EntryUnderWay::PasteOver,
         "70000",
         "65535",
         {{6845, 0, 0x00}, {6846, 0, 0xFF}, {6847, 0, 0xFF}},
         shell::TabSet::Utilisation,
         kCalendarPage},
        {"user 48's name typed", &EntryUnderWay::UserName, &EntryUnderWay::TypeOver, "Paul", "Paul",
         NameBytes(9192, "Paul"), shell::TabSet::Utilisation, kCalendarPage, true},
        {"scenario 5's name typed", &EntryUnderWay::ScenarioName, &EntryUnderWay::TypeOver, "Nuit", "Nuit",
         NameBytes(core::kScenarioNamesOffset + core::kNameSize * 4, "Nuit"), shell::TabSet::Utilisation, kCalendarPage,
         true},
        {"loop 2's name typed", &EntryUnderWay::LoopName, &EntryUnderWay::TypeOver, "Garage", "Garage",
         NameBytes(std::size_t(core::ObjectNameRecord(core::NameList::Loops, 1) - core::ConfigurationImage), "Garage"),
         shell::TabSet::Installation, 3, true},
        {"temperature 20000 typed",
         &EntryUnderWay::Temperature,
         &EntryUnderWay::TypeOver,
         "20000",
         "8191",
         {{11049, 0, 8}, {11050, 0, 0x1F}, {11051, 0, 0xFF}},
         shell::TabSet::Installation,
         0},
    };
    return entries;
}

// The toolbar's Save, clicked at once: the file holds the judged value, and
// the field shows it.
TEST_F(EntryUnderWay, TheToolbarSaveStoresTheEntryFirst)
{
    for (const Entry& e : Entries()) {
        SCOPED_TRACE(e.what);
        ResetImage();
        TWinControl* field = (this->*e.field)();
        (this->*e.enter)(field, e.text);
        ASSERT_EQ(TextOf(field), e.text);
        Click(main->FileSaveBtn);
        EXPECT_EQ(TextOf(field), e.shown);
        ReadBackFile();
        ExpectStored(e.stored);
        main->ActiveMDIChild()->Close();
        Application->ProcessMessages();
    }
}

// The page going while the entry is under way, for another page shown from
// the main window or by its close button in the menu bar: the entry is
// stored before the page closes, so the toolbar's Save made after writes it.
TEST_F(EntryUnderWay, ThePageGoingStoresTheEntryFirst)
{
    for (bool byCloseButton : {false, true})
        for (const Entry& e : Entries()) {
            SCOPED_TRACE(std::string(e.what) + (byCloseButton ? ", the page's close button" : ", another page"));
            ResetImage();
            TWinControl* field = (this->*e.field)();
            TForm* page = main->ActiveMDIChild();
            (this->*e.enter)(field, e.text);
            if (byCloseButton)
                PressPageCloseButton();
            else
                SelectPage(e.otherSet, e.otherPage);
            EXPECT_TRUE(boxes.Asked().empty());
            ASSERT_NE(main->ActiveMDIChild(), page);
            Click(main->FileSaveBtn);
            ReadBackFile();
            ExpectStored(e.stored);
            shell::CloseOpenForm();
            Application->ProcessMessages();
        }
}

// The page's own link to the calendar takes no focus either.
TEST_F(EntryUnderWay, ThePageLinkToTheCalendarStoresTheBadgeFirst)
{
    TWinControl* field = Badge();
    TypeOver(field, "70000");
    Click(dynamic_cast<util::TForm_Util_Ctrl_Acces*>(main->ActiveMDIChild())->Rac_Calend);
    ASSERT_EQ(util::Form_Util_Ctrl_Acces, nullptr);
    EXPECT_EQ(core::BadgeId(48), 65535u);
}

// Closing the window with nothing else changed, from its close box or
// while another program's window is in front of it: the entry pasted makes
// the configuration changed, so the save question is asked, and the save
// writes the judged value.
TEST_F(EntryUnderWay, ClosingTheWindowOffersTheEntryForSaving)
{
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "window active" : "window behind another");
        ResetImage();
        file = dir.File("site.zrk");
        ASSERT_TRUE(core::SaveConfiguration(file).ok);
        main->Show();
        TWinControl* field = Badge();
        PasteOver(field, "70000");
        if (!active) {
            main->Perform(WM_ACTIVATE, WA_INACTIVE, 0);
            ASSERT_EQ(GetFocus(), HWND(0));
        }
        file = dir.File(active ? "closing.zrk" : "closing-behind.zrk");
        boxes.Clear();
        boxes.Answer(IDYES).ChooseFile(Utf8ToAnsi(file));
        main->Close();
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Voulez vous sauvegarder avant la fermeture ?");
        EXPECT_FALSE(main->Visible());
        ReadBackFile();
        EXPECT_EQ(core::BadgeId(48), 65535u);
        main->Perform(WM_ACTIVATE, WA_ACTIVE, 0);
    }
}

// A name typed, then left by Tab: it is stored for its record, so that the
// configuration counts as changed and the toolbar's Save writes it.
TEST_F(EntryUnderWay, ANameLeftByTabIsStored)
{
    for (const Entry& e : Entries()) {
        if (!e.name)
            continue;
        SCOPED_TRACE(e.what);
        ResetImage();
        ASSERT_TRUE(core::SaveConfiguration(file).ok);
        TWinControl* field = (this->*e.field)();
        (this->*e.enter)(field, e.text);
        Leave();
        EXPECT_NE(FindControl(GetFocus()), field);
        EXPECT_EQ(TextOf(field), e.text);
        ExpectStored(e.stored);
        EXPECT_TRUE(core::ConfigurationChanged());
        Click(main->FileSaveBtn);
        ReadBackFile();
        ExpectStored(e.stored);
        main->ActiveMDIChild()->Close();
        Application->ProcessMessages();
    }
}

// A name typed, then Enter: it is stored once, as leaving the field stores
// it. Each store shows the name again in the page's list of names.
TEST_F(EntryUnderWay, EnterStoresANameOnce)
{
    const struct {
        const char* what;
        TWinControl* (EntryUnderWay::*field)();
        std::function<TStrings*(TForm*)> names;
    } cases[] = {
        {"user 48", &EntryUnderWay::UserName,
         [](TForm* f) { return dynamic_cast<util::TForm_Util_Ctrl_Acces*>(f)->Select_Util->Items(); }},
        {"scenario 5", &EntryUnderWay::ScenarioName,
         [](TForm* f) { return dynamic_cast<util::TForm_Util_Scenarios*>(f)->indice_scenario->Items(); }},
        {"loop 2", &EntryUnderWay::LoopName,
         [](TForm* f) { return dynamic_cast<install::TForm_Inst_Noms*>(f)->nameLists[0]->Items(); }},
    };
    int shows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetImage();
        TWinControl* field = (this->*c.field)();
        auto* names = dynamic_cast<TStringList*>(c.names(main->ActiveMDIChild()));
        ASSERT_NE(names, nullptr);
        names->OnChange = [&shows, show = names->OnChange](TObject* s) {
            ++shows;
            show(s);
        };
        TypeOver(field, "Pierre");
        shows = 0;
        Key(VK_RETURN, "\r");
        const int byEnter = shows;
        TypeOver(field, "Jacques");
        shows = 0;
        Leave();
        EXPECT_GT(shows, 0);
        EXPECT_EQ(byEnter, shows);
        main->ActiveMDIChild()->Close();
        Application->ProcessMessages();
    }
}

// A name typed, then another record chosen in the page's list: the name
// goes to the record it was typed for, the other keeps its own.
TEST_F(EntryUnderWay, ANameIsStoredForTheRecordItWasTypedFor)
{
    const struct {
        const char* what;
        TWinControl* (EntryUnderWay::*field)();
        std::function<void(EntryUnderWay&, TForm*)> chooseAnother;
        std::size_t typedFor, other; // the two names' offsets
    } cases[] = {
        {"user 48, then user 1", &EntryUnderWay::UserName,
         [](EntryUnderWay& r, TForm* f) { r.Choose(dynamic_cast<util::TForm_Util_Ctrl_Acces*>(f)->Select_Util, 0); },
         core::UserNameOffset(48), core::UserNameOffset(1)},
        {"scenario 5, then scenario 7", &EntryUnderWay::ScenarioName,
         [](EntryUnderWay& r, TForm* f) { r.Choose(dynamic_cast<util::TForm_Util_Scenarios*>(f)->indice_scenario, 6); },
         core::kScenarioNamesOffset + core::kNameSize * 4, core::kScenarioNamesOffset + core::kNameSize * 6},
        {"loop 2, then loop 3", &EntryUnderWay::LoopName,
         [](EntryUnderWay& r, TForm* f) {
             r.Click(dynamic_cast<install::TForm_Inst_Noms*>(f)->nameLists[0], 10, 2 * 13 + 6);
         },
         std::size_t(core::ObjectNameRecord(core::NameList::Loops, 1) - core::ConfigurationImage),
         std::size_t(core::ObjectNameRecord(core::NameList::Loops, 2) - core::ConfigurationImage)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetImage();
        TWinControl* field = (this->*c.field)();
        const std::vector<std::uint8_t> otherBefore(core::ConfigurationImage + c.other,
                                                    core::ConfigurationImage + c.other + core::kNameSize);
        TypeOver(field, "Typed");
        c.chooseAnother(*this, main->ActiveMDIChild());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(core::ConfigurationImage + c.typedFor)), "Typed");
        EXPECT_EQ(std::vector<std::uint8_t>(core::ConfigurationImage + c.other,
                                            core::ConfigurationImage + c.other + core::kNameSize),
                  otherBefore);
        EXPECT_NE(TextOf(field), "Typed");
        main->ActiveMDIChild()->Close();
        Application->ProcessMessages();
    }
}

// An entry its field refuses (a badge number not whole, a port that is no
// number, part of a code) is said once and keeps the focus; the save is not
// made and the page closed by its close button stays open.
TEST_F(EntryUnderWay, AnEntryTheFieldRefusesStopsTheSaveAndThePagesClosing)
{
    struct Action {
        const char* what;
        std::function<void()> act;
    };
    const Action actions[] = {
        {"the toolbar's Save", [&] { Click(main->FileSaveBtn); }},
        {"the page's close button", [&] { PressPageCloseButton(); }},
    };
    const struct {
        const char* what;
        TWinControl* (EntryUnderWay::*field)();
        const char* refused;
        const char* shown; // the refused entry as the field shows it
        const char* whole;
        std::vector<testkit::ByteChange> stored; // offset, (ignored), value
    } entries[] = {
        {"badge", &EntryUnderWay::Badge, "700", "700__", "12345", {{6846, 0, 0x30}, {6847, 0, 0x39}}},
        {"SMTP port", &EntryUnderWay::SmtpPort, "25x", "25x", "587", {{11918, 0, 0x02}, {11919, 0, 0x4B}}},
        {"access code",
         &EntryUnderWay::AccessCode,
         "12",
         "12...",
         "24680",
         {{6285, 0, 0x02}, {6286, 0, 0x46}, {6287, 0, 0x80}}},
    };
    for (const auto& e : entries)
        for (const Action& a : actions) {
            SCOPED_TRACE(std::string(e.what) + ", " + a.what);
            ResetImage();
            ASSERT_TRUE(core::SaveConfiguration(file).ok);
            TWinControl* field = (this->*e.field)();
            TForm* page = main->ActiveMDIChild();
            core::ConfigurationImage[200] ^= 0x5A; // an edit made before
            TypeOver(field, e.refused);
            ASSERT_EQ(TextOf(field), e.shown);
            boxes.Clear();
            boxes.Answer(IDOK);
            a.act();
            ASSERT_EQ(boxes.Asked().size(), 1u);
            EXPECT_EQ(AnsiToUtf8(boxes.Last().Text).rfind("Valeur saisie incorrecte.", 0), 0u);
            EXPECT_EQ(FindControl(GetFocus()), field);
            EXPECT_EQ(main->ActiveMDIChild(), page);
            EXPECT_TRUE(core::ConfigurationChanged());
            // The entry made whole, the page closes.
            TypeOver(field, e.whole);
            PressPageCloseButton();
            EXPECT_NE(main->ActiveMDIChild(), page);
            ExpectStored(e.stored);
            shell::CloseOpenForm();
            Application->ProcessMessages();
        }
}

} // namespace
