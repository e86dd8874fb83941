/*
 * An owner-drawn list box whose items are painted with the library's 3-D text. It can take its
 * background from a parent's back bitmap, draw horizontal grid lines and a bevelled focus mark,
 * and give a flat single border that changes with focus and hover. Text too long for a row is
 * handled in one of three ways: a horizontal scroll bar, an ellipsis, or a hint window with the
 * full text under the pointer. For the scroll bar, the widest item is kept in extent_, which
 * Dispatch updates as strings are added or deleted and which is fully recomputed on window
 * creation, loading and font change. Most setters hand their field and a reaction (repaint or
 * RecreateWnd) to SetNotifying. Insert, Delete and F2 drive editing.
 */
#include "widgets/vwk/controls/VWKCustomListBox.h"

#include "platform/controls/DeviceContexts.h"
#include "platform/forms/HintWindow.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DcGuards.h"
#include "platform/gdi/DrawText.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/win/MessageIds.h"
#include "platform/win/VirtualKeys.h"
#include "widgets/vwk/base/VWKBackCopy.h"
#include "widgets/vwk/graphics/VwkutilsFrames.h"
#include "widgets/vwk/graphics/VwkutilsText.h"
#include "widgets/vwk/support/SetNotifying.h"
#include "widgets/vwk/support/Vwkclass.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

// Indexes into colors_, in the order the constructor fills them. The two at or below kLight are
// used only by the bevelled focus mark.
enum { kShadow, kLight, kGrid, kSelected, kDisabled, kSelectedFont };

} // namespace

// Items start fixed-height owner-drawn; UpdateStyle switches to variable heights later.
TVWKCustomListBox::TVWKCustomListBox(TComponent* AOwner)
    : TCustomListControl(AOwner), font3D_(std::make_unique<TVWK3DCaption>()),
      colors_{TColor(0x808080), TColor(0xFFFFFF), TColor(0xC0C0C0), clHighlight, clWindow, clHighlightText}
{
    // Any change to the 3-D caption settings repaints the list.
    font3D_->OnChange = TNotifyEvent(this, &TVWKCustomListBox::GetChange);
    SetStyle(lbOwnerDrawFixed);
}

TVWKCustomListBox::~TVWKCustomListBox()
{
    // The editor goes with the owned components; its leaving must not
    // reach back into a list being destroyed.
    if (editor_) {
        editor_->OnExit.Clear();
        editor_->OnKeyDown.Clear();
    }
    BeforeDestruction();
    // font3D_ is a member and outlives this body; clearing its handler keeps it from calling
    // GetChange on the list from here on.
    font3D_->OnChange.Clear();
}

void TVWKCustomListBox::Notification(TComponent* AComponent, TOperation Operation)
{
    // Forgets the editor when it is freed, so the destructor and WM_MOUSEMOVE never touch a
    // dangling pointer.
    if (Operation == opRemove && AComponent == editor_)
        editor_ = nullptr;
    TCustomListControl::Notification(AComponent, Operation);
}

bool TVWKCustomListBox::Quiet() const
{
    return IsLoading() || ComponentState().Contains(csReading) || IsDestroying();
}

bool TVWKCustomListBox::Showing3D() const
{
    // The bevel is drawn only on a focused row, so SetBeveledFocus repaints only when this is
    // true.
    return Focused() && !ComponentState().Contains(csLoading);
}

void TVWKCustomListBox::GetChange(TObject*)
{
    Invalidate();
}

// ---------------------------------------------------------------- settings

void TVWKCustomListBox::SetBeveledFocus(bool Value)
{
    SetNotifying(beveledFocus_, Value, [this] {
        if (Showing3D())
            Invalidate();
    });
}

void TVWKCustomListBox::SetColors(int Index, TColor Value)
{
    SetNotifying(colors_[Index], Value, [this, Index] {
        const bool designing = ComponentState().Contains(csDesigning);
        // Shadow and light (indexes 0 and 1) repaint only while the bevel shows on a focused list.
        // Any other index repaints at run time, but at design time only kGrid and kDisabled do.
        // Example: kSelected (3) changed while designing gives no repaint.
        if (Index <= kLight ? beveledFocus_ && Focused() : !(designing && Index != kGrid && Index != kDisabled))
            Invalidate();
    });
}

void TVWKCustomListBox::UpdateStyle()
{
    // Variable heights are needed when the height comes from auto-measuring or from the measure
    // event. The owner-draw style is fixed when the window is created, so the window is made
    // again, except while loading.
    SetStyle(itemAutoHeight_ || measureItemEvent_ ? lbOwnerDrawVariable : lbOwnerDrawFixed);
    if (!IsLoading())
        RecreateWnd();
}

void TVWKCustomListBox::SetMeasureItemEvent(bool Value)
{
    SetNotifying(measureItemEvent_, Value, [this] { UpdateStyle(); });
}

void TVWKCustomListBox::SetItemAutoHeight(bool Value)
{
    SetNotifying(itemAutoHeight_, Value, [this] { UpdateStyle(); });
}

void TVWKCustomListBox::SetTransparent(bool Value)
{
    // A transparent list drops csOpaque so that what lies behind it is not assumed to be covered.
    SetNotifying(transparent_, Value, [this, Value] {
        TControlStyle s = ControlStyle();
        if (Value)
            s >> csOpaque;
        else
            s << csOpaque;
        SetControlStyle(s);
        RecreateWnd();
    });
}

void TVWKCustomListBox::SetCtlXP(bool Value)
{
    SetNotifying(ctlXP_, Value, [this] { DoThemeChanged(); });
}

void TVWKCustomListBox::SetHideSelection(bool Value)
{
    // Compares the effective HidesSelection answer before and after, not the field, so a change
    // that has no visible effect gives no repaint.
    const bool before = HidesSelection();
    hideSelection_ = Value;
    if (HidesSelection() != before)
        Invalidate();
}

void TVWKCustomListBox::SetMargin(std::uint8_t Value)
{
    SetNotifying(margin_, Value, [this] { Invalidate(); });
}

void TVWKCustomListBox::SetHorzGridStyle(TPenStyle Value)
{
    SetNotifying(gridStyle_, Value, [this] { Invalidate(); });
}

void TVWKCustomListBox::SetHorzGridLine(bool Value)
{
    SetNotifying(gridLine_, Value, [this] { Invalidate(); });
}

void TVWKCustomListBox::SetVerticalScrollBar(bool Value)
{
    SetNotifying(verticalScrollBar_, Value, [this] { RecreateWnd(); });
}

void TVWKCustomListBox::SetFlat(bool Value)
{
    SetNotifying(flat_, Value, [this] { RecreateWnd(); });
}

void TVWKCustomListBox::SetSelectedFontStyle(TFontStyles Value)
{
    SetNotifying(selectedFontStyle_, Value, [this] {
        if (!ComponentState().Contains(csDesigning))
            Invalidate();
    });
}

void TVWKCustomListBox::SetHideFocus(bool Value)
{
    SetNotifying(hideFocus_, Value, [this] { Invalidate(); });
}

void TVWKCustomListBox::SetEditOptions(TVWKListBoxEditOptions Value)
{
    editOptions_ = Value;
    // In the designer any editor open at the time is closed when the options change.
    if (ComponentState().Contains(csDesigning))
        CancelEditMode();
}

void TVWKCustomListBox::SetLargeTextOptions(TVWKListBoxLargeTextOptions Value)
{
    if (Value == largeText_)
        return;
    largeText_ = Value;
    // A large-text mode and multi-line wrapping exclude each other: choosing a mode turns wrapping
    // off. extent_ is reset, and RecreateWnd then recomputes it in CreateWnd.
    if (Value != lbltNone)
        multiLine_ = false;
    extent_ = 0;
    RecreateWnd();
}

void TVWKCustomListBox::SetMultiLine(bool Value)
{
    if (Value == multiLine_)
        return;
    multiLine_ = Value;
    // The mirror of SetLargeTextOptions: wrapping clears the large-text mode and the extent.
    if (Value) {
        largeText_ = lbltNone;
        extent_ = 0;
    }
    RecreateWnd();
}

// ---------------------------------------------------------------- window

void TVWKCustomListBox::CreateParams(TCreateParams& Params)
{
    TCustomListControl::CreateParams(Params);
    // Only the scroll-bar mode keeps WS_HSCROLL; WS_VSCROLL goes when the vertical bar is turned
    // off.
    if (largeText_ == lbltHorzScrollBar)
        Params.Style |= WS_HSCROLL;
    else
        Params.Style &= ~WS_HSCROLL;
    if (!verticalScrollBar_)
        Params.Style &= ~WS_VSCROLL;
}

void TVWKCustomListBox::CreateWnd()
{
    // A multi-select list always shows its selection, whatever was set.
    if (MultiSelect())
        hideSelection_ = false;
    TCustomListControl::CreateWnd();
    // A new window is given the font again, which measures the items.
    RecalcExtent();
    // Applied even when RecalcExtent returned early, so the new window gets extent_ as it stands.
    ApplyExtent();
}

void TVWKCustomListBox::Loaded()
{
    TCustomListControl::Loaded();
    // Items and font were set while loading, when nothing was measured.
    RecalcExtent();
}

// ---------------------------------------------------------------- the extent

int TVWKCustomListBox::GetHorzExtent(int Index)
{
    TRect r = Rect(0, 0, 0, 0);
    TCanvas* c = Canvas();
    VWKDrawTextCalcExt(c, Items()->Strings(Index), font3D_.get(), r, Font(), false, false, 0, DT_EXPANDTABS);
    // Width of the item's text on one line with tabs expanded, plus 4 px. Example: text 120 px
    // wide gives 124.
    return r.Width() + 4;
}

void TVWKCustomListBox::RecalcExtent()
{
    if (largeText_ != lbltHorzScrollBar)
        return;
    extent_ = 0;
    // A full scan taking the widest item; used when an incremental update cannot be trusted.
    for (int i = 0; i < Items()->Count(); ++i)
        extent_ = std::max(extent_, GetHorzExtent(i));
    ApplyExtent();
}

void TVWKCustomListBox::ApplyExtent()
{
    // Multi-line lists never scroll sideways, and the message needs a window handle.
    if (!multiLine_ && HandleAllocated())
        Perform(LB_SETHORIZONTALEXTENT, WPARAM(extent_));
}

// ---------------------------------------------------------------- measuring

void TVWKCustomListBox::MeasureItem(int Index, int& Height)
{
    // The base call runs first and may set Height; auto height can only raise it.
    TCustomListControl::MeasureItem(Index, Height);
    if (Index < 0 || Index >= Items()->Count() || !itemAutoHeight_)
        return;
    // Multi-line rows wrap the item's own text at the client width (at least 1). Single-line rows
    // measure the sample "Wq" to get one line's height.
    TRect r = Rect(0, 0, multiLine_ ? std::max(ClientWidth(), 1) : 0, 0);
    VWKDrawTextCalc(multiLine_ ? Items()->Strings(Index) : AnsiString("Wq"), font3D_.get(), r, Font(), multiLine_,
                    false, 0, DT_EXPANDTABS);
    // Example: with ItemHeight 13 and text wrapping to three lines of 16 px, r.Bottom is 48 and
    // Height becomes 49.
    if (Height < r.Bottom)
        Height = r.Bottom + 1;
}

void TVWKCustomListBox::MeasureListBoxItems()
{
    // The list shows its bar once the rows reach its height.
    for (int i = 0; i < Items()->Count(); ++i) {
        int h = ItemHeight();
        MeasureItem(i, h);
        // Gives the window each row's new height, because wrapped heights change with the width.
        Perform(LB_SETITEMHEIGHT, WPARAM(i), h);
    }
    Invalidate();
}

// ---------------------------------------------------------------- drawing

unsigned TVWKCustomListBox::TextFlags() const
{
    // Wrapped text breaks at words; otherwise it stays on one line and may take the ellipsis
    // chosen by the large-text mode.
    unsigned f = DT_VCENTER | DT_NOPREFIX | (multiLine_ ? DT_WORDBREAK : DT_SINGLELINE);
    if (largeText_ == lbltEndEllipsis)
        f |= DT_END_ELLIPSIS;
    else if (largeText_ == lbltPathEllipsis)
        f |= DT_PATH_ELLIPSIS;
    if (BiDiMode() == bdRightToLeft)
        f |= DT_RTLREADING;
    return f;
}

void TVWKCustomListBox::Paint()
{
    TCanvas* c = Canvas();
    // Transparent painting needs a usable back bitmap; without one the list's own colour is used.
    const bool back = transparent_ && BackBitmapCheck();
    const auto fillRest = [&](const TRect& rest) {
        if (back) {
            BackDrawArea(c, rest, rest.TopLeft(), 0);
            return;
        }
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(Enabled() ? Color() : colors_[kDisabled]);
        c->FillRect(rest);
    };
    if (Columns() > 0) {
        // Columns leave gaps below their rows and after the last item:
        // the background goes first, the items over it.
        fillRest(ClientRect());
        for (int i = TopIndex(); i < Items()->Count(); ++i) {
            const TRect r = ItemRect(i);
            // Columns run left to right; the first one starting past the right edge ends the loop.
            if (r.Left >= ClientWidth())
                break;
            DrawItem(i, r, ItemState(i));
        }
        // A focused empty list still shows its focus mark, in the first item's place.
        if (Items()->Count() == 0 && Focused())
            DrawItem(-1, ItemRect(0), TOwnerDrawState{odFocused});
        return;
    }
    int bottom = 0;
    // Stops once a row reaches the bottom of the client area; the rows below are not visible.
    for (int i = TopIndex(); i < Items()->Count() && bottom < ClientHeight(); ++i) {
        const TRect r = ItemRect(i);
        DrawItem(i, r, ItemState(i));
        bottom = r.Bottom;
    }
    if (Items()->Count() == 0 && Focused()) {
        // An empty list draws one row with index -1: its focus mark.
        DrawItem(-1, Rect(0, 0, ClientWidth(), ItemHeight()), TOwnerDrawState{odFocused});
        bottom = ItemHeight();
    }
    // Below the last row: the background or the list's colour.
    const TRect rest = Rect(0, bottom, ClientWidth(), ClientHeight());
    if (rest.Height() > 0)
        fillRest(rest);
}

void TVWKCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* c = Canvas();
    c->SetFont(Font());
    bool focusShown = !hideFocus_;
    // With HidesSelection, an unfocused list draws selected rows in normal colours. A disabled
    // list shows neither selection nor focus.
    bool selectionColour = !(HidesSelection() && !Focused());
    if (Enabled()) {
        c->Brush()->SetColor(Color());
    } else {
        c->Brush()->SetColor(colors_[kDisabled]);
        focusShown = false;
        selectionColour = false;
    }
    const bool selected = State.Contains(odSelected) && selectionColour;
    TRect r = Rect;
    if (transparent_ && BackBitmapCheck()) {
        // The last item copies the background down to the bottom-right corner, which also covers
        // the empty area below. Other unselected rows copy only their own rectangle; selected rows
        // are filled solid instead.
        if (Index == Items()->Count() - 1)
            BackDrawArea(c, platform::Rect(r.Left, r.Top, ClientWidth(), ClientHeight()), {r.Left, r.Top}, 0);
        else if (!selected)
            BackDrawArea(c, r, {r.Left, r.Top}, 0);
        if (selected) {
            c->Brush()->SetColor(colors_[kSelected]);
            c->Font()->SetColor(colors_[kSelectedFont]);
            c->Font()->SetStyle(selectedFontStyle_);
            c->FillRect(r);
        }
    } else {
        if (selected) {
            c->Brush()->SetColor(colors_[kSelected]);
            c->Font()->SetColor(colors_[kSelectedFont]);
            c->Font()->SetStyle(selectedFontStyle_);
        }
        c->Brush()->SetStyle(bsSolid);
        c->FillRect(r);
    }
    if (Index >= 0 && Index < Items()->Count()) {
        // If the widest text is wider than the client area in a single column, the row is widened
        // to the extent plus both margins. Example: extent 300, margin 2, client 200 gives Right =
        // Left + 304. The grid line then spans that width too.
        if (ClientWidth() < extent_ && Columns() == 0)
            r.Right = r.Left + extent_ + 2 * margin_;
        DrawItemContent(Index, r, State);
    }
    if (gridLine_) {
        c->Brush()->SetStyle(bsClear);
        c->Pen()->SetStyle(gridStyle_);
        c->Pen()->SetColor(colors_[kGrid]);
        c->Pen()->SetWidth(1);
        c->MoveTo(r.Left, r.Bottom - 1);
        c->LineTo(r.Right, r.Bottom - 1);
    }
    if (State.Contains(odFocused) && focusShown) {
        // The focus mark uses the unwidened rectangle; a zero-height one is given ItemHeight.
        TRect f = Rect;
        if (f.Height() == 0)
            f.Bottom = f.Top + ItemHeight();
        if (beveledFocus_) {
            // Dark left and top edges, light right and bottom edges.
            c->Pen()->SetStyle(psSolid);
            c->Pen()->SetWidth(1);
            c->Pen()->SetColor(colors_[kShadow]);
            c->MoveTo(f.Left, f.Bottom - 1);
            c->LineTo(f.Left, f.Top);
            c->LineTo(f.Right - 1, f.Top);
            c->Pen()->SetColor(colors_[kLight]);
            c->LineTo(f.Right - 1, f.Bottom - 1);
            c->LineTo(f.Left, f.Bottom - 1);
        } else {
            c->DrawFocusRect(f);
        }
    }
}

void TVWKCustomListBox::DrawItemContent(int Index, const TRect& Rect, TOwnerDrawState State)
{
    TRect r = Rect;
    r.Left += margin_;
    r.Right -= margin_;
    // Leaves the bottom pixel free for the grid line.
    r.Bottom -= 1;
    // A handler replaces only the text: DrawItem still paints the background, grid and focus mark.
    if (OnDrawItem) {
        OnDrawItem(this, Index, r, State);
        return;
    }
    TVWKDrawTextStyles styles;
    if (Enabled())
        styles << dtEnabled;
    VWKDrawTextExt(Canvas(), Items()->Strings(Index), font3D_.get(), r, TextFlags() | DT_EXPANDTABS, styles, nullptr);
}

// ---------------------------------------------------------------- border

void TVWKCustomListBox::PaintNonClient(HDC DC)
{
    TCustomListControl::PaintNonClient(DC);
    // Only a flat list with a single border draws over the standard frame.
    if (flat_ && BorderStyle() == bsSingle)
        DrawBorder(DC);
}

void TVWKCustomListBox::DrawBorder(HDC DC)
{
    TCanvas canvas;
    TCanvasHandleScope bound(&canvas, DC);
    TRect r = Rect(0, 0, Width(), Height());
    // Focused or hovered, the frame is drawn lowered; otherwise it is hidden.
    if (Focused() || mouseOver_) {
        VWKDrawStdFrame(&canvas, r, lsLoweredExt, 0);
        return;
    }
    if (transparent_ && BackBitmapCheck()) {
        // A transparent list copies the back bitmap into the four border strips of width b. Each
        // strip's origin is shifted by -b because the back mapping starts at the client origin,
        // inside the border.
        const int b = VWKGetCtrlBorderWidth(Ctl3D(), bsSingle, false);
        for (const TRect& s : {Rect(0, 0, Width(), b), Rect(0, Height() - b, Width(), Height()),
                               Rect(0, b, b, Height() - b), Rect(Width() - b, b, Width(), Height() - b)}) {
            const TPoint at = VWKBackMapPoint(this, {s.Left - b, s.Top - b});
            if (TBitmap* back = BackBitmap())
                canvas.CopyRect(s, back->Canvas(), Bounds(at.X, at.Y, s.Width(), s.Height()));
        }
        return;
    }
    // A thick pen of the control's colour hides the frame.
    canvas.Pen()->SetColor(Enabled() ? Color() : colors_[kDisabled]);
    canvas.Pen()->SetWidth(3);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Rectangle(r);
}

// ---------------------------------------------------------------- background

TPoint TVWKCustomListBox::BackMapPoint(const TPoint& P)
{
    TPoint r = VWKBackMapPoint(this, P);
    if (BackBitmapCheck()) {
        // The left margin is added on both axes.
        const int b = NonClientMargins().Left;
        r.X += b;
        r.Y += b;
    }
    return r;
}

bool TVWKCustomListBox::BackDrawArea(TCanvas* Canvas, const TRect& Dest, const TPoint& Src, WORD)
{
    return VWKCopyBackArea(this, Canvas, Dest, Src);
}

void TVWKCustomListBox::BackUpdate()
{
    // Nothing is repainted while loading or destroying.
    if (!IsLoading() && !IsDestroying())
        Repaint();
}

// ---------------------------------------------------------------- selection

void TVWKCustomListBox::DeleteSelected()
{
    if (MultiSelect()) {
        TUpdateScope update(*Items());
        // Deletes from the end so that the indexes still to be visited do not shift; the update
        // scope batches the changes.
        for (int i = Items()->Count() - 1; i >= 0; --i)
            if (Selected(i))
                Items()->Delete(i);
        return;
    }
    const int i = ItemIndex();
    if (i < 0)
        return;
    Items()->Delete(i);
    // The selection stays at the same place, or moves to the new last item. Example: deleting
    // index 4 of 5 leaves 4 items and selects 3.
    if (Items()->Count() > 0)
        SetItemIndex(std::min(i, Items()->Count() - 1));
}

void TVWKCustomListBox::CopySelection(TCustomListControl* Destination)
{
    if (!Destination)
        return;
    // Appends each selected string with its object to Destination; this list is left unchanged.
    for (int i = 0; i < Items()->Count(); ++i)
        if (Selected(i))
            Destination->Items()->AddObject(Items()->Strings(i), Items()->Objects(i));
}

void TVWKCustomListBox::SelectAll()
{
    // With index -1, LB_SETSEL applies to every item.
    if (MultiSelect())
        Perform(LB_SETSEL, 1, -1);
}

void TVWKCustomListBox::ClearSelection()
{
    if (MultiSelect())
        Perform(LB_SETSEL, 0, -1);
    else
        SetItemIndex(-1);
}

void TVWKCustomListBox::DisplayEditor(int Index)
{
    if (Index < 0 || Index >= Items()->Count())
        return;
    SetItemIndex(Index);
    EnterEditMode(false, -1);
}

// ---------------------------------------------------------------- the full-text hint

THintWindow* TVWKCustomListBox::HintWindow() const
{
    // Null unless the hint window exists and is showing.
    return hint_ && hint_->Showing() ? hint_.get() : nullptr;
}

void TVWKCustomListBox::CancelHint()
{
    if (hint_ && hint_->Showing())
        hint_->ReleaseHandle();
    hintText_.clear();
}

void TVWKCustomListBox::CheckHint(TPoint P)
{
    if (!PtInRect(ClientRect(), P)) {
        CancelHint();
        return;
    }
    const int i = ItemAtPos(P, true);
    // No hint is shown for the current or a selected item.
    if (i < 0 || i == ItemIndex() || (MultiSelect() && Selected(i))) {
        CancelHint();
        return;
    }
    const TRect r = ItemRect(i);
    const AnsiString text = Items()->Strings(i);
    // A hint is shown only when the measured text (with its 4 px) reaches or passes the row's
    // width.
    if (GetHorzExtent(i) < r.Width()) {
        CancelHint();
        return;
    }
    // The same row with the same text keeps its hint, so moving the pointer does not make it
    // flicker.
    if (hint_ && hint_->Showing() && hintTop_ == r.Top && hintText_ == text)
        return;
    CancelHint();
    // Made on first use with no owner; hint_ alone owns it.
    if (!hint_)
        hint_ = std::make_unique<THintWindow>(nullptr);
    hintText_ = text;
    hintTop_ = r.Top;
    // Placed at the row's top-left, in screen coordinates.
    hint_->ActivateHint(ClientToScreen({r.Left, r.Top}), text);
}

// ---------------------------------------------------------------- input

void TVWKCustomListBox::KeyDown(WORD& Key, TShiftState Shift)
{
    // Any key closes the full-text hint.
    CancelHint();
    if (Key == VK_INSERT && editOptions_.Contains(lboAllowInsert)) {
        // Ctrl+Insert passes the index after the current item, plain Insert the current one.
        // Setting Key to 0 keeps the base class from acting on it.
        EnterEditMode(true, Shift.Contains(ssCtrl) ? ItemIndex() + 1 : ItemIndex());
        Key = 0;
        return;
    }
    if (Key == VK_DELETE && editOptions_.Contains(lboAllowDelete)) {
        DeleteSelected();
        Key = 0;
        return;
    }
    // F2.
    if (Key == VK_F1 + 1 && editOptions_.Contains(lboAllowEdit)) {
        EnterEditMode(false, -1);
        Key = 0;
        return;
    }
    TCustomListControl::KeyDown(Key, Shift);
}

void TVWKCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    CancelHint();
    TCustomListControl::MouseDown(Button, Shift, X, Y);
}

void TVWKCustomListBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        TCustomListControl::Dispatch(Message);
        // After the base stores the string, the extent only grows, by the measured item at WParam,
        // so adding needs no full scan.
        if (largeText_ == lbltHorzScrollBar && int(Message.WParam) < Items()->Count()) {
            extent_ = std::max(extent_, GetHorzExtent(int(Message.WParam)));
            ApplyExtent();
        }
        return;
    case LB_DELETESTRING:
        TCustomListControl::Dispatch(Message);
        // LParam is read as the removed text. Only when that text was at least as wide as the
        // extent can the widest item have gone, and only then is a full scan done.
        if (largeText_ == lbltHorzScrollBar && Message.LParam) {
            TRect r = Rect(0, 0, 0, 0);
            VWKDrawTextCalcExt(Canvas(), *reinterpret_cast<const AnsiString*>(Message.LParam), font3D_.get(), r, Font(),
                               false, false, 0, DT_EXPANDTABS);
            if (r.Width() + 4 >= extent_) {
                // The widest went: scroll fully left, then measure again.
                Perform(WM_HSCROLL, 6);
                RecalcExtent();
            }
        }
        return;
    case LB_RESETCONTENT:
        // Clearing the list resets the scroll position and extent; the base then handles the
        // message below.
        if (largeText_ == lbltHorzScrollBar) {
            Perform(WM_HSCROLL, 6);
            extent_ = 0;
            ApplyExtent();
        }
        break;
    case CM_FONTCHANGED:
        TCustomListControl::Dispatch(Message);
        // A new font changes every width.
        RecalcExtent();
        return;
    case WM_SIZE:
        TCustomListControl::Dispatch(Message);
        // Resizing closes the editor. Wrapped rows depend on the width, so they are measured
        // again.
        CancelEditMode();
        if (itemAutoHeight_ && multiLine_)
            MeasureListBoxItems();
        return;
    case WM_MOUSEMOVE:
        // Where the pointer is set over the list, the full text may show.
        if (largeText_ == lbltShowHint && !ComponentState().Contains(csDesigning) && !editor_)
            CheckHint({LParamX(Message.LParam), LParamY(Message.LParam)});
        break;
    case CM_MOUSEENTER:
        TCustomListControl::Dispatch(Message);
        mouseOver_ = true;
        // Hover changes the flat frame, so the area between the two visible regions is invalidated
        // in the root.
        if (flat_)
            InvalidateInRoot(VisibleRegionInRoot(false) - VisibleRegionInRoot(true));
        return;
    case CM_MOUSELEAVE:
        TCustomListControl::Dispatch(Message);
        mouseOver_ = false;
        CancelHint();
        if (flat_)
            InvalidateInRoot(VisibleRegionInRoot(false) - VisibleRegionInRoot(true));
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TCustomListControl::Dispatch(Message);
        if (flat_)
            InvalidateInRoot(VisibleRegionInRoot(false) - VisibleRegionInRoot(true));
        return;
    case CM_ENABLEDCHANGED:
        TCustomListControl::Dispatch(Message);
        CancelHint();
        // The repaint is needed only when the disabled colour differs from the list's colour and
        // the list is not transparent.
        if (colors_[kDisabled] != Color() && !transparent_)
            Invalidate();
        return;
    case CN_COMMAND:
        TCustomListControl::Dispatch(Message);
        // The high word of WParam carries the notification code.
        if (((Message.WParam >> 16) & 0xFFFF) == LBN_SELCHANGE)
            DoSelect();
        return;
    case CM_VWKSCROLLBOXSCROLLEVENT:
        // Scrolling in a scroll box moves what shows through a transparent list; the message is
        // not passed on.
        if (transparent_)
            Invalidate();
        return;
    case WM_THEMECHANGED:
    case CM_VWKTHEMECHANGED:
        TCustomListControl::Dispatch(Message);
        // A theme change, from the system or from the library, reaches DoThemeChanged after the
        // base has handled it.
        DoThemeChanged();
        return;
    default: break;
    }
    TCustomListControl::Dispatch(Message);
}

} // namespace widgets
