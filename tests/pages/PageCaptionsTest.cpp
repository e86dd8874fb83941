// Every page of both tab sets, opened as a user opens it on the factory
// image: each caption label's text, in the label's own font, fits inside the
// label's bounds. The label does not size itself to its caption and centres
// it, so a caption that does not fit loses its ends on both sides.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"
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
