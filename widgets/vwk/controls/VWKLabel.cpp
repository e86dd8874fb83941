/*
 * Draws a label through its caption effect, with an optional bevel around the text. CorrectBounds
 * sizes an auto-sized label to its measured caption plus the bevel. FontChange keeps the effect's
 * angle and the font's face compatible. DrawLabel paints the bevel and then aligns and draws the
 * text inside it.
 */
#include "widgets/vwk/controls/VWKLabel.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/DrawText.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

namespace widgets {

using namespace platform;

TVWKCustomLabel::TVWKCustomLabel(TComponent* AOwner)
    : TVWKBaseLabel(AOwner), bevel_(std::make_unique<TVWKBevel>()), fontFX_(std::make_unique<TVWKFxCaption>())
{
    // Bevel changes go straight to the shared change handler, while effect changes pass through
    // FontChange first.
    bevel_->OnChange = TNotifyEvent(this, &TVWKCustomLabel::GetChange);
    fontFX_->OnChange = TNotifyEvent(this, &TVWKCustomLabel::FontFXChanged);
}

TVWKCustomLabel::~TVWKCustomLabel()
{
    BeforeDestruction();
    fontFX_->OnChange.Clear();
    bevel_->OnChange.Clear();
}

void TVWKCustomLabel::CorrectBounds()
{
    // Only an unaligned, auto-sized label resizes, and never while loading.
    if (Align() != alNone || !AutoSize() || IsLoading())
        return;
    TRect r = ClientRect();
    const unsigned flags = DrawTextBiDiModeFlags(GetOptionsFlag());
    VWKDrawTextCalcExt(Canvas(), GetLabelText(), fontFX_.get(), r, Font(), MultiLine(), ShowAccelChar(),
                       bevel_->Extent(), flags);
    // ClientRect starts at 0, 0, so the measured Right and Bottom become the new width and height
    // while Left and Top stay put.
    SetBounds(Left(), Top(), r.Right, r.Bottom);
}

void TVWKCustomLabel::FontChange(TObject* Sender)
{
    if (IsLoading())
        return;
    Canvas()->SetFont(Font());
    if (fontFX_->Angle() != 0 && !VWKIsTrueTypeFont(Font())) {
        // Only outline fonts turn: a new font drops the angle, a new angle
        // takes a font that turns (its change comes back through the
        // font-changed message).
        if (Sender != fontFX_.get()) {
            fontFX_->SetAngle(0);
        } else {
            Font()->SetName(VWK_DEFAULTFONT);
            return;
        }
    }
    // Once the font and the angle agree, the label is updated through the shared change handler.
    GetChange(Sender);
}

void TVWKCustomLabel::DrawLabel(const AnsiString& text)
{
    TRect r = ClientRect();
    TVWKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled};
    TRect clip;
    const TRect* clipped = nullptr;
    // With a bevel, the text goes inside the bevel's inner rectangle and is clipped to it.
    if (bevel_->Extent() > 0) {
        r = bevel_->PaintBevel(Canvas(), r, bevel_->BorderColor() == Color() || Transparent());
        clip = r;
        clipped = &clip;
        styles << dtClip;
    }
    unsigned flags = DrawTextBiDiModeFlags(0) & 0xFFFF;
    // An auto-sized label already fits its text, so only a fixed-size label adjusts the text
    // rectangle.
    if (!AutoSize()) {
        const bool rotated = fontFX_->Angle() != 0;
        // Rotated text is always drawn on a single line.
        if (rotated || !MultiLine())
            flags |= DT_SINGLELINE;
        // The rectangle is realigned for a rotated caption not at the top left, or for unrotated
        // multi-line text whose alignment is agCenterLeft or later in the enum.
        if ((rotated && Alignment() != agTopLeft) || (!rotated && MultiLine() && Alignment() >= agCenterLeft))
            r = VWKAlignTextRect(Alignment(), text, fontFX_.get(), r, Font(), MultiLine(), ShowAccelChar(), flags);
    }
    DrawCaption(fontFX_.get(), text, r, CaptionFlags(flags), styles, clipped);
}

void TVWKLabel::DefinePublished(TPublisher<TVWKLabel>& p)
{
    using T = TVWKLabel;
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Cursor", "Hint", "Tag"});
    p.Object("Bevel", &T::Bevel, &T::SetBevel).Object("FontFX", &T::FontFX, &T::SetFontFX);
    PublishControlRoot(p, {"About"});
    PublishInherited(p, {"Align"});
    PublishBaseLabel(p, {"Alignment", "AutoSize"});
    PublishInherited(p, {"Color", "DragCursor", "DragMode", "Enabled"});
    PublishBaseLabel(p, {"FocusControl"});
    PublishInherited(p, {"Font"});
    PublishBaseLabel(p, {"MultiLine", "Options"});
    PublishInherited(p, {"ParentColor", "ParentFont", "ParentShowHint", "PopupMenu"});
    PublishBaseLabel(p, {"ShowAccelChar"});
    PublishInherited(p, {"ShowHint"});
    PublishBaseLabel(p, {"Transparent"});
    PublishInherited(p, {"Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
    PublishControlRoot(p, {"OnMouseEnter", "OnMouseExit"});
    PublishInherited(p, {"OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag", "Anchors", "BiDiMode", "DragKind",
                         "Constraints", "ParentBiDiMode", "OnEndDock", "OnStartDock", "Caption"});
    PublishBaseLabel(p, {"Twinkle", "TwinkleVisible", "TwinkleInVisible", "TwinkleColor"});
}

} // namespace widgets
