// Renders the library's list boxes into a PNG file under the build tree
// (renders/), for a person to look at: the selection colours with grid
// lines and the bevelled focus mark, wrapped items with their own heights,
// ellipses, the editor in place, a disabled list and a labelled one.
#include "testkit/gui/GalleryNote.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/win/VirtualKeys.h"
#include "widgets/vwk/controls/VWKExtListBox.h"
#include "widgets/vwk/controls/VWKListBox.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using testkit::Note;
using widgetstest::TButtonWindow;

namespace {

// The default type is TVWKExtListBox. Items are added in the order given, after the bounds are
// set.
template <class T = TVWKExtListBox>
T* List(TWinControl* parent, int x, int y, int w, int h, std::initializer_list<const char*> items)
{
    auto* l = new T(parent);
    l->SetParent(parent);
    l->SetBounds(x, y, w, h);
    for (const char* s : items)
        l->Items()->Add(s);
    return l;
}

} // namespace

TEST(ListBoxesGallery, Styles)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 640, 260);
    // The literal is split after \xE9 because a hex escape swallows every hex digit that follows,
    // and a following e would become part of the escape.
    const auto zones = {"Zone 1 : entr\xE9"
                        "e",
                        "Zone 2 : garage", "Zone 3 : cuisine", "Zone 4 : chambre", "Zone 5 : bureau"};
    Note(&win, 10, 6, 140, "grid, bevelled focus");
    auto* grid = List(&win, 10, 24, 140, 90, zones);
    grid->SetHorzGridLine(true);
    grid->SetBeveledFocus(true);
    grid->SetItemIndex(2);

    Note(&win, 165, 6, 140, "multi-select, bold");
    auto* multi = List(&win, 165, 24, 140, 90, zones);
    multi->SetMultiSelect(true);
    multi->SetSelected(1, true);
    multi->SetSelected(3, true);
    multi->SetSelectedFontStyle({fsBold});
    multi->SetColors(3, TColor(0x808000));

    Note(&win, 320, 6, 140, "wrapped, auto height");
    // The list starts empty so that its items are added only after multi-line and auto-height are
    // turned on.
    auto* wrapped = List(&win, 320, 24, 140, 90, {});
    wrapped->SetMultiLine(true);
    wrapped->SetItemAutoHeight(true);
    wrapped->SetHorzGridLine(true);
    for (const char* s : {"Une ligne", "Un texte plus long qui passe sur deux lignes", "Fin"})
        wrapped->Items()->Add(s);

    Note(&win, 475, 6, 150, "end ellipsis, flat");
    auto* ellipsis = List(&win, 475, 24, 150, 90,
                          {"C:\\Programmes\\Veltrix\\Configurations\\maison.cfg", "court", "Un long texte coup\xE9"});
    ellipsis->SetLargeTextOptions(lbltEndEllipsis);
    ellipsis->SetFlat(true);

    Note(&win, 10, 130, 140, "editor in place");
    auto* edited = List(&win, 10, 148, 140, 90, zones);
    edited->SetEditOptions({lboAllowEdit, lboNo3DFrame});

    Note(&win, 165, 130, 140, "disabled");
    auto* off = List(&win, 165, 148, 140, 90, zones);
    off->SetItemIndex(1);
    off->SetEnabled(false);

    // This list has no note. Its own edit label carries the caption.
    auto* labelled = List<TVWKLabeledExtListBox>(&win, 320, 148, 140, 90, zones);
    labelled->EditLabel()->SetCaption("&Zones");

    Note(&win, 475, 130, 150, "horizontal bar");
    auto* horz = List(&win, 475, 148, 150, 90, zones);
    horz->SetLargeTextOptions(lbltHorzScrollBar);
    // The wide line is added after the horizontal bar option is set.
    horz->Items()->Add("Une ligne bien plus large que la liste elle-m\xEAme");

    testkit::OffscreenWindow shown(&win);
    // The sheet saved is the render taken after the grid list gets the focus, not this first one.
    shown.Render();
    grid->SetFocus();
    EXPECT_FALSE(testkit::SavePng(shown.Render(), "list-boxes.png").empty());
    // The editor takes the focus: a sheet of its own.
    edited->DisplayEditor(1);
    ASSERT_NE(edited->Editor(), nullptr);
    // The copied band starts at y 124 and is 320 wide and 136 high, covering the editor list and
    // the disabled list in the lower left.
    EXPECT_FALSE(testkit::SavePng(shown.Render(true).copy(0, 124, 320, 136), "list-box-editor.png").empty());
}

TEST(ListBoxesGallery, MultiColumn)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 560, 150);
    // Section 0 already exists and is only renamed. Two more are added, giving a total width of 60
    // + 120 + 60 = 240.
    auto box = [&](int x, const char* note) {
        Note(&win, x, 6, 260, note);
        auto* b = new TVWKListBox(&win);
        b->SetParent(&win);
        b->SetBounds(x, 24, 260, 110);
        b->HeaderSections()->Items(0)->SetText("Heure");
        b->HeaderSections()->Items(0)->SetWidth(60);
        auto* zone = b->HeaderSections()->Add();
        zone->SetText("Zone");
        zone->SetWidth(120);
        auto* state = b->HeaderSections()->Add();
        state->SetText("\xC9tat");
        state->SetWidth(60);
        state->SetAlignment(taRightJustify);
        // Each item holds its three columns separated by ';'. The entry of blanks is a row with no
        // fields.
        for (const char* s : {"12:00;Zone 1 : entr\xE9"
                              "e;ouvert",
                              "12:05;Zone 2 : garage;ferm\xE9", "12:07;Zone 3 : cuisine;alarme", "   ",
                              "12:30;Zone 5 : bureau;ferm\xE9"})
            b->Items()->Add(s);
        return b;
    };
    auto* grid = box(10, "grid lines, selected row");
    grid->SetGridLines(glBoth);
    grid->SetInteger(1, 1);
    auto* alt = box(285, "alternating rows, flat header, narrow: virtual width");
    alt->SetBool(14, true);
    alt->SetColors(5, TColor(0xE0F0E0));
    alt->SetBool(13, true);
    // The list is narrowed to 200, below the 240 that its sections need together.
    alt->SetBounds(285, 24, 200, 110);
    alt->SetBool(16, true);
    testkit::OffscreenWindow shown(&win);
    EXPECT_FALSE(testkit::SavePng(shown.Render(), "list-box-columns.png").empty());
    // 240 is the sum of the section widths, 60 + 120 + 60, kept after the list was narrowed to
    // 200.
    EXPECT_EQ(alt->VirtualWidth(), 240);
}

TEST(ListBoxesGallery, ItemsInColumns)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 560, 140);
    const auto zones = {"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5", "Zone 6", "Zone 7", "Zone 8", "Zone 9"};
    Note(&win, 10, 6, 170, "two columns, grid, focus");
    auto* two = List(&win, 10, 24, 170, 95, zones);
    two->SetColumns(2);
    two->SetHorzGridLine(true);
    two->SetBeveledFocus(true);
    two->SetItemIndex(6);
    Note(&win, 195, 6, 170, "three columns, scrolled");
    // This list is only 60 high but holds 13 items in three columns, so selecting index 12, the
    // last item, needs scrolling.
    auto* three = List(&win, 195, 24, 170, 60, zones);
    three->SetColumns(3);
    for (const char* s : {"Zone 10", "Zone 11", "Zone 12", "Zone 13"})
        three->Items()->Add(s);
    three->SetItemIndex(12);
    Note(&win, 380, 6, 170, "multi-select, disabled");
    auto* off = List(&win, 380, 24, 170, 95, zones);
    off->SetColumns(2);
    off->SetMultiSelect(true);
    off->SetSelected(2, true);
    off->SetSelected(5, true);
    off->SetEnabled(false);
    testkit::OffscreenWindow shown(&win);
    // The saved sheet is the render taken after the two-column list gets the focus.
    shown.Render();
    two->SetFocus();
    EXPECT_FALSE(testkit::SavePng(shown.Render(), "list-box-in-columns.png").empty());
}
