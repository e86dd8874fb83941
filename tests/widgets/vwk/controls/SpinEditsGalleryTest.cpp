// Renders the spin button as its owners show it (the spin edit's up/down
// pair split straight across or along the diagonal, the scroll bar's four
// single arrows) in the states normal, hot, pressed and disabled, and the
// spin edits as the EIB/KNX page shows them, into PNG files under the build
// tree (renders/), for a person to look at. The hot and pressed looks come
// from the mouse, one button at a time.

#include "platform/controls/Label.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"
#include "widgets/vwk/controls/VWKSpinButton.h"
#include "widgets/vwk/controls/VWKSpinEdit.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

void SpinEditsGalleryNote(TWinControl* parent, int x, int y, int width, const AnsiString& text)
{
    auto* l = new TLabel(parent);
    l->SetParent(parent);
    l->SetBounds(x, y, width, 14);
    l->SetCaption(text);
}

// Writes the sheet as it is and three times as large, for the small cells.
void SaveSheet(const QImage& sheet, const std::string& name)
{
    EXPECT_FALSE(testkit::SavePng(sheet, name + ".png").empty());
    EXPECT_FALSE(testkit::SavePng(sheet.scaled(sheet.size() * 3), name + "-x3.png").empty());
}

} // namespace

TEST(EditsGallery, SpinButtons)
{
    struct Kind {
        const char* Name;
        TVWKSpinButtons Btns;
        TVWKExtSpinBtnStyle Style;
        bool Skew;
        TPoint Hit; // where the mouse makes the hot and pressed looks
    };
    const Kind kinds[] = {
        {"Pair, upper", {sbUp, sbDown}, seSpinEdit, false, {8, 4}},
        {"Pair, lower", {sbUp, sbDown}, seSpinEdit, false, {8, 13}},
        {"Diagonal, upper", {sbUp, sbDown}, seSpinEdit, true, {4, 4}},
        {"Diagonal, lower", {sbUp, sbDown}, seSpinEdit, true, {13, 13}},
        {"Scroll bar up", {sbUp}, seSpinScrollBar, true, {8, 8}},
        {"Scroll bar down", {sbDown}, seSpinScrollBar, true, {8, 8}},
        {"Scroll bar left", {sbLeft}, seSpinScrollBar, true, {8, 8}},
        {"Scroll bar right", {sbRight}, seSpinScrollBar, true, {8, 8}},
    };
    const char* const states[] = {"Normal", "Hot", "Pressed", "Disabled"};
    constexpr int left = 110, column = 60, top = 26, row = 26, size = 17;

    TButtonWindow root(nullptr);
    root.SetBounds(0, 0, left + 4 * column, top + 8 * row + 4);
    for (int s = 0; s < 4; ++s)
        SpinEditsGalleryNote(&root, left + s * column, 6, column - 4, states[s]);
    std::vector<std::array<TVWKSpinButton*, 4>> grid;
    for (int k = 0; k < 8; ++k) {
        SpinEditsGalleryNote(&root, 8, top + k * row + 2, left - 12, kinds[k].Name);
        std::array<TVWKSpinButton*, 4> cells{};
        for (int s = 0; s < 4; ++s) {
            auto* b = new TVWKSpinButton(&root);
            b->SetParent(&root);
            b->SetStyle(kinds[k].Style);
            b->SetSkew(kinds[k].Skew);
            b->SetBtns(kinds[k].Btns);
            b->SetBounds(left + s * column, top + k * row, size, size);
            b->SetEnabled(s != 3);
            cells[s] = b;
        }
        grid.push_back(cells);
    }

    testkit::OffscreenWindow w(&root);
    QImage sheet = w.Render();
    QPainter paint(&sheet);
    // Each hot and pressed cell as the mouse leaves it, pasted in its place.
    for (int k = 0; k < 8; ++k) {
        for (int s : {1, 2}) {
            TVWKSpinButton* b = grid[k][s];
            const TPoint p = kinds[k].Hit;
            w.MoveTo(b, p.X, p.Y);
            if (s == 2)
                w.Press(b, p.X, p.Y);
            const QRect cell(b->Left(), b->Top(), size, size);
            paint.drawImage(cell.topLeft(), w.Render().copy(cell));
            if (s == 2)
                w.Release(b, p.X, p.Y);
            w.MoveTo(&root, 2, 2);
        }
    }
    paint.end();
    SaveSheet(sheet, "edits-spin-buttons");

    // The pressed and hot cells differ from the normal one.
    auto cellOf = [&](int k, int s) { return sheet.copy(grid[k][s]->Left(), grid[k][s]->Top(), size, size); };
    for (int k = 0; k < 8; ++k) {
        EXPECT_NE(cellOf(k, 0), cellOf(k, 1)) << kinds[k].Name;
        EXPECT_NE(cellOf(k, 0), cellOf(k, 2)) << kinds[k].Name;
        EXPECT_NE(cellOf(k, 0), cellOf(k, 3)) << kinds[k].Name;
    }
}

TEST(EditsGallery, SpinEdits)
{
    struct Row {
        const char* Name;
        const char* Text;
        int Look; // 0 normal, 1 hot up, 2 pressed up, 3 pressed down, 4 disabled, 5 focused
        bool Diagonal;
    };
    const Row rows[] = {
        {"Normal", "17", 0, true},
        {"Hot up", "17", 1, true},
        {"Pressed up", "18", 2, true},
        {"Pressed down", "16", 3, true},
        {"Disabled", "7", 4, true},
        {"Focused", "255", 5, true},
        {"Straight, hot up", "31", 1, false},
        {"Straight, pressed", "30", 3, false},
    };
    constexpr int count = sizeof(rows) / sizeof(rows[0]);
    constexpr int left = 130, top = 8, row = 28;
    TButtonWindow root(nullptr);
    root.SetBounds(0, 0, left + 80, top + count * row + 4);
    std::vector<TVWKSpinEdit*> edits;
    for (int i = 0; i < count; ++i) {
        SpinEditsGalleryNote(&root, 8, top + i * row + 4, left - 12, rows[i].Name);
        auto* e = new TVWKSpinEdit(&root);
        e->SetParent(&root);
        e->SetBounds(left, top + i * row, 49, 21);
        e->Bevel()->SetMode(bmWindows);
        e->SetSpinValue(3, 255);
        e->SetSpinBtnDiag(rows[i].Diagonal);
        e->pSetText(rows[i].Text);
        e->SetEnabled(rows[i].Look != 4);
        edits.push_back(e);
    }

    testkit::OffscreenWindow w(&root);
    // Only the focused row shows the focus (a press takes it, so each
    // pressed row is pasted as it looks at its press).
    edits[5]->SetFocus();
    QImage sheet = w.Render(true);
    QPainter paint(&sheet);
    for (int i = 0; i < count; ++i) {
        TVWKSpinEdit* e = edits[std::size_t(i)];
        TVWKSpinButton* b = e->SpinButton();
        const int x = b->Left() + b->Width() / 2;
        const int y = rows[i].Look == 3 ? b->Top() + b->Height() - 4 : b->Top() + 3;
        const QRect cell(e->Left(), e->Top(), e->Width(), e->Height());
        switch (rows[i].Look) {
        case 1: w.MoveTo(e, x - 4, y); break;
        case 2:
        case 3:
            w.MoveTo(e, x, y);
            w.Press(e, x, y);
            break;
        default: continue;
        }
        paint.drawImage(cell.topLeft(), w.Render(true).copy(cell));
        if (rows[i].Look == 2 || rows[i].Look == 3)
            w.Release(e, x, y);
        w.MoveTo(&root, 2, 2);
    }
    paint.end();
    SaveSheet(sheet, "edits-spin-edits");
    // The press stepped the number.
    EXPECT_EQ(edits[2]->GetText(), "19");
    EXPECT_EQ(edits[3]->GetText(), "15");
}
