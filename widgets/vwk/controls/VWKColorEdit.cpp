/*
 * A browse edit whose text is a colour name or number. TextToColor reads names first, then
 * integers, and GetSelColor rewrites text it cannot read to "clRed". DoBrowse opens the colour
 * dialog seeded from the current text. ModifyTextRect gives the bar its room beside the text, and
 * DrawText paints the text and then the bar in the selected colour. While the font's colour is
 * swapped for painting, its OnChange is detached.
 */
#include "widgets/vwk/controls/VWKColorEdit.h"

#include "platform/forms/Application.h"
#include "platform/rtl/SysUtils.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

namespace {

// A colour name ("clRed") or a number, as the platform writes colours.
bool TextToColor(const AnsiString& Text, TColor& Colour)
{
    if (IdentToColor(Text, Colour))
        return true;
    int v = 0;
    if (!TryStrToInt(Text, v))
        return false;
    Colour = TColor(v);
    return true;
}

} // namespace

TVWKColorEdit::TVWKColorEdit(TComponent* AOwner)
    : TVWKCustomBrowseEdit(AOwner), customColors_(std::make_unique<TStringList>())
{
    // The glyph goes on the first custom button, if there is one.
    if (TVWKSpecialButton* browse = CustomButtons()->GetItem(0)) {
        auto glyph = std::make_unique<TBitmap>();
        VWKGetGlyphKind(glyph.get(), gkColor);
        browse->SetGlyph(glyph.get());
    }
    SetBoolean(1, true);
}

TVWKColorEdit::~TVWKColorEdit() = default;

void TVWKColorEdit::SetInteger(int Index, int Value)
{
    // Any index other than 0 sets the bar height.
    int& field = Index == 0 ? barWidth_ : barHeight_;
    if (field == Value)
        return;
    field = Value;
    SetupRects();
    Invalidate();
}

void TVWKColorEdit::SetPaintStyle(TVWKColorEditPaint Value)
{
    if (paintStyle_ == Value)
        return;
    paintStyle_ = Value;
    if (Value == ceColor)
        SetBoolean(1, true);
    SetupRects();
    Invalidate();
}

TColor TVWKColorEdit::GetSelColor()
{
    const AnsiString text = GetText();
    TColor c = clRed;
    // A getter with a side effect: empty or unreadable text, such as "abc", is replaced by
    // "clRed". DrawText calls it too.
    if (!text.empty() && TextToColor(text, c))
        return c;
    pSetText("clRed");
    return clRed;
}

void TVWKColorEdit::SetColor(TColor Value)
{
    pSetText(ColorToString(Value));
}

void TVWKColorEdit::GetXPBevelParams(AnsiString& ClassName, int& Part, int& State)
{
    TVWKCustomBrowseEdit::GetXPBevelParams(ClassName, Part, State);
    State = EditBorderState(false);
}

void TVWKColorEdit::DoBrowse()
{
    auto dialog = std::make_unique<TColorDialog>(Application);
    // OnBeforeBrowse can still adjust the seeded dialog. OnDlgChange follows only a confirmed
    // choice, and OnBrowse runs either way.
    dialog->Options = options_;
    dialog->SetCustomColors(customColors_.get());
    TColor start;
    if (TextToColor(GetText(), start))
        dialog->Color = start;
    OnBeforeBrowse(dialog.get());
    if (dialog->Execute()) {
        pSetText(ColorToString(dialog->Color));
        OnDlgChange(this);
    }
    OnBrowse(dialog.get());
}

void TVWKColorEdit::ModifyTextRect()
{
    // In ceTextColor the bar takes the right end of the text area; in ceColorText it takes the
    // left end. The other styles leave the area as it is.
    if (paintStyle_ == ceTextColor)
        textRect_.Right -= barWidth_;
    else if (paintStyle_ == ceColorText)
        textRect_.Left += barWidth_;
}

void TVWKColorEdit::DrawText(int Position)
{
    TFont* font = GetFont();
    const TColor fontColour = font->Color();
    // OnChange is detached so that the temporary colour does not start change handling. Both the
    // colour and the handler are put back at the end.
    const TNotifyEvent told = font->OnChange;
    font->OnChange = TNotifyEvent();
    if (paintStyle_ == ceColoredText)
        font->SetColor(GetSelColor());
    TVWKCustomBrowseEdit::DrawText(Position);
    // The bar is drawn only for ceTextColor, ceColorText and ceColor. In ceColor it spans the
    // whole paint width.
    if (!IsLoading() && HandleAllocated() && paintStyle_ != ceText && paintStyle_ != ceColoredText) {
        TCanvas* c = DrawCanvas();
        const TRect& p = paintRect_;
        // -1 means the paint area's full height. Example: top 2 and bottom 18 give a 16-pixel bar.
        const int h = barHeight_ == -1 ? p.Bottom - p.Top : barHeight_;
        TRect bar = Rect(p.Left, p.Top, p.Right, p.Top + h);
        if (paintStyle_ == ceTextColor)
            bar.Left = p.Right - barWidth_;
        else if (paintStyle_ == ceColorText)
            bar.Right = p.Left + barWidth_;
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(GetSelColor());
        c->FillRect(bar);
        FlushBackBuffer();
    }
    font->SetColor(fontColour);
    font->OnChange = told;
}

void TVWKColorEdit::DefinePublished(TPublisher<TVWKColorEdit>& p)
{
    // The static keeps the enum names from being registered again when DefinePublished runs more
    // than once.
    static const bool named = [] {
        DefineEnum<TVWKColorEditPaint>("TVWKColorEditPaint",
                                       {"ceText", "ceColoredText", "ceTextColor", "ceColorText", "ceColor"});
        return true;
    }();
    (void)named;
    RegisterColorDialogClass();
    using T = TVWKColorEdit;
    PublishBaseEdit(p, {"Alignment", "AutoSelect", "Bevel", "Caret", "Font", "Font3D", "HideSelection", "MaxLength"});
    p.Set("Options", &T::Options, &T::SetOptions, TColorDialogOptions{})
        .Object("CustomColors", &T::CustomColors, &T::SetCustomColors)
        .Int("ColorBarWidth", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 30)
        .Int("ColorBarHeight", IndexGet(&T::GetInteger, 1), IndexSet(&T::SetInteger, 1), -1)
        .Enum("PaintStyle", &T::PaintStyle, &T::SetPaintStyle, ceText)
        .Color("SelectedColor", &T::GetSelColor, &T::SetColor, clRed)
        .NoDefault();
    PublishBaseEdit(p, {"Text"});
}

} // namespace widgets
