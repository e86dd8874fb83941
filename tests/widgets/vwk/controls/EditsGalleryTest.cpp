// Renders plain edits as a person sees them: text with a selection, a
// password, right alignment, custom buttons, the caret styles, disabled and
// read-only fields, into PNG files under the build tree (renders/). The
// test checks that each sheet was written and that the selection shows.

#include "platform/controls/Label.h"
#include "testkit/gui/OffscreenWindow.h"
#include "widgets/vwk/controls/VWKEdit.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

void EditsGalleryNote(TWinControl* parent, int x, int y, const AnsiString& text)
{
    auto* l = new TLabel(parent);
    l->SetParent(parent);
    l->SetBounds(x, y, 150, 14);
    l->SetCaption(text);
}

TVWKEdit* AddEdit(TWinControl* parent, int row, const AnsiString& note, const AnsiString& text)
{
    EditsGalleryNote(parent, 10, 14 + row * 30, note);
    auto* e = new TVWKEdit(parent);
    e->SetParent(parent);
    e->SetBounds(160, 10 + row * 30, 150, 21);
    e->pSetText(text);
    return e;
}

} // namespace

TEST(EditsGallery, PlainEdits)
{
    TWinControl root(nullptr);
    root.SetColor(clBtnFace);
    root.SetBounds(0, 0, 330, 340);
    TVWKEdit* selected = AddEdit(&root, 0, "Selection", "Adresse 1/2/3");
    selected->SetBoolean(0, false);
    AddEdit(&root, 1, "Password", "secret")->SetPasswordChar('*');
    TVWKEdit* indicator = AddEdit(&root, 2, "Right, read-only", "0");
    indicator->SetAlignment(taRightJustify);
    indicator->SetBoolean(1, true);
    indicator->SetColor(clInfoBk);
    indicator->Bevel()->SetMode(bmStandard);
    indicator->Bevel()->SetStyle(lsSingle);
    AddEdit(&root, 3, "Centred", "Milieu")->SetAlignment(taCenter);
    TVWKEdit* buttons = AddEdit(&root, 4, "Custom buttons", "Fichier.txt");
    buttons->CustomButtons()->Add()->SetCaption("...");
    buttons->CustomButtons()->Add()->SetCaption("x");
    AddEdit(&root, 5, "Disabled", "Inactif")->SetEnabled(false);
    AddEdit(&root, 6, "Scrolled", "Un texte bien plus long que le champ qui le montre");
    TVWKEdit* block = AddEdit(&root, 7, "Block caret", "Bloc");
    block->Caret()->SetStyle(csBlock);
    block->Caret()->SetWord(0, 7);
    block->Caret()->SetWord(1, 13);
    TVWKEdit* under = AddEdit(&root, 8, "Underline caret", "Dessous");
    under->Caret()->SetStyle(csUnder);
    under->Caret()->SetWord(0, 7);
    TVWKEdit* flat = AddEdit(&root, 9, "Flat", "Plat");
    flat->SetFlat(true);

    testkit::OffscreenWindow w(&root);
    selected->SetFocus();
    selected->SetSelStart(9);
    selected->SetSelLength(5);
    const QImage sheet = w.Render(true);
    EXPECT_FALSE(testkit::SavePng(sheet, "edits-plain.png").empty());

    // The caret shapes, each shown in its focused edit.
    for (TVWKEdit* e : {block, under}) {
        e->SetFocus();
        e->SetCursorPos(3);
        const std::string name = e == block ? "edits-caret-block.png" : "edits-caret-under.png";
        EXPECT_FALSE(testkit::SavePng(w.Render(true).copy(150, 0, 180, 340), name).empty());
    }
    // The selection is drawn in the highlight colour.
    const TRect sel = selected->TextRect();
    const unsigned colour = ColorToRGB(clHighlight);
    const unsigned expected = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
    bool highlight = false;
    for (int x = sel.Left; x < sel.Right; ++x)
        highlight = highlight || testkit::PixelRgb(sheet, 160 + 2 + x, 10 + 2 + sel.Top + 3) == expected;
    EXPECT_TRUE(highlight);
}
