// Renders the colour edit in its five paint styles and an edit with its
// auto-complete drop-down open into a PNG under the build tree (renders/),
// for a person to look at. The drop-down, a window of its own, is laid
// under the edit as the screen would show it. The test checks only that
// the sheet was written.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Label.h"
#include "widgets/vwk/controls/VWKColorEdit.h"
#include "widgets/vwk/controls/VWKEdit.h"
#include "widgets/vwk/controls/VWKEditAutoComplete.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

TEST(ColorEditsGallery, PaintStylesAndTheDropDown)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 420, 260);
    const char* names[] = {"ceText", "ceColoredText", "ceTextColor", "ceColorText", "ceColor"};
    const TColor colours[] = {clNavy, clRed, clLime, TColor(0x0080FF), clPurple};
    for (int i = 0; i < 5; ++i) {
        auto* l = new TLabel(&win);
        l->SetParent(&win);
        l->SetBounds(10, 14 + i * 30, 90, 14);
        l->SetCaption(names[i]);
        auto* e = new TVWKColorEdit(&win);
        e->SetParent(&win);
        e->SetBounds(110, 10 + i * 30, 160, 22);
        e->SetPaintStyle(TVWKColorEditPaint(i));
        e->SetColor(colours[i]);
    }
    auto* lists = new TVWKStringList(&win);
    auto* item = lists->GetArrayItem(lists->Add());
    for (const char* w : {"Garage", "Garde-manger", "Grenier", "Galerie", "Salon", "Cuisine"})
        item->GetList()->Add(w);
    auto* ac = new TVWKEditAutoComplete(&win);
    ac->SetStringList(lists);
    ac->SetStringListIndex(0);
    ac->SetMode({amText, amPopup});
    auto* edit = new TVWKEdit(&win);
    edit->SetParent(&win);
    edit->SetBounds(110, 170, 160, 22);
    edit->SetAutoComplete(ac);
    testkit::OffscreenWindow shown(&win);
    edit->SetFocus();
    shown.Type("Ga");
    QImage sheet = shown.Render();
    ASSERT_NE(ac->DropDownWindow(), nullptr);
    // The drop-down's own window, at its place under the edit.
    QPainter painter(&sheet);
    const TPoint at = shown.RootPoint(edit, 0, edit->Height());
    painter.drawImage(at.X, at.Y, ac->DropDownWindow()->Render());
    painter.end();
    EXPECT_FALSE(testkit::SavePng(sheet, "color-edits.png").empty());
}
