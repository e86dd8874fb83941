// An entry that is not whole, left in its field on "Contrôle d'accès"
// (user 48's badge 65535 cleared and "7" typed, or his code 13579 cleared
// and "12" typed), met by each way the user changes page: the field refuses
// the entry once, with one message; the page, its tab and the focus in the
// field stay; the image holds what it held. Escape gives the field back,
// and then the page changes.
#include "core/image/ValueFormat.h"
#include "core/user/UserRecord.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Ctrl_Acces.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kBadgePage = 4; // Utilisation
constexpr int kNextPage = 5;  // Utilisation: the calendar

using Field = TMaskEdit* util::TForm_Util_Ctrl_Acces::*;

class RefusedEntry : public testkit::PageRig {
protected:
    util::TForm_Util_Ctrl_Acces* OpenWithEntryUnderWay(Field field, const char* keys)
    {
        core::WriteBadgeId(48, 65535);
        core::ParseCode5("13579").Write(core::ConfigurationImage + core::UserCodeOffset(48));
        auto* p = Open<util::TForm_Util_Ctrl_Acces>(shell::TabSet::Utilisation, kBadgePage);
        Choose(p->Select_Util, 47);
        Click(p->*field);
        (p->*field)->SelectAll();
        Key(VK_DELETE);
        Type(keys);
        return p;
    }
    util::TForm_Util_Ctrl_Acces* OpenWithBadgeUnderWay()
    {
        return OpenWithEntryUnderWay(&util::TForm_Util_Ctrl_Acces::ID_utilisateur, "7");
    }
    // The user's mouse as the host window reports it: each input runs
    // guarded, so that what it raises is shown to the user as the program
    // shows it.
    void HostClickAt(TPoint p)
    {
        Guarded([&] { MouseMoveTo(main, p, {}); });
        Guarded([&] { MouseButtonDown(main, p, mbLeft, {}); });
        Guarded([&] { MouseButtonUp(main, p, mbLeft, {}); });
        Guarded([] { Application->ProcessMessages(); });
    }
    void HostClick(const TControl* c, int x, int y) { HostClickAt(RootPoint(c, x, y)); }
    void HostClickTab(TPageControl* tabs, int page)
    {
        const TRect r = tabs->TabRect(tabs->Pages(page)->TabIndex());
        HostClick(tabs, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The close box of the maximised page, at the right end of the menu bar.
    void HostClickPageClose()
    {
        const TRect bar = main->MenuBarScreenRect();
        HostClickAt({bar.Right - 8 - main->Left(), (bar.Top + bar.Bottom) / 2 - main->Top()});
    }
};

struct Way {
    const char* what;
    std::function<void(util::TForm_Util_Ctrl_Acces*)> act;
};

TEST_F(RefusedEntry, AnEntryNotWholeKeepsThePageWithOneMessage)
{
    const Way ways[] = {
        // As a page's link to the other set ticks it, the keyboard still in the field.
        {"the Installation tab set ticked by the program", [this](auto*) { main->RadioButton_Inst->SetChecked(true); }},
        {"the calendar's tab", [this](auto*) { HostClickTab(main->PageControl1, kNextPage); }},
        {"the page's link to the calendar", [this](auto* p) { HostClick(p->Rac_Calend, 4, 4); }},
        {"the page's close box", [this](auto*) { HostClickPageClose(); }},
        {"Changer", [this](auto*) { HostClick(main->Changer_util, 10, 10); }},
        {"the Installation tab set", [this](auto*) { HostClick(main->RadioButton_Inst, 6, 8); }},
    };
    const struct {
        const char* what;
        Field field;
        const char* keys;
        const char* typed; // as the field shows it
        const char* kept;
    } entries[] = {
        {"the badge", &util::TForm_Util_Ctrl_Acces::ID_utilisateur, "7", "7____", "65535"},
        {"the code", &util::TForm_Util_Ctrl_Acces::Code_acces, "12", "12...", "13579"},
    };
    for (const auto& e : entries)
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(e.what) + ", " + w.what);
            ResetImage();
            util::TForm_Util_Ctrl_Acces* page = OpenWithEntryUnderWay(e.field, e.keys);
            TMaskEdit* field = page->*e.field;
            ASSERT_EQ(field->EditText(), e.typed);
            // Clearing the field and the first digits stored nothing.
            EXPECT_EQ(Diff(), testkit::ImageDiff{});

            boxes.Clear();
            boxes.Answer(IDOK);
            w.act(page);
            ASSERT_EQ(boxes.Asked().size(), 1u);
            EXPECT_EQ(AnsiToUtf8(boxes.Last().Text).rfind("Valeur saisie incorrecte.", 0), 0u);
            EXPECT_EQ(util::Form_Util_Ctrl_Acces, page);
            EXPECT_EQ(main->ActiveMDIChild(), page);
            EXPECT_EQ(main->PageControl1->ActivePageIndex(), kBadgePage);
            EXPECT_TRUE(main->PageControl1->Visible());
            EXPECT_TRUE(main->RadioButton_Util->Checked());
            EXPECT_EQ(FindControl(GetFocus()), field);
            EXPECT_EQ(field->EditText(), e.typed);
            EXPECT_EQ(Diff(), testkit::ImageDiff{});

            // Escape gives the field back as it was; the page then changes
            // without a word, and nothing was stored.
            Key(VK_ESCAPE);
            EXPECT_EQ(field->Text(), e.kept);
            HostClickTab(main->PageControl1, kNextPage);
            EXPECT_EQ(boxes.Asked().size(), 1u);
            EXPECT_EQ(util::Form_Util_Ctrl_Acces, nullptr);
            EXPECT_EQ(main->PageControl1->ActivePageIndex(), kNextPage);
            EXPECT_EQ(Diff(), testkit::ImageDiff{});
            main->ActiveMDIChild()->Close();
            Application->ProcessMessages();
        }
}

// The whole number is stored once the user leaves the field, for the user
// it was typed for, with the badge valid and enrolled.
TEST_F(RefusedEntry, AWholeBadgeIsStoredWhenTheFieldIsLeft)
{
    util::TForm_Util_Ctrl_Acces* page = OpenWithBadgeUnderWay();
    page->ID_utilisateur->SelectAll();
    Type("1234");
    EXPECT_EQ(page->ID_utilisateur->EditText(), "1234_");
    Type("5");
    EXPECT_EQ(Diff(), testkit::ImageDiff{});
    Choose(page->Select_Util, 0);
    EXPECT_EQ(Diff(), (testkit::ImageDiff{{1724, 0x48, 0x4B}, {6846, 0xFF, 0x30}, {6847, 0xFF, 0x39}}));
    EXPECT_EQ(core::BadgeId(1), 0u);
}

} // namespace
