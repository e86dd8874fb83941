// Renders the library's combo box into PNG files under the build tree
// (renders/), for a person to look at: the flat border plain, under the
// mouse and focused beside the ordinary sunken one, and the dropped list
// with its section of recently used items above the separator.
#include "testkit/gui/GalleryNote.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/ComboDropDown.h"
#include "platform/controls/Label.h"
#include "platform/host/HostWindow.h"
#include "widgets/vwk/controls/VWKCustomComboBox.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using testkit::Note;
using widgetstest::TButtonWindow;

namespace {

TVWKComboBox* Combo(TWinControl* parent, int x, int y, bool flat)
{
    auto* c = new TVWKComboBox(parent);
    c->SetParent(parent);
    c->SetBounds(x, y, 110, 21);
    c->SetBoolean(0, flat);
    for (const char* s : {"Unit\xE9"
                          "e",
                          "kWh", "W", "V"})
        c->Items()->Add(s);
    c->SetItemIndex(0);
    return c;
}

} // namespace

TEST(ComboBoxGallery, FlatBorderPlainHotAndFocused)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 500, 64);
    Note(&win, 10, 8, 110, "flat");
    Note(&win, 130, 8, 110, "flat, mouse over");
    Note(&win, 250, 8, 110, "flat, focused");
    Note(&win, 370, 8, 110, "not flat");
    Combo(&win, 10, 28, true);
    auto* hot = Combo(&win, 130, 28, true);
    auto* focused = Combo(&win, 250, 28, true);
    Combo(&win, 370, 28, false);
    testkit::OffscreenWindow shown(&win);
    shown.Render();
    focused->SetFocus();
    shown.MoveTo(hot, 30, 8);
    EXPECT_FALSE(hot->FlatLook());
    EXPECT_FALSE(focused->FlatLook());
    const QImage image = shown.Render(true);
    EXPECT_FALSE(testkit::SavePng(image, "combo-flat-border.png").empty());
    EXPECT_NE(image.copy(10, 28, 110, 21), image.copy(130, 28, 110, 21));
}

TEST(ComboBoxGallery, RecentlyUsedSectionInTheDroppedList)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 200, 160);
    auto* c = Combo(&win, 10, 10, false);
    c->SetBoolean(1, true);
    c->SetInteger(1, 2);
    testkit::OffscreenWindow shown(&win);
    shown.Render();
    for (int i : {3, 2 + 1}) { // V, then W (behind the entry V)
        c->SetItemIndex(i);
        c->Perform(CN_COMMAND, WPARAM(CBN_SELCHANGE) << 16);
    }
    ASSERT_EQ(c->MRUCount(), 2);
    shown.Click(c, 100, 8);
    ASSERT_TRUE(c->DroppedDown());
    EXPECT_FALSE(testkit::SavePng(c->DropDownList()->Host()->Render(), "combo-recently-used.png").empty());
}
