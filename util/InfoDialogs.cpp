/*
 * Builds the two information dialogs of the access-control page, one for the remote keypads and
 * one for the badge readers. Each form draws its 96×96 picture into Image1 when its FormCreate
 * handler runs, and both names are bound through DefinePublished. A shared template creates the
 * dialog with the given owner, sets a translated caption and shows it modally. Each constructor
 * stores the new form in a global, and each destructor clears that global only when it still
 * points to that form.
 */
#include "util/InfoDialogs.h"

#include "platform/rtti/Published.h"
#include "resources/bitmaps/PictureDrawing.h"
#include "shell/ShellTexts.h"

namespace util {

using namespace platform;

TForm_Info_clavier* Form_Info_clavier = nullptr;
TForm_info_lecteur* Form_info_lecteur = nullptr;

namespace {

constexpr TColor kDialogCase = 0xD8D8D8, kDialogDark = 0x404040, kDialogKey = 0xF4F4F4, kDialogScreen = 0x6B8E23,
                 kDialogBadge = 0xC08040, kDialogLed = 0x00C000, kDialogFace = 0xF0F0F0;

// A wall keypad: a case, a small display and twelve keys, A among them.
void PaintKeypad(TBitmap* b)
{
    // The picture is 96×96 on the dialog face colour. The case and display are drawn first so the
    // keys land on top.
    TCanvas* c = resources::StartPicture(b, 96, 96, kDialogFace);
    resources::PenAndBrush(c, kDialogDark, kDialogCase);
    c->RoundRect(20, 4, 76, 92, 10, 10);
    resources::PenAndBrush(c, kDialogDark, kDialogScreen);
    c->Rectangle(28, 12, 68, 26);
    resources::PenAndBrush(c, kDialogDark, kDialogKey);
    // The keys form a 3×4 grid of 10-pixel squares on a 14-pixel pitch. Column 0 is x 29..39 and
    // column 2 is x 57..67; row 3 is y 76..86.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            c->Rectangle(29 + 14 * col, 34 + 14 * row, 39 + 14 * col, 44 + 14 * row);
    // With a clear brush the labels draw without a background box over the key.
    c->Brush()->SetStyle(bsClear);
    // "0" and "A" sit on the bottom row, in the first key (x 29) and third key (x 57).
    c->TextOut(31, 76, "0");
    c->TextOut(59, 76, "A");
}

// A badge reader on the wall and a badge held in front of it.
void PaintReader(TBitmap* b)
{
    TCanvas* c = resources::StartPicture(b, 96, 96, kDialogFace);
    resources::PenAndBrush(c, kDialogDark, kDialogCase);
    c->RoundRect(14, 8, 54, 88, 8, 8);
    resources::PenAndBrush(c, kDialogDark, kDialogLed);
    c->Ellipse(30, 16, 38, 24);
    resources::PenAndBrush(c, kDialogDark, kDialogCase);
    // The three arcs are nested, each 3 pixels inside the last. All run between the same points
    // (46,38) and (46,62).
    for (int r = 0; r < 3; ++r)
        c->Arc(22 + 3 * r, 38 + 3 * r, 46 - 3 * r, 62 - 3 * r, 46, 38, 46, 62);
    resources::PenAndBrush(c, kDialogDark, kDialogBadge);
    c->RoundRect(56, 30, 88, 78, 6, 6);
    resources::PenAndBrush(c, kDialogDark, kDialogFace);
    // This small rectangle in the face colour sits near the top of the badge.
    c->Rectangle(66, 36, 78, 40);
}

// The owner frees the dialog. The caption passes through shell::Txt before it is set.
template <class F>
void ShowInfoDialog(TComponent* owner, const char* caption)
{
    auto* dialog = NewForm<F>(owner);
    dialog->SetCaption(shell::Txt(caption));
    dialog->ShowModal();
}

} // namespace

TForm_Info_clavier::TForm_Info_clavier(TComponent* AOwner) : TForm(AOwner)
{
    Form_Info_clavier = this;
}

TForm_Info_clavier::~TForm_Info_clavier()
{
    BeforeDestruction();
    // The pointer is cleared only when it still names this form. Freeing an older dialog then
    // cannot clear the pointer to a newer one.
    if (Form_Info_clavier == this)
        Form_Info_clavier = nullptr;
}

void TForm_Info_clavier::DefinePublished(TPublisher<TForm_Info_clavier>& p)
{
    // This binds the published names Image1 and FormCreate to the field and handler, so they must
    // match the names the form uses.
    p.Field("Image1", &TForm_Info_clavier::Image1);
    p.Handler("FormCreate", &TForm_Info_clavier::FormCreate);
}

void TForm_Info_clavier::FormCreate(TObject*)
{
    PaintKeypad(Image1->Picture()->Bitmap());
}

TForm_info_lecteur::TForm_info_lecteur(TComponent* AOwner) : TForm(AOwner)
{
    Form_info_lecteur = this;
}

TForm_info_lecteur::~TForm_info_lecteur()
{
    BeforeDestruction();
    if (Form_info_lecteur == this)
        Form_info_lecteur = nullptr;
}

void TForm_info_lecteur::DefinePublished(TPublisher<TForm_info_lecteur>& p)
{
    p.Field("Image1", &TForm_info_lecteur::Image1);
    p.Handler("FormCreate", &TForm_info_lecteur::FormCreate);
}

void TForm_info_lecteur::FormCreate(TObject*)
{
    PaintReader(Image1->Picture()->Bitmap());
}

void ShowKeypadInfo(TComponent* owner)
{
    ShowInfoDialog<TForm_Info_clavier>(owner, "Informations sur les claviers déportés");
}

void ShowReaderInfo(TComponent* owner)
{
    ShowInfoDialog<TForm_info_lecteur>(owner, "Informations sur les lecteurs de badge");
}

} // namespace util
