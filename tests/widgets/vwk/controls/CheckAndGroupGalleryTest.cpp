// Renders radio buttons and check boxes in every state and focus style, and
// the group box with its caption on each of its twelve places, into PNG
// files under the build tree (renders/) for a person to look at.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Label.h"
#include "widgets/vwk/controls/VWKCheckBox.h"
#include "widgets/vwk/controls/VWKGroupBox.h"
#include "widgets/vwk/controls/VWKRadioButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

void CheckAndGroupGalleryNote(TWinControl* parent, int x, int y, const AnsiString& text)
{
    auto* l = new TLabel(parent);
    l->SetParent(parent);
    l->SetBounds(x, y, 110, 14);
    l->SetCaption(text);
}

} // namespace

TEST(Gallery, RadioButtonsAndCheckBoxes)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 760, 170);
    const char* columns[] = {"Normal", "Disabled", "Flat", "Focus text", "Focus glyph", "Focus colour"};
    for (int c = 0; c < 6; ++c)
        CheckAndGroupGalleryNote(&win, 100 + c * 110, 4, columns[c]);
    struct RowSpec {
        const char* Name;
        int Kind; // 0 radio, 1 check box
        TCheckBoxState State;
    };
    const RowSpec rows[] = {
        {"Radio off", 0, cbUnchecked}, {"Radio on", 0, cbChecked},    {"Check off", 1, cbUnchecked},
        {"Check on", 1, cbChecked},    {"Check grayed", 1, cbGrayed},
    };
    std::vector<TVWKButtonControl*> focusLater;
    int y = 24;
    for (const RowSpec& r : rows) {
        CheckAndGroupGalleryNote(&win, 4, y + 2, r.Name);
        for (int c = 0; c < 6; ++c) {
            // Each control alone in its panel: radio buttons do not uncheck one another.
            auto* cell = new TButtonWindow(&win);
            cell->SetBounds(100 + c * 110, y, 106, 22);
            cell->SetParent(&win);
            TVWKButtonControl* b;
            if (r.Kind == 0) {
                auto* rb = new TVWKRadioButton(&win);
                rb->SetParent(cell);
                rb->SetChecked(r.State == cbChecked);
                b = rb;
            } else {
                auto* cb = new TVWKCheckBox(&win);
                cb->SetParent(cell);
                cb->SetAllowGrayed(true);
                cb->SetState(r.State);
                b = cb;
            }
            b->SetBounds(2, 2, 100, 17);
            b->SetCaption("&Hiver");
            if (c == 1)
                b->SetEnabled(false);
            if (c == 2)
                b->SetFlat(true);
            if (c >= 3) {
                // Entering an unchecked radio button would check it.
                b->SetReadOnly(true);
                b->SetFocusStyle(c == 4 ? fcGlyph : fcText);
                b->SetUseFocusColor(c == 5);
                b->SetFocusColor(clRed);
                focusLater.push_back(b);
            }
        }
        y += 28;
    }
    testkit::OffscreenWindow shown(&win);
    win.SetActiveControl(nullptr);
    // One sheet per focused column: the focus is on one control at a time.
    QImage sheet = shown.Render();
    for (TVWKButtonControl* b : focusLater) {
        b->SetFocus();
        QImage one = shown.Render();
        const TPoint p = shown.RootPoint(b, 0, 0);
        for (int yy = p.Y; yy < p.Y + b->Height(); ++yy)
            for (int xx = p.X; xx < p.X + b->Width(); ++xx)
                sheet.setPixel(xx, yy, one.pixel(xx, yy));
    }
    EXPECT_FALSE(testkit::SavePng(sheet, "vwk-radio-check.png").empty());
}

TEST(Gallery, GroupBoxCaptionPlaces)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 640, 500);
    const char* names[] = {"gcaTopLeft",     "gcaTopCenter", "gcaTopRight",    "gcaLeftBottom",
                           "gcaLeftCenter",  "gcaLeftTop",   "gcaBottomLeft",  "gcaBottomCenter",
                           "gcaBottomRight", "gcaRightTop",  "gcaRightCenter", "gcaRightBottom"};
    for (int i = 0; i < 12; ++i) {
        auto* g = new TVWKGroupBox(&win);
        g->SetParent(&win);
        g->SetBounds(10 + (i % 3) * 210, 10 + (i / 3) * 120, 190, 105);
        g->SetCaption(" Menu : ");
        g->SetAlignment(TVWKGroupCaptionAlign(i));
        CheckAndGroupGalleryNote(g, 24, 44, names[i]);
    }
    testkit::OffscreenWindow shown(&win);
    EXPECT_FALSE(testkit::SavePng(shown.Render(), "vwk-groupbox-places.png").empty());
}
