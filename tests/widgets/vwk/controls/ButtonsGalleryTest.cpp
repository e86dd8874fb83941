// Renders the speed button in every face style and state, its split and
// glyph looks, the push button's default, focused, pressed, hover and combo
// looks, into PNG files under the build tree (renders/), for a
// person to look at. The test checks only that each sheet was written and
// that the faces differ where the states do.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// A speed button whose state the gallery sets directly.
class TShownSpeedButton : public TVWKSpeedButton {
    V_CLASS(TShownSpeedButton, TVWKSpeedButton)
public:
    using TVWKSpeedButton::TVWKSpeedButton;
    // Show sets a state only after the first render. The disabled column is shown by disabling the
    // control rather than through StateChange. Every other state goes through StateChange with
    // true.
    void Show(TVWKButtonState s)
    {
        if (s == bsDisabledUp)
            SetEnabled(false);
        else
            StateChange(s, true);
    }
};

// Row r gets style TVWKUserButtonStyle(r) and the label kStyleNames[r], so each label is right
// only while this order follows the enum's order. Its 14 entries set both the number of rows and
// the window's height.
const char* const kStyleNames[] = {
    "ubsWin31",         "ubsWin40",     "ubsDelphi",       "ubsDelphiFlat",      "ubsFlat",
    "ubsFlatUnColored", "ubsNavigator", "ubsExplorer",     "ubsExplorerColored", "ubsIntegrated",
    "ubsCombo",         "ubsOffice",    "ubsOfficeTransp", "ubsWin40Ext"};

// Column c of every row shows kStates[c].State under the header kStates[c].Name.
struct StateColumn {
    TVWKButtonState State;
    const char* Name;
};
// The order matters beyond the headers. Buttons take their state by index i % 6, and the check at
// the end reads column 0 (Up) against column 2 (Down).
const StateColumn kStates[] = {{bsUp, "Up"},
                               {bsMouseOver, "MouseOver"},
                               {bsDown, "Down"},
                               {bsOptionSet, "OptionSet"},
                               {bsDisabledUp, "Disabled"},
                               {bsDropDownOpen, "DropDown"}};

// The label is created with parent both as its constructor argument and as its parent, and it is
// not kept. Its bounds are a fixed 120 by 14.
void Note(TWinControl* parent, int x, int y, const AnsiString& text)
{
    auto* l = new TLabel(parent);
    l->SetParent(parent);
    l->SetBounds(x, y, 120, 14);
    l->SetCaption(text);
}

// The result is a 24-bit, 32 by 16 bitmap holding two 16-wide cells: a teal circle on the left and
// a gray one on the right, on fuchsia. Callers pass Glyph2().get(), so the bitmap lives only until
// the end of that statement.
std::unique_ptr<TBitmap> Glyph2()
{
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(32, 16);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(clFuchsia);
    c->FillRect(Rect(0, 0, 32, 16));
    c->Brush()->SetColor(clTeal);
    c->Ellipse(2, 2, 14, 14);
    c->Brush()->SetColor(clGray);
    c->Ellipse(18, 2, 30, 14);
    return b;
}

} // namespace

TEST(ButtonsGallery, SpeedButtonStylesAndStates)
{
    TButtonWindow win(nullptr);
    const int colW = 76, rowH = 28, left = 130, top = 24;
    // The window fits the grid plus a 10-pixel margin: 130 + 76 * 6 + 10 = 596 wide and 24 + 28 *
    // 14 + 10 = 426 high.
    win.SetBounds(0, 0, left + colW * int(std::size(kStates)) + 10, top + rowH * int(std::size(kStyleNames)) + 10);
    win.SetColor(clBtnFace);
    for (int c = 0; c < int(std::size(kStates)); ++c)
        Note(&win, left + c * colW, 4, kStates[c].Name);
    std::vector<TShownSpeedButton*> buttons;
    for (int r = 0; r < int(std::size(kStyleNames)); ++r) {
        Note(&win, 6, top + r * rowH + 5, kStyleNames[r]);
        for (int c = 0; c < int(std::size(kStates)); ++c) {
            auto* b = new TShownSpeedButton(&win);
            b->SetParent(&win);
            b->SetBounds(left + c * colW, top + r * rowH, 66, 22);
            b->SetStyle(TVWKUserButtonStyle(r));
            b->SetCaption("Remise");
            b->Font()->SetColor(clTeal);
            // Each button gets its own group index, and no two collide because c stays below 10.
            // For example, row 2, column 3 gives 123.
            b->SetGroupIndex(100 + r * 10 + c);
            buttons.push_back(b);
        }
    }
    testkit::OffscreenWindow shown(&win);
    // This first render happens before any state is set. Only the render after the Show loop is
    // saved.
    shown.Render();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Show(kStates[i % std::size(kStates)].State);
    const QImage img = shown.Render();
    testkit::SavePng(img, "speedbutton-styles.png");

    // The raised up face and the pressed face of the classic style differ.
    const TPoint up = buttons[std::size(kStates)]->ClientToScreen({0, 0});
    // Index 6 is row 1, column 0 (Up), and index 6 + 2 = 8 is row 1, column 2 (Down). Both are the
    // ubsWin40 row.
    const TPoint down = buttons[std::size(kStates) + 2]->ClientToScreen({0, 0});
    // The image covers the window's client area, so each button's screen point is turned into
    // image coordinates by subtracting the window's screen origin. The top-left pixels of the two
    // buttons are then compared.
    const TPoint origin = win.ClientToScreen({0, 0});
    EXPECT_NE(testkit::PixelRgb(img, up.X - origin.X, up.Y - origin.Y),
              testkit::PixelRgb(img, down.X - origin.X, down.Y - origin.Y));
}

TEST(ButtonsGallery, SpeedButtonSplitGlyphAndCombo)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 420, 130);
    // One menu is shared by the three split cells, which capture it by reference.
    auto* menu = new TPopupMenu(&win);
    // Set runs after the caption and font are set and before the first render. State is applied
    // afterwards through Show.
    struct Cell {
        const char* Note;
        std::function<void(TShownSpeedButton*)> Set;
        TVWKButtonState State;
    };
    const Cell cells[] = {
        {"split",
         [&](TShownSpeedButton* b) {
             b->SetDropDownMenu(menu);
             b->SetDropDownCombo(true);
         },
         bsUp},
        {"split down",
         [&](TShownSpeedButton* b) {
             b->SetDropDownMenu(menu);
             b->SetDropDownCombo(true);
         },
         bsDown},
        {"split open",
         [&](TShownSpeedButton* b) {
             b->SetDropDownMenu(menu);
             b->SetDropDownCombo(true);
         },
         bsDropDownOpen},
        {"combo, no menu", [](TShownSpeedButton* b) { b->SetDropDownCombo(true); }, bsUp},
        {"glyph", [](TShownSpeedButton* b) { b->SetGlyph(Glyph2().get()); }, bsUp},
        {"glyph disabled", [](TShownSpeedButton* b) { b->SetGlyph(Glyph2().get()); }, bsDisabledUp},
        {"glyph explorer",
         [](TShownSpeedButton* b) {
             b->SetGlyph(Glyph2().get());
             b->SetStyle(ubsExplorer);
         },
         bsUp},
        {"ubsCombo hover", [](TShownSpeedButton* b) { b->SetStyle(ubsCombo); }, bsMouseOver},
    };
    std::vector<TShownSpeedButton*> buttons;
    for (int i = 0; i < int(std::size(cells)); ++i) {
        // Cells are laid out four to a row, 102 apart across and 60 apart down. For example, i = 5
        // gives x = 108 and y = 66.
        const int x = 6 + (i % 4) * 102, y = 6 + (i / 4) * 60;
        Note(&win, x, y, cells[i].Note);
        auto* b = new TShownSpeedButton(&win);
        b->SetParent(&win);
        b->SetBounds(x, y + 18, 70, 28);
        b->SetCaption("Appr.");
        b->Font()->SetColor(clRed);
        cells[i].Set(b);
        buttons.push_back(b);
    }
    testkit::OffscreenWindow shown(&win);
    shown.Render();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Show(cells[i].State);
    testkit::SavePng(shown.Render(), "speedbutton-split-glyph.png");
    // Cell 3 is "combo, no menu". It was given width 70, so 82 means only a 12-pixel widening.
    EXPECT_EQ(buttons[3]->Width(), 82) << "combo without a menu only widened";
}

TEST(ButtonsGallery, PushButtonLooks)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 440, 170);
    struct Cell {
        const char* Note;
        std::function<void(TVWKButton*)> Set;
    };
    // Both pointers are filled by the cells' lambdas inside the loop and are used after it. They
    // stay null if those cells are removed.
    TVWKButton* focused = nullptr;
    TVWKButton* hovered = nullptr;
    // Ten cells, five to a row. The indices that the checks below use are 1 (default) and 3
    // (pressed).
    const Cell cells[] = {
        {"plain", [](TVWKButton*) {}},
        {"default", [](TVWKButton* b) { b->SetDefault(true); }},
        {"focused", [&](TVWKButton* b) { focused = b; }},
        {"pressed", [](TVWKButton* b) { b->Perform(BM_SETSTATE, 1); }},
        {"hover (ubsOffice)",
         [&](TVWKButton* b) {
             b->SetExtStyle(ubsOffice);
             hovered = b;
         }},
        {"disabled", [](TVWKButton* b) { b->SetEnabled(false); }},
        {"glyph", [](TVWKButton* b) { b->SetGlyph(Glyph2().get()); }},
        {"ubsCombo", [](TVWKButton* b) { b->SetExtStyle(ubsCombo); }},
        {"ubsFlat", [](TVWKButton* b) { b->SetExtStyle(ubsFlat); }},
        {"ubsOffice", [](TVWKButton* b) { b->SetExtStyle(ubsOffice); }},
    };
    std::vector<TVWKButton*> buttons;
    for (int i = 0; i < int(std::size(cells)); ++i) {
        // Cells are 86 apart across and 64 apart down. For example, i = 7 gives x = 178 and y =
        // 70.
        const int x = 6 + (i % 5) * 86, y = 6 + (i / 5) * 64;
        Note(&win, x, y, cells[i].Note);
        auto* b = new TVWKButton(&win);
        b->SetParent(&win);
        b->SetBounds(x, y + 18, 75, 25);
        // Cell 9, the "ubsOffice" cell, gets the caption "?". All others get "Annuler".
        b->SetCaption(i == 9 ? "?" : "Annuler");
        b->Font()->SetColor(clTeal);
        b->Font()->SetStyle({fsBold});
        cells[i].Set(b);
        buttons.push_back(b);
    }
    // The default look shows while the focus is on a control that is no
    // button.
    auto* edit = new TEdit(&win);
    edit->SetParent(&win);
    edit->SetBounds(6, 140, 100, 21);
    testkit::OffscreenWindow shown(&win);
    edit->SetFocus();
    // This puts the pointer at 5,5 inside the hovered button before the first saved render.
    shown.MoveTo(hovered, 5, 5);
    testkit::SavePng(shown.Render(), "pushbutton-looks.png");
    EXPECT_TRUE(buttons[1]->DefaultLook());
    // Giving a button the focus should drop the default look that buttons[1] showed while the edit
    // held the focus.
    focused->SetFocus();
    testkit::SavePng(shown.Render(), "pushbutton-focused.png");
    EXPECT_FALSE(buttons[1]->DefaultLook());
    EXPECT_EQ(hovered->GetState(), bsMouseOver);
    EXPECT_EQ(buttons[3]->GetState(), bsDown);
}
