// The captions of the pages, opened as a user opens them: each caption label
// holds its text; a caption keeps the edge it stands on against its field or
// column, whatever text the program writes into it; a caption over a chart
// leaves the chart's lines whole; a caption is grey exactly while its
// control is disabled; the captions of one box share its font's weight, as
// the plain captions they were did, and none stands on the box's frame line
// or touches a neighbour.
#include "core/install/PhysicalIO.h"
#include "core/install/TechInputRecord.h"
#include "core/install/X10Region.h"
#include "core/session/UserRights.h"
#include "install/Inst_Aut_Tech.h"
#include "install/Inst_X10.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/TextMeasure.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/DrawText.h"
#include "platform/host/HostWindow.h"
#include "screens/Util_Dessins.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Ctrl_Acces.h"
#include "widgets/vsk/vskLabel.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::TControl;

// The text's extent a caption shows: what its class draws of it, from its
// alignment, clipped to its bounds (parent coordinates). A title is a bold
// caption on its box's first line: a panel's heading, or a title standing on
// a group box's frame line; it stands bold over regular captions.
struct Caption {
    TControl* control;
    platform::AnsiString text;
    bool bold;
    bool title;
    platform::TRect ink;
};

// The one-line captions of a container: plain labels and caption labels in
// the pages' caption font, with a text.
std::vector<Caption> CaptionsIn(const platform::TWinControl* parent)
{
    std::vector<Caption> out;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        const auto* plain = dynamic_cast<const platform::TCustomLabel*>(c);
        const auto* vsk = dynamic_cast<const widgets::TvskLabel*>(c);
        if ((!plain && !vsk) || !c->Visible() || c->Caption().empty())
            continue;
        platform::TFont* font = c->Font();
        if ((plain && plain->WordWrap()) || font->Name() != "MS Sans Serif" || font->Height() != -11)
            continue;
        const int tw =
            std::min(platform::TTextMeter(font).Width(c->Caption()) + (vsk ? vsk->Effect3D()->Depth() : 0), c->Width());
        const platform::TAlignment a = plain ? plain->Alignment() : platform::taCenter;
        const int left = a == platform::taLeftJustify    ? c->Left()
                         : a == platform::taRightJustify ? c->Left() + c->Width() - tw
                                                         : c->Left() + (c->Width() - tw) / 2;
        const bool bold = font->Style().Contains(platform::fsBold);
        out.push_back({c, c->Caption(), bold, bold && c->Top() < 13,
                       platform::Rect(left, c->Top(), left + tw, c->Top() + c->Height())});
    }
    return out;
}

TControl* Named(const platform::TComponent* form, const std::string& name)
{
    return dynamic_cast<TControl*>(form->FindComponent(name));
}

bool Grey(QRgb p)
{
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qGray(p) < 160;
}

class PageCaptions : public testkit::PageRig {
protected:
    platform::TForm* OpenPage(const char* formClass)
    {
        for (const shell::PageRow& row : shell::kPageRows)
            if (std::strcmp(row.formClass, formClass) == 0)
                return Open<platform::TForm>(row.set, row.page);
        return nullptr;
    }
    QImage Shot()
    {
        platform::Application->ProcessMessages();
        main->Host()->PaintNow();
        return main->Host()->Render();
    }
    // A control's bounds in the shot.
    QRect Where(TControl* c) const
    {
        const platform::TPoint p = c->Parent()->ClientToScreen({c->Left(), c->Top()});
        return {p.X - main->Left(), p.Y - main->Top(), c->Width(), c->Height()};
    }
    // The columns of the shot's rectangle that hold a dark pixel: text, in
    // black, red, green or grey, not the silver copy, a white relief or a face.
    struct Ink {
        int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
        bool black = false;
    };
    static Ink InkIn(const QImage& shot, const QRect& r)
    {
        Ink ink;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                if (qGray(p) >= 160 && !(qRed(p) > 150 && qGreen(p) < 100) && !(qGreen(p) > 100 && qRed(p) < 100))
                    continue;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ink.black = ink.black || (qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64);
            }
        return ink;
    }
    // The dark pixels of the shot's rectangle, from the top left of their
    // extent: the letters' shapes wherever they stand.
    static std::vector<std::pair<int, int>> Letters(const QImage& shot, const QRect& r)
    {
        const Ink ink = InkIn(shot, r);
        std::vector<std::pair<int, int>> out;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (InkIn(shot, {x, y, 1, 1}).right >= 0)
                    out.emplace_back(x - ink.left, y - ink.top);
        return out;
    }
};

TEST_F(PageCaptions, EveryCaptionLabelHoldsItsTextOnEveryPage)
{
    for (const shell::PageRow& row : shell::kPageRows) {
        SCOPED_TRACE(row.tab);
        platform::TForm* form = Open<platform::TForm>(row.set, row.page);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->ClassName(), row.formClass);
        for (int i = 0; i < form->ComponentCount(); ++i) {
            auto* label = dynamic_cast<widgets::TvskLabel*>(form->Components(i));
            if (!label)
                continue;
            const int tw = platform::TTextMeter(label->Font()).Width(label->Caption());
            EXPECT_LE(tw, label->Width()) << label->Name() << " '" << platform::AnsiToUtf8(label->Caption()) << "'";
        }
    }
}

// The longest texts the program writes where it reports a radio learning
// show whole: laid out as the report's label lays them out (on two lines
// where it wraps), they fit its bounds, and the page shows every letter of
// them as the text drawn alone in the label's font. Around its letters the
// report shows what lies under it, so the frame lines beside it stay whole.
TEST_F(PageCaptions, ALearningReportShowsWhole)
{
    core::TechInputRecord(12).Write(core::techinput::Radio, true);
    struct Case {
        const char* page;
        std::function<platform::TLabel*(platform::TForm*)> refuse; // the click on Enregistrement, not connected
    };
    const Case cases[] = {
        {"TForm_Inst_Aut_Tech",
         [&](platform::TForm* f) {
             auto* page = dynamic_cast<install::TForm_Inst_Aut_Tech*>(f);
             Choose(page->Select_ent_tech, 11);
             Click(page->Button_enr);
             return page->Texte_enr;
         }},
        {"TForm_Util_Ctrl_Acces",
         [&](platform::TForm* f) {
             auto* page = dynamic_cast<util::TForm_Util_Ctrl_Acces*>(f);
             Choose(page->Select_Util, 0);
             Click(page->Enr_badge);
             return page->Texte_enr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        platform::TForm* form = OpenPage(c.page);
        ASSERT_NE(form, nullptr);
        boxes.Answer(IDOK);
        platform::TLabel* text = c.refuse(form);
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(platform::AnsiToUtf8(text->Caption()).rfind("Enregistrement impossible", 0), 0u);
        const unsigned format = DT_LEFT | DT_NOPREFIX | (text->WordWrap() ? DT_WORDBREAK : 0u);
        platform::TRect need = platform::Rect(0, 0, text->Width(), 0);
        platform::MeasureText(text->Font(), text->Caption(), need, format | DT_CALCRECT);
        EXPECT_LE(need.Width(), text->Width());
        EXPECT_LE(need.Height(), text->Height());
        platform::TBitmap alone;
        alone.SetWidth(text->Width());
        alone.SetHeight(text->Height());
        platform::TCanvas* canvas = alone.Canvas();
        canvas->Brush()->SetColor(platform::clBtnFace);
        canvas->FillRect(platform::Rect(0, 0, text->Width(), text->Height()));
        canvas->SetFont(text->Font());
        canvas->Brush()->SetStyle(platform::bsClear);
        platform::TRect all = platform::Rect(0, 0, text->Width(), text->Height());
        platform::DrawText(canvas->Handle(), text->Caption(), all, format);
        const QImage expected = alone.ToImage();
        const QImage shot = Shot();
        const QRect r = Where(text);
        int differ = 0, inked = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                const bool want = InkIn(expected, {x, y, 1, 1}).right >= 0;
                inked += want;
                differ += (InkIn(shot, {r.left() + x, r.top() + y, 1, 1}).right >= 0) != want;
            }
        EXPECT_GT(inked, 0);
        EXPECT_EQ(differ, 0);

        const Ink letters = InkIn(shot, r);
        text->SetVisible(false);
        const QImage under = Shot();
        text->SetVisible(true);
        int covered = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((x < letters.left || x > letters.right || y < letters.top || y > letters.bottom) &&
                    shot.pixel(x, y) != under.pixel(x, y))
                    ++covered;
        EXPECT_EQ(covered, 0);
    }
}

// A caption that stood against its field or column shows its text there:
// a right-aligned one ends at its field, a left-aligned one starts where its
// field or its column's heading starts.
TEST_F(PageCaptions, CaptionsKeepTheirEdge)
{
    // Technical input 2 on a weather channel: its scenario captions show.
    core::OregonChannel(4) = 2;
    core::TechInputRecord(1).Set(core::techinput::Kind, 3);
    auto* tech = dynamic_cast<install::TForm_Inst_Aut_Tech*>(OpenPage("TForm_Inst_Aut_Tech"));
    ASSERT_NE(tech, nullptr);
    Choose(tech->Select_ent_tech, 1);
    QImage shot = Shot();
    for (auto [caption, field] : {std::pair<TControl*, TControl*>{tech->Label_Scenar1, Named(tech, "Scenar1")},
                                  {tech->Label_Scenar2, Named(tech, "Scenar2")}}) {
        ASSERT_NE(field, nullptr);
        SCOPED_TRACE(caption->Name());
        const int gap = Where(field).left() - InkIn(shot, Where(caption)).right;
        EXPECT_GE(gap, 1);
        EXPECT_LE(gap, 12);
    }

    // The X10 addresses in use: every entry starts where its column's heading does.
    core::X10InputAddress(0) = 0x6C;
    core::X10InputAddress(40) = 0x9E;
    auto* x10 = dynamic_cast<install::TForm_Inst_X10*>(OpenPage("TForm_Inst_X10"));
    ASSERT_NE(x10, nullptr);
    shot = Shot();
    int entries = 0;
    for (const char* heading : {"Label_Col_Scenarios", "Label_Col_Tech", "Label_Col_Commandes"}) {
        auto* h = Named(x10, heading);
        ASSERT_NE(h, nullptr);
        const int edge = InkIn(shot, Where(h)).left;
        for (auto* column : {&x10->Scenario, &x10->Auto_Tech, &x10->CommandeLabel})
            for (TControl* entry : *column)
                if (entry->Left() == h->Left() && entry->Visible() && !entry->Caption().empty()) {
                    ++entries;
                    EXPECT_NEAR(InkIn(shot, Where(entry)).left, edge, 1) << entry->Name();
                }
    }
    EXPECT_GT(entries, 1);

    // The drawing page's captions over their fields.
    core::CurrentRights.Screens = 0x03;
    auto* drawing = dynamic_cast<screens::TForm_Util_Dessins*>(OpenPage("TForm_Util_Dessins"));
    ASSERT_NE(drawing, nullptr);
    shot = Shot();
    for (auto [caption, field] :
         {std::pair<TControl*, TControl*>{drawing->lbl_UtilDessins_Edition_Logique,
                                          drawing->list_UtilDessins_Edition_Logique},
          {Named(drawing, "lbl_UtilDessins_Edition_Zoom"), drawing->scroll_UtilDessins_Edition_ZoomEcran},
          {Named(drawing, "lbl_UtilDessins_Edition_Nom"), drawing->txt_UtilDessins_Edition_NomEcran}}) {
        ASSERT_NE(caption, nullptr);
        SCOPED_TRACE(caption->Name());
        EXPECT_NEAR(InkIn(shot, Where(caption)).left, Where(field).left(), 1);
    }
}

// The week charts' day separators and frame run whole through the row of
// day names written over them.
TEST_F(PageCaptions, DayNamesLeaveTheChartLinesWhole)
{
    // Each page with its first program chosen where it has a choice.
    for (auto [page, choice] : {std::pair<const char*, const char*>{"TForm_Util_Prog_Aux", nullptr},
                                {"TForm_Util_Prog_Surv", "ComboBox1"},
                                {"TForm_Util_Ctrl_Acces", nullptr}}) {
        SCOPED_TRACE(page);
        platform::TForm* form = OpenPage(page);
        ASSERT_NE(form, nullptr);
        if (choice)
            Choose(dynamic_cast<platform::TComboBox*>(form->FindComponent(choice)), 0);
        auto* chart = Named(form, "Chart");
        auto* day = Named(form, "Jour_lun");
        ASSERT_NE(chart, nullptr);
        ASSERT_NE(day, nullptr);
        const QImage shot = Shot();
        const QRect c = Where(chart);
        const QRect band = Where(day);
        // A vertical line: grey or black for five rows under the day names.
        int lines = 0;
        for (int x = c.left(); x <= c.right(); ++x) {
            bool line = true;
            for (int y = band.bottom() + 2; y <= band.bottom() + 6; ++y)
                line = line && Grey(shot.pixel(x, y));
            if (!line)
                continue;
            ++lines;
            int gap = 0;
            for (int y = band.top() - 1; y <= band.bottom() + 1; ++y)
                gap += shot.pixel(x, y) != shot.pixel(x, band.bottom() + 2);
            EXPECT_EQ(gap, 0) << "line at x " << x - c.left();
        }
        EXPECT_GT(lines, 0);
    }
}

// A caption is drawn grey exactly while the control it names is disabled,
// as the page's own handlers set them.
TEST_F(PageCaptions, ACaptionIsGreyExactlyWhileItsControlIsDisabled)
{
    auto* access = dynamic_cast<util::TForm_Util_Ctrl_Acces*>(OpenPage("TForm_Util_Ctrl_Acces"));
    ASSERT_NE(access, nullptr);
    // User 45, whose alarm groups the page offers, in group 1.
    Choose(access->Select_Util, 44);
    if (!access->groups[0]->Checked())
        Click(access->groups[0]);
    ASSERT_TRUE(access->alarmGroups[0]->Enabled());
    EXPECT_TRUE(InkIn(Shot(), Where(access->Label_Gr_Asserv)).black);

    core::CurrentRights.Screens = 0x03;
    auto* drawing = dynamic_cast<screens::TForm_Util_Dessins*>(OpenPage("TForm_Util_Dessins"));
    ASSERT_NE(drawing, nullptr);
    if (drawing->chk_UtilDessins_Verrouiller->Checked())
        Click(drawing->chk_UtilDessins_Verrouiller);
    TControl* list = drawing->list_UtilDessins_Edition_Outil;
    auto* tools = drawing->list_UtilDessins_Edition_Outil;
    // A turning detector with a link, then a wind gauge that turns without one.
    for (int item : {5, 13}) {
        tools->SetTopIndex(item);
        platform::Application->ProcessMessages();
        Click(list, 20, (item - tools->TopIndex()) * tools->ItemHeight() + tools->ItemHeight() / 2);
        const QImage shot = Shot();
        for (auto [caption, control] :
             {std::pair<TControl*, TControl*>{drawing->lbl_UtilDessins_Edition_Angle,
                                              drawing->scroll_UtilDessins_Edition_Angle},
              {drawing->lbl_UtilDessins_Edition_AngleValeur, drawing->scroll_UtilDessins_Edition_Angle},
              {drawing->lbl_UtilDessins_Edition_Logique, drawing->list_UtilDessins_Edition_Logique}}) {
            SCOPED_TRACE(caption->Name() + " tool " + std::to_string(item));
            EXPECT_EQ(InkIn(shot, Where(caption)).black, control->Enabled());
        }
    }
}

// The captions of one box share one weight: as plain labels, before they
// were caption labels, they took their box's font, so every caption label
// but a title shows the weight of its box's font. None stands on the frame
// line of its box or touches a neighbouring control.
TEST_F(PageCaptions, CaptionsOfABoxShareOneWeightAndTouchNothing)
{
    for (const shell::PageRow& row : shell::kPageRows) {
        SCOPED_TRACE(row.tab);
        platform::TForm* form = Open<platform::TForm>(row.set, row.page);
        ASSERT_NE(form, nullptr);
        for (int i = 0; i < form->ComponentCount(); ++i) {
            auto* box = dynamic_cast<platform::TWinControl*>(form->Components(i));
            if (!box)
                continue;
            const bool boxBold = box->Font()->Style().Contains(platform::fsBold);
            const bool framed = dynamic_cast<platform::TGroupBox*>(box) != nullptr;
            for (const Caption& c : CaptionsIn(box)) {
                if (!dynamic_cast<widgets::TvskLabel*>(c.control) || c.title)
                    continue;
                if (c.bold != boxBold)
                    ADD_FAILURE() << box->Name() << "." << c.control->Name() << " '" << platform::AnsiToUtf8(c.text)
                                  << "'" << (c.bold ? " bold" : " regular") << " in a box whose font is "
                                  << (boxBold ? "bold" : "regular");
                const platform::TRect& r = c.ink;
                if (framed && (r.Top < 8 || r.Left < 2 || r.Right > box->ClientWidth() - 2))
                    ADD_FAILURE() << box->Name() << "." << c.control->Name() << " on the frame line";
                for (int k = 0; k < box->ControlCount(); ++k) {
                    TControl* o = box->Controls(k);
                    if (o == c.control || !o->Visible())
                        continue;
                    const platform::TRect b = o->BoundsRect();
                    if (b.Left < r.Right && r.Left < b.Right && b.Top < r.Bottom && r.Top < b.Bottom)
                        ADD_FAILURE() << box->Name() << "." << c.control->Name() << " '" << platform::AnsiToUtf8(c.text)
                                      << "' touches " << o->Name();
                }
            }
        }
    }
}

// The group numbers over the telephone page's check boxes and the column
// headings of the supervision's statistics show their letters as the plain
// captions they were: the shapes of the text drawn alone in the box's font.
TEST_F(PageCaptions, CaptionsShowInTheirBoxsFont)
{
    struct Case {
        const char* page;
        int tab; // the page's own tab to show, or -1
        std::vector<const char*> boxes;
    };
    const Case cases[] = {
        {"TForm_Inst_Tel", -1, {"Retrans", "GroupBox_autorisation"}},
        {"TForm_Exploitation", 4, {"GroupBox_Stats_ECS", "GroupBox_Stats_Zones", "GroupBox_Stats_Univ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        platform::TForm* form = OpenPage(c.page);
        ASSERT_NE(form, nullptr);
        if (c.tab >= 0)
            dynamic_cast<platform::TPageControl*>(Named(form, "PageExploitation"))->SetActivePageIndex(c.tab);
        const QImage shot = Shot();
        for (const char* name : c.boxes) {
            auto* box = dynamic_cast<platform::TWinControl*>(Named(form, name));
            ASSERT_NE(box, nullptr) << name;
            int captions = 0;
            for (int i = 0; i < box->ControlCount(); ++i) {
                TControl* caption = box->Controls(i);
                if (!dynamic_cast<widgets::TvskLabel*>(caption))
                    continue;
                ++captions;
                SCOPED_TRACE(caption->Name());
                platform::TBitmap alone;
                alone.SetWidth(caption->Width());
                alone.SetHeight(caption->Height());
                platform::TCanvas* canvas = alone.Canvas();
                canvas->Brush()->SetColor(platform::clBtnFace);
                canvas->FillRect(platform::Rect(0, 0, caption->Width(), caption->Height()));
                canvas->SetFont(box->Font());
                canvas->Brush()->SetStyle(platform::bsClear);
                platform::TRect all = platform::Rect(0, 0, caption->Width(), caption->Height());
                platform::DrawText(canvas->Handle(), caption->Caption(), all, DT_CENTER | DT_NOPREFIX);
                const auto expected = Letters(alone.ToImage(), {0, 0, caption->Width(), caption->Height()});
                EXPECT_FALSE(expected.empty());
                EXPECT_EQ(Letters(shot, Where(caption)), expected);
            }
            EXPECT_GT(captions, 0) << name;
        }
    }
}

} // namespace
