/*
 * A label that gathers its caption, font, colours, angle, style, 3D effect, glyph and pen width
 * into one look and hands it to the set's composer, which draws into the shared bitmap. Paint then
 * copies that bitmap to the label's canvas, or keys out the label's colour when Transparent. The
 * 3D effect and the glyph are owned objects, and their setters copy values into them. The effect
 * reports its changes to EffectChanged. Text and font changes resize an AutoSize label to the
 * caption's extent before it repaints.
 */
#include "widgets/vsk/vskLabel.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/DcGuards.h"
#include "platform/gdi/TextOut.h"
#include "platform/host/MessageBox.h"
#include "platform/rtl/ComponentReference.h"
#include "widgets/vsk/Vskres.h"

namespace widgets {

using namespace platform;

TvskLabel::TvskLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // Opaque by default because the whole rectangle is copied from the bitmap; SetTransparent
    // takes csOpaque away again.
    SetControlStyle(ControlStyle() + TControlStyle{csOpaque, csReplicatable});
    SetBounds(Left(), Top(), 65, 17);
    SetParentFont(false);
    effect3D_ = std::make_unique<Tvsk3DEffect>();
    effect3D_->SetOrientation(vskRightBottom);
    effect3D_->SetShadowedColor(TColor(0x808080));
    effect3D_->SetStyle(vskCool);
    effect3D_->OnChange = TNotifyEvent(this, &TvskLabel::EffectChanged);
    glyph_ = std::make_unique<TBitmap>();
}

TvskLabel::~TvskLabel()
{
    BeforeDestruction();
    // The handler is cleared before the effect is freed, so the effect no longer calls
    // EffectChanged while the label is taken apart.
    effect3D_->OnChange.Clear();
    effect3D_.reset();
    glyph_.reset();
}

void TvskLabel::DefinePublished(TPublisher<TvskLabel>& p)
{
    VskDefineLabelEnums();
    using T = TvskLabel;
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align"});
    p.Bool("AutoSize", &T::AutoSize, &T::SetAutoSize, true);
    PublishInherited(p, {"Caption", "Color", "DragCursor", "DragMode", "Enabled"});
    p.Component("FocusControl", &T::FocusControl, &T::SetFocusControl);
    PublishInherited(
        p, {"Font", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint", "Cursor", "Tag"});
    p.Bool("Transparent", &T::Transparent, &T::SetTransparent, false);
    PublishInherited(p, {"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                         "OnMouseMove", "OnMouseUp"});
    p.Enum("Style", &T::Style, &T::SetStyle)
        .Int("Angle", &T::Angle, &T::SetAngle)
        .Object("Effect3D", &T::Effect3D, &T::SetEffect3D)
        .Object("Glyph", &T::Glyph, &T::SetGlyph)
        .Int("PenWidth", &T::PenWidth, &T::SetPenWidth);
}

void TvskLabel::SetStyle(TvskLabelStyle Value)
{
    style_ = Value;
    Invalidate();
}

void TvskLabel::SetAngle(int Value)
{
    // A nonzero angle needs a TrueType font. The font's metrics are read on a screen DC released
    // at the end of the block. A font without the TrueType flag gets a message, and the angle
    // stays as it was.
    if (Value != 0) {
        TTextMetric tm;
        {
            TScreenDC screen;
            SelectFont(screen.Handle(), Font()->GetLogFont());
            GetTextMetrics(screen.Handle(), tm);
        }
        if (!(tm.tmPitchAndFamily & TMPF_TRUETYPE)) {
            ShowMessage(SvskAngleTrueTypeOnly);
            return;
        }
    }
    // Values outside 0..360 and repeats are ignored without a message.
    if (Value != angle_ && Value >= 0 && Value <= 360) {
        angle_ = Value;
        Invalidate();
    }
}

void TvskLabel::SetEffect3D(Tvsk3DEffect* Value)
{
    // Null and the label's own effect are ignored; otherwise the four settings are copied one at a
    // time, and the object passed in stays the caller's.
    if (!Value || Value == effect3D_.get())
        return;
    effect3D_->SetStyle(Value->Style());
    effect3D_->SetOrientation(Value->Orientation());
    effect3D_->SetDepth(Value->Depth());
    effect3D_->SetShadowedColor(Value->ShadowedColor());
}

void TvskLabel::SetGlyph(TBitmap* Value)
{
    glyph_->Assign(Value);
    Invalidate();
}

void TvskLabel::SetPenWidth(int Value)
{
    if (Value == penWidth_)
        return;
    penWidth_ = Value;
    // Stored for every style, but only the outline style repaints for it.
    if (style_ == vskOutLine)
        Invalidate();
}

void TvskLabel::SetTransparent(bool Value)
{
    if (Value == transparent_)
        return;
    transparent_ = Value;
    TControlStyle s = ControlStyle();
    if (Value)
        s.Exclude(csOpaque);
    else
        s.Include(csOpaque);
    SetControlStyle(s);
    Invalidate();
}

void TvskLabel::SetFocusControl(TWinControl* Value)
{
    ChangeReference(this, focusControl_, Value);
}

void TvskLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    TGraphicControl::Notification(AComponent, Operation);
    // Forgets FocusControl when that component is removed, so the label keeps no pointer to it.
    if (Operation == opRemove && AComponent == focusControl_)
        focusControl_ = nullptr;
}

void TvskLabel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SIZE: Invalidate(); return;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        AdjustSize();
        Invalidate();
        return;
    default: TGraphicControl::Dispatch(Message);
    }
}

void TvskLabel::AdjustSize()
{
    // Sizes the label to the caption's single-line extent in its font, measured on a screen DC.
    // Nothing happens without AutoSize or while loading.
    if (!AutoSize() || IsLoading())
        return;
    TSize size;
    {
        TScreenDC screen;
        SelectFont(screen.Handle(), Font()->GetLogFont());
        GetTextExtentPoint32(screen.Handle(), Caption(), size);
    }
    SetBounds(Left(), Top(), size.cx, size.cy);
}

void TvskLabel::Paint()
{
    TvskLabelLook look;
    look.Caption = Caption();
    look.Font = Font();
    look.Color = Color();
    look.ParentColor = ParentColor();
    look.Width = Width();
    look.Height = Height();
    look.Angle = angle_;
    look.Style = style_;
    look.Effect3D = effect3D_.get();
    look.Glyph = glyph_.get();
    look.PenWidth = penWidth_;

    TBitmap* buffer = DrawBmp();
    // The lowered style takes its parent's colour, and paints once more.
    if (VskComposeLabel(buffer, look))
        SetParentColor(true);

    TCanvas* c = Canvas();
    const TRect client = ClientRect();
    // Transparent copies take the label's Color as the key, so every pixel of that colour in the
    // picture lets the parent show through.
    if (transparent_) {
        // Where the picture has the label's colour the parent shows.
        TransparentBlt(c->Handle(), client.Left, client.Top, client.Width(), client.Height(),
                       buffer->Canvas()->Handle(), client.Left, client.Top, client.Width(), client.Height(),
                       ColorToColorRef(Color()));
    } else {
        BitBlt(c->Handle(), 0, 0, Width(), Height(), buffer->Canvas()->Handle(), 0, 0, SRCCOPY);
    }
}

} // namespace widgets
