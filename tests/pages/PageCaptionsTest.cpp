// Every page of both tab sets, opened as a user opens it on the factory
// image: each caption label's text, in the label's own font, fits inside the
// label's bounds. The label does not size itself to its caption and centres
// it, so a caption that does not fit loses its ends on both sides.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"
#include "supervision/Exploitation.h"
#include "testkit/forms/PageRig.h"
#include "widgets/vsk/vskLabel.h"

#include <string>
#include <vector>

namespace {

class PageCaptions : public testkit::PageRig {};

// The labels of `form` whose caption is wider or taller than their bounds,
// one line each: the label, its caption, the text's size and the bounds.
std::vector<std::string> CaptionsOutOfBounds(const platform::TComponent* form)
{
    std::vector<std::string> out;
    platform::TBitmap measure;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        const auto* label = dynamic_cast<const widgets::TvskLabel*>(form->Components(i));
        if (!label)
            continue;
        platform::TCanvas* c = measure.Canvas();
        c->SetFont(label->Font());
        const int tw = c->TextWidth(label->Caption());
        const int th = c->TextHeight(label->Caption());
        if (tw > label->Width() || th > label->Height())
            out.push_back(form->ClassName() + "." + label->Name() + " '" + platform::AnsiToUtf8(label->Caption()) +
                          "' needs " + std::to_string(tw) + " x " + std::to_string(th) + ", has " +
                          std::to_string(label->Width()) + " x " + std::to_string(label->Height()));
    }
    return out;
}

// A caption label's look, as one line: what the pages' captions share.
std::string LookOf(const widgets::TvskLabel* l)
{
    const platform::TFont* f = l->Font();
    const widgets::Tvsk3DEffect* e = l->Effect3D();
    return f->Name() + " " + std::to_string(f->Height()) + " colour " + std::to_string(f->Color()) +
           (f->Style().Contains(platform::fsBold) ? " bold" : "") + (l->AutoSize() ? " autosize" : "") +
           (l->ParentFont() ? " parent font" : "") + " style " + std::to_string(int(l->Style())) + " angle " +
           std::to_string(l->Angle()) + " pen " + std::to_string(l->PenWidth()) + " effect " +
           std::to_string(int(e->Style())) + "/" + std::to_string(int(e->Orientation())) + "/" +
           std::to_string(e->Depth()) + "/" + std::to_string(e->ShadowedColor());
}

// The supervision's titles that its form builds in code, over its columns
// and lines of like controls.
struct TitleFamily {
    const char* pattern;
    int count;
};
const TitleFamily kSupervisionTitles[] = {
    {"Titre_Gen_Gr%d", 8},   {"Titre_Bc_Nom_%d", 2},  {"Titre_Bc_Aff_%d", 2},  {"Titre_Bc_Etat_%d", 2},
    {"Titre_Aut_Nom_%d", 2}, {"Titre_Aut_Aff_%d", 2}, {"Titre_Aut_Val_%d", 2}, {"Titre_CP_aut_%d", 8},
};

} // namespace

TEST_F(PageCaptions, EveryCaptionFitsItsLabelOnEveryPage)
{
    int labelled = 0;
    for (const shell::PageRow& row : shell::kPageRows) {
        SCOPED_TRACE(row.tab);
        platform::TForm* form = Open<platform::TForm>(row.set, row.page);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->ClassName(), row.formClass);
        for (int i = 0; i < form->ComponentCount(); ++i)
            labelled += dynamic_cast<const widgets::TvskLabel*>(form->Components(i)) != nullptr;
        EXPECT_EQ(CaptionsOutOfBounds(form), std::vector<std::string>{});
    }
    // The pages' captions are caption labels, not a handful of titles.
    EXPECT_GT(labelled, 1000);
}

// The titles the supervision builds in code look as the captions of its form
// description do, keep the left edge of their column, show their whole text
// and leave the controls beside them alone.
TEST_F(PageCaptions, SupervisionTitlesAreCaptionLabelsBesideTheirColumns)
{
    auto* form = Open<supervision::TForm_Exploitation>(shell::TabSet::Utilisation, 8);
    ASSERT_NE(form, nullptr);
    // A caption of the form description, as the pages' captions look.
    const auto* described = dynamic_cast<const widgets::TvskLabel*>(form->FindComponent("Titre_secteur"));
    ASSERT_NE(described, nullptr);
    const std::string caption = LookOf(described);
    EXPECT_EQ(caption, "MS Sans Serif -11 colour " + std::to_string(platform::clWindowText) +
                           " bold style 0 angle 0 pen 1 effect 2/7/1/" + std::to_string(platform::clSilver));
    for (const TitleFamily& family : kSupervisionTitles)
        for (int n = 1; n <= family.count; ++n) {
            platform::TControl* c = form->Families().Item(family.pattern, n);
            ASSERT_NE(c, nullptr) << family.pattern << " " << n;
            SCOPED_TRACE(c->Name());
            const auto* title = dynamic_cast<const widgets::TvskLabel*>(c);
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(LookOf(title), caption);
            EXPECT_FALSE(title->Caption().empty());
            // The text starts at the label's left edge: the label is as wide as
            // its text and its copy.
            platform::TBitmap measure;
            measure.Canvas()->SetFont(title->Font());
            const int tw = measure.Canvas()->TextWidth(title->Caption());
            EXPECT_LE(tw + 1, title->Width());
            EXPECT_GE(tw + 2, title->Width());
            EXPECT_LE(measure.Canvas()->TextHeight(title->Caption()), title->Height());
            const platform::TRect r = title->BoundsRect();
            const platform::TWinControl* parent = title->Parent();
            EXPECT_LE(r.Right, parent->ClientWidth());
            for (int i = 0; i < parent->ControlCount(); ++i) {
                const platform::TControl* other = parent->Controls(i);
                const platform::TRect o = other->BoundsRect();
                if (other != c && other->Visible() && o.Left < r.Right && r.Left < o.Right && o.Top < r.Bottom &&
                    r.Top < o.Bottom)
                    ADD_FAILURE() << "overlaps " << other->Name();
            }
        }
}
