/*
 * Lays out a header bar of resizable sections from x 0, each section's left edge being the sum of
 * the widths before it. Pressing near a divider drags that section's right edge and reports it
 * through SectionTrack begin, move and end calls. Pressing elsewhere marks a section pressed, and
 * releasing over it raises the click. Every section change goes through the collection's Update,
 * which repaints the header.
 */
#include "platform/controls/HeaderControl.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawText.h"

#include <algorithm>

namespace platform {

namespace {

// How near a divider a press starts a drag.
constexpr int kDividerReach = 3;

} // namespace

void DefineHeaderTypes()
{
    // The lambda runs once, on the first call, and names the standard types before the header's
    // own enums.
    static const bool named = [] {
        DefineStdControlTypes();
        DefineEnum<THeaderSectionStyle>("THeaderSectionStyle", {"hsText", "hsOwnerDraw"});
        DefineEnum<THeaderStyle>("THeaderStyle", {"hsButtons", "hsFlat"});
        return true;
    }();
    (void)named;
}

// ---------------------------------------------------------------- sections

void THeaderSection::SetMaxWidth(int v)
{
    // The maximum never drops below the minimum, and the width is then clamped to the new range.
    maxWidth_ = std::max(v, minWidth_);
    SetWidth(width_);
}

void THeaderSection::SetMinWidth(int v)
{
    // The minimum stays between 0 and the maximum.
    minWidth_ = std::clamp(v, 0, maxWidth_);
    SetWidth(width_);
}

void THeaderSection::SetWidth(int v)
{
    // With MinWidth 20 and MaxWidth 100, widths 150 and 5 become 100 and 20.
    Set(width_, std::clamp(v, minWidth_, maxWidth_));
}

int THeaderSection::Left() const
{
    int x = 0;
    // The earlier sections' widths are summed, so each call walks them all.
    for (int i = 0; i < Index(); ++i)
        x += static_cast<THeaderSection*>(Collection()->Items(i))->Width();
    return x;
}

void THeaderSection::Assign(TPersistent* Source)
{
    if (auto* s = dynamic_cast<THeaderSection*>(Source)) {
        alignment_ = s->alignment_;
        allowClick_ = s->allowClick_;
        maxWidth_ = s->maxWidth_;
        minWidth_ = s->minWidth_;
        style_ = s->style_;
        text_ = s->text_;
        width_ = s->width_;
        // Every field is copied before one change notification is sent. Other sources go to the
        // base class.
        Changed(false);
        return;
    }
    TCollectionItem::Assign(Source);
}

void THeaderSection::DefinePublished(TPublisher<THeaderSection>& p)
{
    DefineHeaderTypes();
    using T = THeaderSection;
    p.Enum("Alignment", &T::Alignment, &T::SetAlignment, taLeftJustify)
        .Bool("AllowClick", &T::AllowClick, &T::SetAllowClick, true)
        .Int("MaxWidth", &T::MaxWidth, &T::SetMaxWidth, 10000)
        .Int("MinWidth", &T::MinWidth, &T::SetMinWidth, 0)
        .Enum("Style", &T::Style, &T::SetStyle, hsText)
        .Str("Text", &T::Text, &T::SetText)
        .Int("Width", &T::Width, &T::SetWidth);
}

THeaderSections::THeaderSections(THeaderControl* Header)
    : TOwnedCollection(Header, THeaderSection::StaticClass()), header_(Header)
{
    SetPropName("Sections");
    // The sections' own properties, known before the first one streams.
    EnsurePublished<THeaderSection>();
}

void THeaderSections::Update(TCollectionItem*)
{
    // Any section change repaints the whole header.
    header_->Invalidate();
}

// ---------------------------------------------------------------- the header

THeaderControl::THeaderControl(TComponent* AOwner) : TCustomControl(AOwner)
{
    controlStyle_ = TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
    // The sections exist before the colour and bounds setters run.
    sections_ = std::make_unique<THeaderSections>(this);
    SetParentColor(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 0, 17);
    SetAlign(alTop);
}

THeaderControl::~THeaderControl()
{
    BeforeDestruction();
}

void THeaderControl::SetStyle(THeaderStyle v)
{
    if (v == style_)
        return;
    style_ = v;
    Invalidate();
}

int THeaderControl::SectionAt(int X) const
{
    for (int i = 0, x = 0; i < sections_->Count(); ++i) {
        x += sections_->Items(i)->Width();
        // Sections of width 0 are never hit. With widths 50 and 30, X 60 is in section 1, and X 80
        // or more is in none.
        if (X < x)
            return X >= 0 ? i : -1;
    }
    return -1;
}

int THeaderControl::DividerAt(int X) const
{
    // The last divider within reach wins, so that a section of width 0
    // can be pulled open again.
    int found = -1;
    for (int i = 0, x = 0; i < sections_->Count(); ++i) {
        x += sections_->Items(i)->Width();
        // With widths 50, 0 and 30, the dividers sit at 50, 50 and 80. X 52 finds section 1, so
        // the drag widens the empty section.
        if (std::abs(X - x) <= kDividerReach)
            found = i;
    }
    return found;
}

void THeaderControl::DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed)
{
    if (Section->Style() == hsOwnerDraw) {
        // Owner-drawn sections are left wholly to the OnDrawSection handler.
        OnDrawSection(this, Section, Rect, Pressed);
        return;
    }
    TCanvas* c = Canvas();
    TRect r = Rect;
    if (style_ == hsFlat) {
        // The flat style draws only the right edge. BF_ADJUST shrinks r to the inside of whatever
        // was drawn.
        DrawEdge(c->Handle(), r, Pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RIGHT | BF_ADJUST);
    } else {
        DrawEdge(c->Handle(), r, Pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    }
    // The array is indexed by the section's Alignment: 0 left, 1 right, 2 centre.
    static constexpr unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    TRect t = r;
    InflateRect(t, -4, 0);
    // Pressed text moves one pixel right and down, following the sunken edge.
    if (Pressed)
        OffsetRect(t, 1, 1);
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    DrawText(c->Handle(), Section->Text(), t,
             kAlign[Section->Alignment()] | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void THeaderControl::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    c->SetFont(Font());
    int x = 0;
    for (int i = 0; i < sections_->Count(); ++i) {
        THeaderSection* s = sections_->Items(i);
        const TRect r = Rect(x, 0, x + s->Width(), ClientHeight());
        x = r.Right;
        // x has already moved on, so hidden sections take no space.
        if (r.Width() <= 0)
            continue;
        // The hot highlight shows only while no section is pressed.
        if (hotTrack_ && i == hot_ && pressed_ < 0) {
            c->Brush()->SetStyle(bsSolid);
            c->Brush()->SetColor(cl3DLight);
            c->FillRect(r);
        }
        // The font is reset for each section, because DrawSection recolours the canvas font.
        c->SetFont(Font());
        DrawSection(s, r, i == pressed_);
    }
    // The empty rest of the header as one more (unpressed) button.
    if (x < ClientWidth() && style_ == hsButtons) {
        TRect rest = Rect(x, 0, ClientWidth(), ClientHeight());
        DrawEdge(c->Handle(), rest, EDGE_RAISED, BF_RECT);
    }
}

void THeaderControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    // Only the left button of an enabled header starts a drag or a press.
    if (Button != mbLeft || !Enabled())
        return;
    const int d = DividerAt(X);
    // A divider takes precedence over the section under it.
    if (d >= 0) {
        tracking_ = d;
        // The offset keeps the edge where it was grabbed. A right edge at 50 pressed at X 52 gives
        // -2, so a move to X 72 makes a section starting at 0 70 wide.
        trackOffset_ = sections_->Items(d)->Right() - X;
        SectionTrack(sections_->Items(d), sections_->Items(d)->Width(), tsTrackBegin);
        return;
    }
    const int s = SectionAt(X);
    if (s >= 0 && sections_->Items(s)->AllowClick()) {
        pressed_ = s;
        Invalidate();
    }
}

void THeaderControl::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    if (tracking_ >= 0) {
        THeaderSection* s = sections_->Items(tracking_);
        // SetWidth clamps to the section's limits, so the edge can lag behind the mouse.
        s->SetWidth(X + trackOffset_ - s->Left());
        SectionTrack(s, s->Width(), tsTrackMove);
        return;
    }
    SetCursor(Enabled() && DividerAt(X) >= 0 ? crHSplit : crDefault);
    const int hot = hotTrack_ ? SectionAt(X) : -1;
    // The header repaints only when the hot section changes, and with HotTrack off the hot section
    // stays -1.
    if (hot != hot_) {
        hot_ = hot;
        Invalidate();
    }
}

void THeaderControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (tracking_ >= 0) {
        THeaderSection* s = sections_->Items(tracking_);
        // Tracking ends before the end and resize notifications run.
        tracking_ = -1;
        SectionTrack(s, s->Width(), tsTrackEnd);
        SectionResize(s);
        return;
    }
    if (pressed_ >= 0) {
        const int s = pressed_;
        pressed_ = -1;
        // The press is cleared and repainted whether or not the release counts as a click.
        Invalidate();
        // A click counts where the button comes up over the pressed section.
        if (SectionAt(X) == s && Y >= 0 && Y < Height())
            SectionClick(sections_->Items(s));
    }
}

void THeaderControl::DefinePublished(TPublisher<THeaderControl>& p)
{
    DefineHeaderTypes();
    using T = THeaderControl;
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    // The default matches the alignment set in the constructor.
    p.Enum("Align", &TControl::Align, &TControl::SetAlign, alTop);
    PublishInherited(p,
                     {"Anchors", "BiDiMode", "Constraints", "DragCursor", "DragKind", "DragMode", "Enabled", "Font"});
    p.Bool("HotTrack", &T::HotTrack, &T::SetHotTrack, false);
    PublishInherited(p, {"ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu"});
    p.Object("Sections", &T::Sections, &T::SetSections);
    PublishInherited(p, {"ShowHint"});
    p.Enum("Style", &T::Style, &T::SetStyle, hsButtons);
    PublishInherited(p, {"Visible", "OnContextPopup"});
    p.Event("OnDrawSection", &T::OnDrawSection);
    PublishInherited(p, {"OnEndDock", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
    p.Event("OnSectionClick", &T::OnSectionClick).Event("OnSectionResize", &T::OnSectionResize);
    p.Event("OnSectionTrack", &T::OnSectionTrack);
    PublishInherited(p, {"OnStartDock", "OnStartDrag"});
}

} // namespace platform
