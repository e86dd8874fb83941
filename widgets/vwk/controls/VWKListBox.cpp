/*
 * Builds a multi-column list box from a header control above an inner owner-drawn list. Each item
 * string holds its columns joined by delimiter_, and DrawItem splits it and draws one field per
 * header section, in that section's width and alignment. When the columns are wider than the box,
 * a virtual width unaligns the header and list so the scroll box can move them sideways, with
 * AlignControls sizing them. Column widths go to an ini store as a comma-separated string, read in
 * Loaded and written in the destructor.
 */
#include "widgets/vwk/controls/VWKListBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/forms/Frame.h"
#include "platform/gdi/DrawText.h"
#include "platform/rtl/ComponentReference.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/sys/Cp1252.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/support/SetNotifying.h"
#include "widgets/vwk/support/Vwkclass.h"
#include "widgets/vwk/support/Vwkstrings.h"
#include "widgets/vwk/support/VwkstringsLists.h"

#include <algorithm>
#include <charconv>

namespace widgets {

using namespace platform;

namespace {

// Indices into colors_, the same numbers the colour properties use; index 0, the list colour, has
// no name here.
enum { kListSelected = 1, kGridHorz, kGridVert, kListSelectedFont, kAltLine, kAltFont };

} // namespace

void TVWKHeaderControl::SetSectionWidth(int Index, int Value)
{
    // The resize event is raised only when the width actually changes.
    THeaderSection* s = Sections()->Items(Index);
    if (s->Width() == Value)
        return;
    s->SetWidth(Value);
    OnSectionResize(this, s);
}

void TVWKMyListBox::MouseMove(TShiftState Shift, int X, int Y)
{
    TVWKExtListBox::MouseMove(Shift, X, Y);
    // Mouse moves over the inner list are passed to the owning box, once that box has a window.
    if (auto* box = dynamic_cast<TVWKListBox*>(Parent()); box && box->HandleAllocated())
        box->InternalMouseMove(Shift, X, Y);
}

// ---------------------------------------------------------------- construction

TVWKListBox::TVWKListBox(TComponent* AOwner)
    : TVWKCustomScrollBox(AOwner), colors_{clWindow,        clHighlight,      TColor(0xC0C0C0), TColor(0xC0C0C0),
                                           clHighlightText, TColor(0xC0C0C0), clWindowText}
{
    // The box holds only its own header and list and shows no caption, so it takes neither child
    // controls nor a caption.
    TControlStyle style = ControlStyle();
    style >> csAcceptsControls;
    style >> csSetCaption;
    SetControlStyle(style);
    // The header is aligned to the top, 17 pixels high, and starts with one section; its resizes
    // go to HeaderSized.
    header_ = new TVWKHeaderControl(this);
    header_->SetParent(this);
    header_->OnSectionResize = TSectionNotifyEvent(this, &TVWKListBox::HeaderSized);
    header_->SetTabStop(false);
    header_->SetAlign(alTop);
    header_->SetHeight(17);
    header_->Sections()->Add();
    // The inner list fills the rest of the box without a border of its own and is drawn by
    // DrawItem.
    list_ = new TVWKMyListBox(this);
    list_->SetParentCtl3D(false);
    list_->SetCtl3D(false);
    list_->SetBorderStyle(bsNone);
    list_->SetParent(this);
    list_->SetColor(clWindow);
    list_->OnDrawItem = TDrawItemEvent(this, &TVWKListBox::DrawItem);
    list_->SetAlign(alClient);
    SetTabStop(false);
    SetAutoScroll(true);
    SetBounds(Left(), Top(), 100, 100);
    VertScrollBar()->SetVisible(false);
}

TVWKListBox::~TVWKListBox()
{
    // Column widths are saved whenever the box is destroyed at run time, before its children go.
    if (!ComponentState().Contains(csDesigning))
        DoWriteData();
    // The list's draw handler points at this box, so it is cleared before teardown.
    list_->OnDrawItem.Clear();
    BeforeDestruction();
}

bool TVWKListBox::Quiet() const
{
    // True while streaming or being destroyed; drawing and alignment are skipped then.
    return IsLoading() || ComponentState().Contains(csReading) || IsDestroying();
}

void TVWKListBox::Refresh()
{
    // Until the list has a window handle there is nothing to repaint.
    if (list_->HandleAllocated())
        list_->Repaint();
}

void TVWKListBox::ReadState(TReader* Reader)
{
    // The stream's sections replace the one the constructor made.
    if (!dynamic_cast<TFrame*>(Parent()))
        header_->Sections()->Clear();
    // Inside a frame, the constructor's section is kept and the stream is read on top of it.
    TVWKCustomScrollBox::ReadState(Reader);
}

void TVWKListBox::Loaded()
{
    TVWKCustomScrollBox::Loaded();
    // Handlers read from the stream were set on the box itself; they are copied to the list and
    // header here, so handlers assigned after loading are not passed on.
    list_->OnClick = OnClick;
    list_->OnDblClick = OnDblClick;
    list_->OnEnter = OnEnter;
    list_->OnExit = OnExit;
    list_->OnDragDrop = OnDragDrop;
    list_->OnDragOver = OnDragOver;
    list_->OnEndDrag = OnEndDrag;
    list_->OnStartDrag = OnStartDrag;
    list_->OnMouseDown = OnMouseDown;
    list_->OnMouseMove = OnMouseMove;
    list_->OnMouseUp = OnMouseUp;
    list_->OnKeyDown = OnKeyDown;
    list_->OnKeyUp = OnKeyUp;
    list_->OnKeyPress = OnKeyPress;
    header_->OnDragDrop = OnDragDrop;
    header_->OnDragOver = OnDragOver;
    header_->OnEndDrag = OnEndDrag;
    header_->OnStartDrag = OnStartDrag;
    // Stored widths are read only at run time, and the virtual width is then worked out from the
    // restored widths.
    if (!ComponentState().Contains(csDesigning))
        DoReadData();
    UpdateVirtualWidth();
    Realign();
}

void TVWKListBox::Notification(TComponent* AComponent, TOperation Operation)
{
    // Nothing is tracked while the box itself is being destroyed.
    if (IsDestroying())
        return;
    TVWKCustomScrollBox::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == iniLink_)
        iniLink_ = nullptr;
    // With IniUse set to ioUseLink and no link yet, the first TVWKIniCtrl this box is notified of
    // becomes the link.
    if (Operation == opInsert && IniUse == TVWKIniUse::ioUseLink && !iniLink_)
        if (auto* ini = dynamic_cast<TVWKIniCtrl*>(AComponent))
            SetIniLink(ini);
}

void TVWKListBox::SetIniLink(TVWKIniCtrl* Value)
{
    ChangeReference(this, iniLink_, Value);
}

// ---------------------------------------------------------------- properties

bool TVWKListBox::GetBool(int Index) const
{
    // Indices 10 and 11, and any unknown index, read as false.
    switch (Index) {
    case 0: return list_->Enabled();
    case 1: return list_->ExtendedSelect();
    case 2: return header_->Visible();
    case 3: return list_->MultiSelect();
    case 4: return list_->Sorted();
    case 5: return header_->Enabled();
    case 6: return list_->ShowHint();
    case 7: return list_->ParentShowHint();
    case 8: return list_->TabStop();
    case 9: return list_->ItemAutoHeight();
    case 12: return header_->HotTrack();
    case 13: return header_->Style() == hsFlat;
    case 14: return alternateColors_;
    case 15: return list_->BeveledFocus();
    case 16: return virtualAutoWidth_;
    default: return false;
    }
}

void TVWKListBox::SetBool(int Index, bool Value)
{
    switch (Index) {
    case 0:
        // Enabling is applied to the list, the header and the box together, and only when the
        // value differs from the list's current state.
        if (Value != list_->Enabled()) {
            list_->SetEnabled(Value);
            header_->SetEnabled(Value);
            SetEnabled(Value);
        }
        break;
    case 1: list_->SetExtendedSelect(Value); break;
    case 2:
        // Showing or hiding the header moves the list, hence the realign.
        header_->SetVisible(Value);
        Realign();
        break;
    case 3: list_->SetMultiSelect(Value); break;
    case 4: list_->SetSorted(Value); break;
    case 5: header_->SetEnabled(Value); break;
    case 6:
        list_->SetShowHint(Value);
        header_->SetShowHint(Value);
        break;
    case 7:
        list_->SetParentShowHint(Value);
        header_->SetParentShowHint(Value);
        break;
    case 8: list_->SetTabStop(Value); break;
    case 9: list_->SetItemAutoHeight(Value); break;
    case 12: header_->SetHotTrack(Value); break;
    // Any style other than flat reads and writes as buttons.
    case 13: header_->SetStyle(Value ? hsFlat : hsButtons); break;
    case 14:
        SetNotifying(alternateColors_, Value, [this] {
            if (Visible() && !IsLoading())
                Refresh();
        });
        break;
    case 15: list_->SetBeveledFocus(Value); break;
    case 16:
        // Turning this on sizes the virtual width from the columns; turning it off sets the width
        // to 0, which puts the list and header back into their alignment.
        if (Value == virtualAutoWidth_)
            return;
        virtualAutoWidth_ = Value;
        if (Value) {
            UpdateVirtualWidth();
            Realign();
            list_->Invalidate();
        } else {
            SetVirtualWidth(0);
        }
        break;
    default: break;
    }
}

TColor TVWKListBox::GetColors(int Index) const
{
    // Indices 0, 7 and 8 live on the inner list; 1 to 6 are kept in colors_.
    switch (Index) {
    case 0: return list_->Color();
    case 7: return list_->GetColors(0);
    case 8: return list_->GetColors(1);
    default: return colors_[Index];
    }
}

void TVWKListBox::SetColors(int Index, TColor Value)
{
    // The focus bevel colours go straight to the list, with no equality check and no repaint here.
    if (Index == 7 || Index == 8) {
        list_->SetColors(Index - 7, Value);
        return;
    }
    if (Value == GetColors(Index))
        return;
    // Index 0 is also stored in colors_, although reading it asks the list.
    if (Index == 0)
        list_->SetColor(Value);
    colors_[Index] = Value;
    Refresh();
}

int TVWKListBox::GetInteger(int Index) const
{
    // Index 3 (the selected count) and index 5 (the section count) can only be read.
    switch (Index) {
    case 0: return header_->Height();
    case 1: return list_->ItemIndex();
    case 2: return list_->TopIndex();
    case 3: return list_->SelCount();
    case 4: return list_->ItemHeight();
    case 5: return header_->Sections()->Count();
    default: return 0;
    }
}

void TVWKListBox::SetInteger(int Index, int Value)
{
    // Indices 3 and 5 are ignored when written.
    switch (Index) {
    case 0:
        header_->SetHeight(Value);
        Realign();
        break;
    case 1: list_->SetItemIndex(Value); break;
    case 2: list_->SetTopIndex(Value); break;
    case 4: list_->SetItemHeight(Value); break;
    default: break;
    }
}

TFont* TVWKListBox::GetFonts(int Index) const
{
    // Index 0 is the header's font; any other index gives the list's font.
    return Index == 0 ? header_->Font() : list_->Font();
}

void TVWKListBox::SetFonts(int Index, TFont* Value)
{
    // The font is copied into the control's own font object.
    GetFonts(Index)->Assign(Value);
}

void TVWKListBox::SetDelimiter(char Value)
{
    // A new delimiter changes how every row splits into columns, so the list repaints.
    SetNotifying(delimiter_, Value, [this] { Refresh(); });
}

void TVWKListBox::SetGridLines(TVWKLBGridLines Value)
{
    SetNotifying(gridLines_, Value, [this] { Refresh(); });
}

void TVWKListBox::SetGridHorzStyle(TPenStyle Value)
{
    SetNotifying(gridHorzStyle_, Value, [this] { Refresh(); });
}

void TVWKListBox::SetGridVertStyle(TPenStyle Value)
{
    SetNotifying(gridVertStyle_, Value, [this] { Refresh(); });
}

void TVWKListBox::SetColumnOptions(TVWKLabelOptions Value)
{
    SetNotifying(columnOptions_, Value, [this] { Refresh(); });
}

void TVWKListBox::SetSelectedFontStyle(TFontStyles Value)
{
    SetNotifying(selectedFontStyle_, Value, [this] {
        // A change of selected font style repaints only at run time.
        if (!ComponentState().Contains(csDesigning))
            Refresh();
    });
}

void TVWKListBox::SetStyle(TListBoxStyle Value)
{
    style_ = Value;
    // Variable-height owner drawing turns on the list's per-item measuring; any non-standard style
    // also lets OnDrawItem take over drawing.
    list_->SetMeasureItemEvent(Value == lbOwnerDrawVariable);
}

// ---------------------------------------------------------------- items

int TVWKListBox::AddLine(std::initializer_list<AnsiString> Parts)
{
    const std::vector<AnsiString> parts(Parts);
    // The parts are joined with delimiter_, and the count argument passed is the last index, the
    // size minus one. No parts give an empty line. The new item's index is returned.
    return Items()->Add(parts.empty() ? AnsiString() : VWKCodeString(parts.data(), int(parts.size()) - 1, delimiter_));
}

AnsiString TVWKListBox::GetPartString(const AnsiString& S, int Column) const
{
    return VWKGetCodedString(S, delimiter_, Column);
}

AnsiString TVWKListBox::ItemPart(int Index, int Column) const
{
    return GetPartString(Items()->Strings(Index), Column);
}

void TVWKListBox::SetItemPart(int Index, int Column, const AnsiString& Value)
{
    // An out-of-range row is ignored; otherwise only the one column is rewritten and the row is
    // put back.
    if (Index < 0 || Index >= Items()->Count())
        return;
    AnsiString s = Items()->Strings(Index);
    VWKSetCodedString(s, Value, delimiter_, Column);
    Items()->Put(Index, s);
}

int TVWKListBox::Compare(const AnsiString& Item, const AnsiString& Pivot, const std::vector<int>& Columns)
{
    // When a comparison event is assigned it decides alone, and its result is reduced to -1, 0 or
    // 1.
    if (OnSSCompareItem) {
        std::int8_t result = 0;
        OnSSCompareItem(this, Item, Pivot, result);
        return result < 0 ? -1 : result > 0 ? 1 : 0;
    }
    // Columns are compared in the order given and the first that differs decides: with Columns {2,
    // 0}, rows equal in column 2 are ordered by column 0.
    for (int c : Columns) {
        const AnsiString a = GetPartString(Item, c), b = GetPartString(Pivot, c);
        // Byte by byte: upper case before lower case.
        const int r = a.compare(b);
        if (r != 0)
            return r > 0 ? 1 : -1;
    }
    return 0;
}

void TVWKListBox::QuickSort(int L, int R, const std::vector<int>& Columns)
{
    TStrings* items = Items();
    int i = L, j = R;
    // The pivot is copied by value, since Exchange moves the strings it came from.
    const AnsiString pivot = items->Strings((L + R) / 2);
    do {
        // Hoare partition: i stops at the first row not below the pivot and j at the last row not
        // above it, and that pair is swapped, until L..j holds nothing above the pivot and i..R
        // nothing below it.
        while (Compare(items->Strings(i), pivot, Columns) < 0)
            ++i;
        while (Compare(items->Strings(j), pivot, Columns) > 0)
            --j;
        if (i <= j) {
            items->Exchange(i, j);
            ++i;
            --j;
        }
    } while (i <= j);
    // Each side is sorted only when it holds two or more rows.
    if (L < j)
        QuickSort(L, j, Columns);
    if (i < R)
        QuickSort(i, R, Columns);
}

void TVWKListBox::SpecialSort(const std::vector<int>& Columns)
{
    // The update scope covers the whole sort; fewer than two rows need no sorting.
    TUpdateScope update(*Items());
    if (Items()->Count() > 1)
        QuickSort(0, Items()->Count() - 1, Columns);
}

// ---------------------------------------------------------------- drawing

void TVWKListBox::PrepareDrawItem(const TRect& Rect, TOwnerDrawState State, int Index)
{
    TCanvas* c = list_->Canvas();
    TColor back;
    // Selected rows take the selected colours and font style. Other rows keep the list's font
    // style, and with alternating colours the odd rows (1, 3, ...) take the alternate pair.
    if (State.Contains(odSelected)) {
        back = colors_[kListSelected];
        c->Font()->SetColor(colors_[kListSelectedFont]);
        c->Font()->SetStyle(selectedFontStyle_);
    } else {
        c->Font()->SetStyle(list_->Font()->Style());
        if (alternateColors_ && Index % 2 == 1) {
            back = colors_[kAltLine];
            c->Font()->SetColor(colors_[kAltFont]);
        } else {
            back = list_->Color();
            c->Font()->SetColor(list_->Font()->Color());
        }
        // Disabled rows that are not selected get the inactive caption colour.
        if (State.Contains(odDisabled))
            c->Font()->SetColor(clInactiveCaption);
    }
    // The line-settings event can still change the background and the font before the fill.
    OnGetLineSettings(this, Index, State, back, c->Font());
    if (!Transparent()) {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(back);
        c->FillRect(Rect);
    }
    // A clear brush leaves the filled background behind the text.
    c->Brush()->SetStyle(bsClear);
}

void TVWKListBox::DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)
{
    if (Quiet())
        return;
    // For a non-standard style, an assigned OnDrawItem draws the whole row instead.
    if (style_ != lbStandard && OnDrawItem) {
        OnDrawItem(Control, Index, Rect, State);
        return;
    }
    TCanvas* c = list_->Canvas();
    PrepareDrawItem(Rect, State, Index);
    OnPrepareDrawItem(Control, Index, Rect, State);
    // Prefixes are never processed, so an ampersand in a field shows as itself.
    unsigned flags = DT_NOPREFIX;
    if (columnOptions_.Contains(TVWKLabelOption::loPathEllipsis))
        flags |= DT_PATH_ELLIPSIS;
    if (columnOptions_.Contains(TVWKLabelOption::loEndEllipsis))
        flags |= DT_END_ELLIPSIS;
    if (columnOptions_.Contains(TVWKLabelOption::loEditControl))
        flags |= DT_EDITCONTROL;
    if (BiDiMode() == bdRightToLeft)
        flags |= DT_RTLREADING;
    // An index outside the items draws as a blank row.
    const AnsiString text = Index >= 0 && Index < Items()->Count() ? Items()->Strings(Index) : AnsiString();
    // A row of blanks shows only its background.
    if (VWKTrim(text).empty())
        return;
    THeaderSections* sections = header_->Sections();
    if (sections->Count() > 0) {
        TStringList fields;
        VWKParseToStrList(text, delimiter_, &fields);
        static constexpr unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
        TRect r = Rect;
        // Fields beyond the last section, and sections beyond the last field, are not drawn.
        for (int i = 0; i < fields.Count() && i < sections->Count(); ++i) {
            THeaderSection* s = sections->Items(i);
            // Each cell spans its section's width less one pixel at each side and stops at the
            // list's client edge: with sections of 50 and 80 starting at Left 0, the cells run
            // from 1 to 49 and from 51 to 129.
            r.Right = std::min(r.Left + s->Width() - 1, list_->ClientWidth() - 1);
            r.Left += 1;
            TRect cell = r;
            // kAlign maps the section's alignment value 0, 1 or 2 to left, right or centre.
            DrawText(c->Handle(), fields.Strings(i), cell, flags | kAlign[s->Alignment()]);
            r.Left = r.Right + 1;
        }
        if (gridLines_ == glVertical || gridLines_ == glBoth) {
            c->Pen()->SetWidth(1);
            c->Pen()->SetStyle(gridVertStyle_);
            c->Pen()->SetColor(colors_[kGridVert]);
            int x = Rect.Left;
            for (int i = 0; i < sections->Count(); ++i) {
                x += sections->Items(i)->Width();
                // Lines sit on each section's last pixel and run the full client height of the
                // box; they are left out within 2 pixels of the box's right edge. Widths of 50 and
                // 80 give lines at x 49 and 129.
                if (std::abs(x - ClientWidth()) >= 2) {
                    c->MoveTo(x - 1, 0);
                    c->LineTo(x - 1, ClientHeight());
                }
            }
        }
    } else {
        TRect r = Rect;
        // Without sections the whole line is drawn as one text, 2 pixels in from the left.
        r.Left += 2;
        DrawText(c->Handle(), text, r, flags | DT_LEFT);
    }
    if (gridLines_ == glHorizontal || gridLines_ == glBoth) {
        c->Pen()->SetWidth(1);
        c->Pen()->SetStyle(gridHorzStyle_);
        c->Pen()->SetColor(colors_[kGridHorz]);
        // The horizontal line is drawn on the row's last pixel row.
        c->MoveTo(Rect.Left, Rect.Bottom - 1);
        c->LineTo(Rect.Right, Rect.Bottom - 1);
    }
}

// ---------------------------------------------------------------- width and layout

int TVWKListBox::CalcColumnsWidth() const
{
    int w = 0;
    for (int i = 0; i < header_->Sections()->Count(); ++i)
        w += header_->Sections()->Items(i)->Width();
    return w;
}

void TVWKListBox::UpdateVirtualWidth()
{
    if (!virtualAutoWidth_)
        return;
    // The width is set directly here, without the layout that SetVirtualWidth does, so callers
    // realign afterwards: a client 150 wide with columns of 50, 80 and 60 gives 190.
    if (ClientWidth() < CalcColumnsWidth())
        virtualWidth_ = CalcColumnsWidth();
    else
        SetVirtualWidth(0);
}

void TVWKListBox::SetVirtualWidth(int Value)
{
    // Negative and unchanged values are ignored; this also ends the call back from
    // UpdateVirtualWidth when it asks for 0 again.
    if (Value == virtualWidth_ || Value < 0)
        return;
    virtualWidth_ = Value;
    // With auto width on, the requested value is replaced by the one the columns need.
    if (virtualAutoWidth_)
        UpdateVirtualWidth();
    if (virtualWidth_ > 0) {
        HorzScrollBar()->SetRange(virtualWidth_);
        HorzScrollBar()->SetPosition(0);
        // A positive width unaligns the list and header so they can be wider than the box; the
        // scroll range covers that width and scrolling restarts at 0.
        list_->SetAlign(alNone);
        header_->SetAlign(alNone);
        list_->SetLeft(0);
        header_->SetLeft(0);
        list_->SetWidth(virtualWidth_);
    } else {
        // A width of 0 gives the list and header their alignment back.
        list_->SetAlign(alClient);
        list_->Invalidate();
        header_->SetAlign(alTop);
    }
    Realign();
}

void TVWKListBox::AlignControls(TControl* AControl, TRect& Rect)
{
    // No layout is done while streaming or destroying.
    if (Quiet())
        return;
    TVWKCustomScrollBox::AlignControls(AControl, Rect);
    // Alignment is held while the children are resized here, and the guard releases it on every
    // return.
    DisableAlign();
    TScopeExit enable([this] { EnableAlign(); });
    if (virtualWidth_ <= 0) {
        // Without a virtual width nothing scrolls sideways.
        HorzScrollBar()->SetRange(0);
        return;
    }
    HorzScrollBar()->SetRange(virtualWidth_);
    if (list_->Align() == alClient)
        list_->SetAlign(alNone);
    if (header_->Visible()) {
        header_->SetWidth(virtualWidth_);
        list_->SetWidth(header_->Width());
        // The list sits under the header, moved up by the vertical scroll position, and fills the
        // rest of the height: a header of 17, position 0 and client height 100 give top 17 and
        // height 83.
        list_->SetTop(header_->Height() - VertScrollBar()->Position());
    } else {
        list_->SetWidth(virtualWidth_);
        list_->SetTop(0);
    }
    list_->SetHeight(ClientHeight() - list_->Top());
}

void TVWKListBox::HeaderSized(THeaderControl* Header, THeaderSection* Section)
{
    // The layout and repaint happen before the events, so handlers already see the new widths.
    UpdateVirtualWidth();
    Realign();
    Refresh();
    OnHeaderSized(Header, Section->Index(), Section->Width());
    OnHeaderSectionResize(Header, Section);
}

void TVWKListBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_VWKTRANSPARENTCHANGED: list_->SetTransparent(Transparent()); return;
    case WM_ERASEBKGND:
        // The box's own background is reported as erased without being painted.
        Message.Result = 1;
        // The vertical lines run through every row: the list paints again
        // (after this paint, not inside it).
        if (!Quiet() && (gridLines_ == glVertical || gridLines_ == glBoth) && list_->HandleAllocated())
            list_->Invalidate();
        return;
    case WM_SIZE:
        // The base class handles the size first, then the virtual width follows the new client
        // width.
        TVWKCustomScrollBox::Dispatch(Message);
        if (!Quiet()) {
            UpdateVirtualWidth();
            Realign();
            list_->Invalidate();
        }
        return;
    default: break;
    }
    TVWKCustomScrollBox::Dispatch(Message);
}

// ---------------------------------------------------------------- the column widths in the store

AnsiString TVWKListBox::GetIniString() const
{
    AnsiString s;
    for (int i = 0; i < header_->Sections()->Count(); ++i)
        s += (i ? "," : "") + std::to_string(header_->Sections()->Items(i)->Width());
    return s;
}

void TVWKListBox::SetIniString(const AnsiString& S)
{
    TStringList entries;
    VWKParseToStrList(S, ',', &entries);
    if (entries.Count() == 0)
        return;
    // Every entry must read as a whole number, or the stored widths are
    // left alone: a damaged store does not stop the form.
    std::vector<int> widths;
    for (int i = 0; i < entries.Count(); ++i) {
        const AnsiString e = VWKTrim(entries.Strings(i));
        int w = 0;
        const auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), w);
        if (e.empty() || ec != std::errc() || end != e.data() + e.size())
            return;
        widths.push_back(w);
    }
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // A stored width beyond the existing sections adds a section titled "S. " plus its number
        // counted from 1; sections beyond the stored widths keep their own widths.
        if (header_->Sections()->Count() < int(i) + 1)
            header_->Sections()->Add()->SetText("S. " + std::to_string(i + 1));
        header_->Sections()->Items(int(i))->SetWidth(widths[i]);
    }
}

TVWKIniCtrl* TVWKListBox::Store() const
{
    // Returns the link, the application's global store or nothing; the link itself may still be
    // empty.
    if (IniUse == TVWKIniUse::ioUseLink)
        return iniLink_;
    if (IniUse == TVWKIniUse::ioUseGlobal && VWKApplication)
        return VWKApplication->IniCtrl();
    return nullptr;
}

void TVWKListBox::DoReadData()
{
    TVWKIniCtrl* store = Store();
    if (store) {
        const AnsiString s = store->ReadString(Section, IniKey, "");
        // An empty stored value leaves the widths as they are; the read event runs whether or not
        // there is a store.
        if (!s.empty())
            SetIniString(s);
    }
    OnIniReadData(this, store, Section);
}

void TVWKListBox::DoWriteData()
{
    TVWKIniCtrl* store = Store();
    if (store) {
        const AnsiString s = GetIniString();
        // With no sections the key is removed rather than written empty.
        if (!s.empty())
            store->WriteString(Section, IniKey, s);
        else
            store->DeleteKey(Section, IniKey);
    }
    OnIniWriteData(this, store, Section);
}

// ---------------------------------------------------------------- publishing

void TVWKListBox::DefinePublished(TPublisher<TVWKListBox>& p)
{
    VWKDefineListBoxEnums();
    VWKDefineLabelEnums();
    // The names of both enums are registered only once.
    static const bool named = [] {
        DefineEnum<TVWKLBGridLines>("TVWKLBGridLines", {"glNone", "glHorizontal", "glVertical", "glBoth"});
        DefineEnum<TVWKIniUse>("TVWKIniUse", {"ioUseLink", "ioUseGlobal", "ioNone"});
        return true;
    }();
    (void)named;
    using T = TVWKListBox;
    // These helpers bind one index of the indexed accessors to each published name.
    auto flag = [&p](const char* name, int index, bool def) {
        p.Bool(name, IndexGet(&T::GetBool, index), IndexSet(&T::SetBool, index), def);
    };
    auto colour = [&p](const char* name, int index, TColor def) {
        p.Color(name, IndexGet(&T::GetColors, index), IndexSet(&T::SetColors, index), def);
    };
    // Of the platform box: the automatic scrolling reads false, the bars
    // follow VirtualWidth and the rows, nothing of them is stored.
    p.Bool(
         "AutoScroll", [](T*) { return false; }, nullptr, false)
        .Object("HorzScrollBar", &T::HorzScrollBar)
        .Stored([](T*) { return false; })
        .Object("VertScrollBar", &T::VertScrollBar)
        .Stored([](T*) { return false; });
    p.Object("Bevel", &T::Bevel, &T::SetBevel)
        .Bool("CtlXP", &T::CtlXP, &T::SetCtlXP, true)
        .Bool("Transparent", &T::Transparent, &T::SetTransparent, false);
    // The flag names map onto GetBool's indices; 10 and 11 are not published.
    flag("Enabled", 0, true);
    flag("ExtendedSelect", 1, true);
    flag("HeaderVisible", 2, true);
    flag("MultiSelect", 3, false);
    flag("Sorted", 4, false);
    flag("AllowResize", 5, true);
    flag("ShowHint", 6, false);
    flag("ParentShowHint", 7, true);
    flag("TabStop", 8, true);
    flag("ItemAutoHeight", 9, false);
    flag("HeaderHotTrack", 12, false);
    flag("HeaderFlat", 13, false);
    flag("AlternateColors", 14, false);
    flag("BeveledFocus", 15, false);
    flag("VirtualAutoWidth", 16, false);
    // Indices 7 and 8 are the list's focus bevel colours; the others index colors_.
    colour("Color", 0, TColor(0xFFFFFF));
    colour("SelectedColor", 1, clHighlight);
    colour("GridHorzColor", 2, TColor(0xC0C0C0));
    colour("GridVertColor", 3, TColor(0xC0C0C0));
    colour("SelectedFontColor", 4, clHighlightText);
    colour("AltLineColor", 5, TColor(0xC0C0C0));
    colour("AltFontColor", 6, clWindowText);
    colour("BevelFocusShadowColor", 7, TColor(0x808080));
    colour("BevelFocusLightColor", 8, TColor(0xFFFFFF));
    // ItemHeight has no default value. Each font is stored only when its control does not use its
    // parent's font, and Section and IniKey only when they differ from "Common" and "ListBoxData".
    p.Int("HeaderHeight", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 17)
        .IntNoDefault("ItemHeight", IndexGet(&T::GetInteger, 4), IndexSet(&T::SetInteger, 4), "Integer")
        .Object("HeaderFont", IndexGet(&T::GetFonts, 0), IndexSet(&T::SetFonts, 0))
        .Stored([](T* c) { return !c->header_->ParentFont(); })
        .Object("Font", IndexGet(&T::GetFonts, 1), IndexSet(&T::SetFonts, 1))
        .Stored([](T* c) { return !c->list_->ParentFont(); })
        .Object("Items", &T::Items, &T::SetItems)
        .Object("HeaderSections", &T::HeaderSections, &T::SetHeaderSections)
        .Char("Delimiter", &T::Delimiter, &T::SetDelimiter, ';')
        .Enum("GridLines", &T::GridLines, &T::SetGridLines, glNone)
        .Enum("GridHorzStyle", &T::GridHorzStyle, &T::SetGridHorzStyle, psSolid)
        .Enum("GridVertStyle", &T::GridVertStyle, &T::SetGridVertStyle, psSolid)
        .Set("ColumnOptions", &T::ColumnOptions, &T::SetColumnOptions, TVWKLabelOptions{})
        .Set("SelectedFontStyle", &T::SelectedFontStyle, &T::SetSelectedFontStyle, TFontStyles{})
        .Enum("Style", &T::Style, &T::SetStyle, lbStandard)
        .Int("VirtualWidth", &T::VirtualWidth, &T::SetVirtualWidth, 0)
        .Component("IniLink", &T::IniLink, &T::SetIniLink)
        .Enum(
            "IniUse", [](T* c) { return c->IniUse; }, [](T* c, TVWKIniUse v) { c->IniUse = v; }, TVWKIniUse::ioNone)
        .Str(
            "Section", [](T* c) { return c->Section; }, [](T* c, const AnsiString& v) { c->Section = v; })
        .Stored([](T* c) { return c->Section != "Common"; })
        .Str(
            "IniKey", [](T* c) { return c->IniKey; }, [](T* c, const AnsiString& v) { c->IniKey = v; })
        .Stored([](T* c) { return c->IniKey != "ListBoxData"; });
    PublishInherited(p, {"Align",     "PopupMenu",   "TabOrder",       "Visible",     "Anchors",    "Constraints",
                         "DragKind",  "BiDiMode",    "ParentBiDiMode", "OnResize",    "OnEndDock",  "OnStartDock",
                         "OnClick",   "OnDblClick",  "OnEnter",        "OnExit",      "OnDragDrop", "OnDragOver",
                         "OnEndDrag", "OnStartDrag", "OnMouseDown",    "OnMouseMove", "OnMouseUp",  "OnKeyDown",
                         "OnKeyUp",   "OnKeyPress"});
    // Events of the inner list and of the header, read and written there.
    auto forwarded = [&p](const char* name, auto field) {
        using E = std::remove_cvref_t<decltype(field(static_cast<T*>(nullptr)))>;
        // The event type is taken from the accessor's return type, and reading and writing both go
        // through the same reference on the inner control.
        p.Event(
            name, [field](T* c) -> const E& { return field(c); }, [field](T* c, const E& e) { field(c) = e; });
    };
    forwarded("OnMeasureItem", [](T* c) -> TMeasureItemEvent& { return c->list_->OnMeasureItem; });
    forwarded("OnSelect", [](T* c) -> TNotifyEvent& { return c->list_->OnSelect; });
    forwarded("OnHeaderDrawSection", [](T* c) -> TDrawSectionEvent& { return c->header_->OnDrawSection; });
    forwarded("OnHeaderSectionClick", [](T* c) -> TSectionNotifyEvent& { return c->header_->OnSectionClick; });
    forwarded("OnHeaderSectionTrack", [](T* c) -> TSectionTrackEvent& { return c->header_->OnSectionTrack; });
    // These events belong to the box and are raised by its own drawing, sorting, header and store
    // code.
    p.Event("OnDrawItem", &T::OnDrawItem)
        .Event("OnPrepareDrawItem", &T::OnPrepareDrawItem)
        .Event("OnGetLineSettings", &T::OnGetLineSettings)
        .Event("OnHeaderSized", &T::OnHeaderSized)
        .Event("OnHeaderSectionResize", &T::OnHeaderSectionResize)
        .Event("OnSSCompareItem", &T::OnSSCompareItem)
        .Event("OnIniReadData", &T::OnIniReadData)
        .Event("OnIniWriteData", &T::OnIniWriteData);
}

} // namespace widgets
