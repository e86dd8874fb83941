/*
 * A multi-line edit control that keeps its text in one buffer, with lines separated by "\r\n". It
 * draws that text itself, with optional word wrap and its own scroll bars. HardLines splits the
 * buffer at breaks, LayoutOf wraps each line into rows (caching by line content), and Rows
 * flattens these into (start, length) rows of buffer indexes. Scrolling, caret placement, hit
 * testing, key movement and painting all work from these rows. The hardValid_ and rowsValid_
 * caches are cleared on text, font, size, wrap and scroll-bar changes, and must be cleared before
 * Rows is read again. TMemoStrings edits the buffer line by line through CodeReplace.
 */
#include "platform/controls/Memo.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/TextMeasure.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtti/TypeInfo.h"
#include "platform/win/Caret.h"

#include <algorithm>

namespace platform {

void DefineMemoTypes()
{
    // The static flag makes this a one-time registration, no matter how many classes call it.
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEditTypes();
    DefineEnum<TScrollStyle>("TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
}

// ---------------------------------------------------------------- lines

AnsiString TMemoStrings::Get(int index) const
{
    // HardLines always returns at least one entry, even for an empty buffer.
    auto lines = memo_->HardLines();
    if (index < 0 || index >= GetCount())
        Error(rtltext::SListIndexError, index);
    const auto& r = lines[static_cast<std::size_t>(index)];
    return memo_->EditBuffer().substr(static_cast<std::size_t>(r.start), static_cast<std::size_t>(r.length));
}

int TMemoStrings::GetCount() const
{
    // An empty last line (the text ends with a line break, or is empty) is
    // no line of its own.
    auto lines = memo_->HardLines();
    int n = static_cast<int>(lines.size());
    // For example, "a\r\nb\r\n" splits into "a", "b" and "", so the count is 2; an empty buffer
    // gives 0.
    return lines.back().length == 0 ? n - 1 : n;
}

void TMemoStrings::Put(int index, const AnsiString& s)
{
    if (index < 0 || index >= GetCount())
        Error(rtltext::SListIndexError, index);
    const auto r = memo_->HardLines()[static_cast<std::size_t>(index)];
    // Only the line's text is replaced; its break is kept.
    memo_->CodeReplace(r.start, r.length, s);
}

void TMemoStrings::Insert(int index, const AnsiString& s)
{
    // Negative indexes, and indexes past the end, are ignored silently instead of raising an
    // error.
    if (index < 0)
        return;
    const auto lines = memo_->HardLines();
    if (index < static_cast<int>(lines.size())) {
        // Inserts before an existing line; in "a\r\n", Insert(1, "c") lands at the empty last line
        // and gives "a\r\nc\r\n".
        memo_->CodeReplace(lines[static_cast<std::size_t>(index)].start, 0, s + "\r\n");
        return;
    }
    // Past the last line: a new line after it.
    const auto& last = lines.back();
    if (index == static_cast<int>(lines.size()) && last.length > 0)
        memo_->CodeReplace(last.start + last.length, 0, "\r\n" + s);
}

void TMemoStrings::Delete(int index)
{
    if (index < 0 || index >= GetCount())
        Error(rtltext::SListIndexError, index);
    const auto lines = memo_->HardLines();
    const auto& r = lines[static_cast<std::size_t>(index)];
    // The range runs to the next line's start, so the following break goes too; deleting the last
    // line removes only its text, so "a\r\nb" becomes "a\r\n".
    int end = static_cast<std::size_t>(index) + 1 < lines.size() ? lines[static_cast<std::size_t>(index) + 1].start
                                                                 : r.start + r.length;
    memo_->CodeReplace(r.start, end - r.start, "");
}

void TMemoStrings::Clear()
{
    memo_->SetText("");
}

AnsiString TMemoStrings::Text() const
{
    return memo_->EditBuffer();
}

void TMemoStrings::SetText(const AnsiString& text)
{
    // Line breaks are adjusted first, because HardLines splits only at "\r\n".
    memo_->SetText(AdjustLineBreaks(text));
}

// ---------------------------------------------------------------- memo

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner)
{
    controlStyle_ = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetAutoSize(false);
    SetBounds(0, 0, 185, 89);
    lines_ = std::make_unique<TMemoStrings>(this);
    // The bars have no owner; they are owned through these pointers and parented to the memo.
    vert_ = std::make_unique<TScrollBar>(nullptr);
    vert_->SetKind(sbVertical);
    horz_ = std::make_unique<TScrollBar>(nullptr);
    for (TScrollBar* b : {vert_.get(), horz_.get()}) {
        b->SetTabStop(false);
        b->SetVisible(false);
        b->SetParent(this);
    }
    // Scroll bar moves set the view directly; SetTopLine and ScrollHorz clamp the position.
    vert_->OnScroll = [this](TObject*, TScrollCode, int& pos) { SetTopLine(pos); };
    horz_->OnScroll = [this](TObject*, TScrollCode, int& pos) { ScrollHorz(pos); };
}

TCustomMemo::~TCustomMemo()
{
    BeforeDestruction();
}

void TCustomMemo::SetScrollBars(TScrollStyle v)
{
    if (scrollBars_ == v)
        return;
    scrollBars_ = v;
    // Bars change the text area's width, so wrapped rows must be laid out again.
    rowsValid_ = false;
    UpdateScrollBars();
    Invalidate();
}

void TCustomMemo::SetWordWrap(bool v)
{
    if (wordWrap_ == v)
        return;
    wordWrap_ = v;
    scrollX_ = 0;
    rowsValid_ = false;
    // The cached breaks depend on wrapping, so they are dropped along with the rows.
    layouts_.clear();
    UpdateScrollBars();
    UpdateCaret();
    Invalidate();
}

int TCustomMemo::RowHeight() const
{
    return std::max(FontLineHeight(Font()), 1);
}

TRect TCustomMemo::TextRect() const
{
    TRect r = ClientRect();
    if (scrollBars_ == ssVertical || scrollBars_ == ssBoth)
        r.Right = std::max(r.Left, r.Right - GetSystemMetrics(SM_CXVSCROLL));
    if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth)
        r.Bottom = std::max(r.Top, r.Bottom - GetSystemMetrics(SM_CYHSCROLL));
    return r;
}

int TCustomMemo::VisibleLines() const
{
    // Text starts one pixel below the top, hence the - 1; at least one line always counts as
    // visible.
    return std::max((TextRect().Height() - 1) / RowHeight(), 1);
}

const std::vector<TCustomMemo::Row>& TCustomMemo::HardLines() const
{
    if (hardValid_)
        return hard_;
    const AnsiString t = EditBuffer();
    hard_.clear();
    std::size_t from = 0;
    for (;;) {
        std::size_t at = t.find("\r\n", from);
        if (at == AnsiString::npos) {
            // The part after the last break becomes the last line, which is empty when the text
            // ends with "\r\n".
            hard_.push_back({static_cast<int>(from), static_cast<int>(t.size() - from)});
            break;
        }
        hard_.push_back({static_cast<int>(from), static_cast<int>(at - from)});
        // Skipping two characters keeps "\r\n" out of every line's range.
        from = at + 2;
    }
    hardValid_ = true;
    return hard_;
}

const TCustomMemo::LineLayout& TCustomMemo::LayoutOf(const AnsiString& s, int room, TTextMeter& meter)
{
    auto it = layouts_.find(s);
    if (it != layouts_.end())
        return it->second;
    // Lines measured once each: a log that grows measures only its new line.
    if (layouts_.size() > 4 * hard_.size() + 256)
        layouts_.clear();
    LineLayout l{meter.Width(s), {}};
    const int len = static_cast<int>(s.size());
    auto width = [&](int from, int to) {
        return meter.Width(s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
    };
    int from = 0;
    // Without wrapping, or with no room, a line stays a single row with no breaks.
    while (wordWrap_ && room > 0 && width(from, len) > room) {
        // The most characters that fit (at least one), then back to the end
        // of the last word; blanks after it stay on this row.
        int lo = from + 1, hi = len;
        // Binary search for the longest prefix that fits; lo starts at from + 1, so even a single
        // character that is too wide makes progress.
        while (lo < hi) {
            int mid = (lo + hi + 1) / 2;
            if (width(from, mid) <= room)
                lo = mid;
            else
                hi = mid - 1;
        }
        int end = lo;
        int brk = end;
        while (brk < len && s[static_cast<std::size_t>(brk)] == ' ')
            ++brk;
        // With no blank after the cut, the break moves back to the start of the cut word. For
        // "hello world" with room for "hello w", this gives the rows "hello " and "world"; a word
        // that fills the row alone is cut mid-word.
        if (brk == end) {
            int k = end;
            while (k > from && s[static_cast<std::size_t>(k) - 1] != ' ')
                --k;
            if (k > from)
                brk = k;
        }
        // When only blanks remain after the cut, they stay on this row instead of forming a new
        // one.
        if (brk >= len)
            break;
        l.breaks.push_back(brk);
        from = brk;
    }
    return layouts_.emplace(s, std::move(l)).first->second;
}

const std::vector<TCustomMemo::Row>& TCustomMemo::Rows()
{
    if (rowsValid_)
        return rows_;
    rows_.clear();
    const AnsiString t = EditBuffer();
    // The 3 pixels match the 1-pixel inset used when painting, plus margin; a width change drops
    // all cached layouts.
    const int room = TextRect().Width() - 3;
    if (room != layoutRoom_) {
        layouts_.clear();
        layoutRoom_ = room;
    }
    TTextMeter meter(Font());
    widest_ = 0;
    for (const Row& line : HardLines()) {
        const AnsiString s = t.substr(static_cast<std::size_t>(line.start), static_cast<std::size_t>(line.length));
        const LineLayout& l = LayoutOf(s, room, meter);
        widest_ = std::max(widest_, l.width);
        int from = 0;
        for (int brk : l.breaks) {
            // Breaks strictly increase, so the rows of a line are contiguous, and no row ever
            // covers its line's "\r\n".
            rows_.push_back({line.start + from, brk - from});
            from = brk;
        }
        rows_.push_back({line.start + from, line.length - from});
    }
    rowsValid_ = true;
    return rows_;
}

int TCustomMemo::DisplayLineCount()
{
    return static_cast<int>(Rows().size());
}

int TCustomMemo::RowOf(int index)
{
    const auto& rows = Rows();
    auto it = std::upper_bound(rows.begin(), rows.end(), index, [](int i, const Row& r) { return i < r.start; });
    // Returns the last row starting at or before index, so an index at the end of a folded row
    // belongs to the next row.
    return std::max(static_cast<int>(it - rows.begin()) - 1, 0);
}

int TCustomMemo::RowX(const Row& r, int index)
{
    const int n = std::clamp(index - r.start, 0, r.length);
    return TTextMeter(Font()).Width(
        EditBuffer().substr(static_cast<std::size_t>(r.start), static_cast<std::size_t>(n)));
}

int TCustomMemo::RowIndexAtX(const Row& r, int x)
{
    const AnsiString s = EditBuffer().substr(static_cast<std::size_t>(r.start), static_cast<std::size_t>(r.length));
    const auto w = PrefixWidths(Font(), s);
    // The result is the index before the first character whose midpoint lies right of x. With
    // prefix widths 0, 8 and 16, x = 3 gives r.start and x = 5 gives r.start + 1.
    for (std::size_t i = 1; i < w.size(); ++i)
        if (x < (w[i - 1] + w[i] + 1) / 2)
            return r.start + static_cast<int>(i - 1);
    return r.start + r.length;
}

TPoint TCustomMemo::CaretPos() const
{
    const int caret = CaretIndex();
    const auto& lines = HardLines();
    int y = 0;
    while (static_cast<std::size_t>(y) + 1 < lines.size() && lines[static_cast<std::size_t>(y) + 1].start <= caret)
        ++y;
    // The result is a column and a hard line index, not a display row.
    return TPoint{caret - lines[static_cast<std::size_t>(y)].start, y};
}

void TCustomMemo::SetTopLine(int v)
{
    // Clamped so the last page is still full: the top row stays between 0 and the row count minus
    // the visible lines.
    v = std::clamp(v, 0, std::max(DisplayLineCount() - VisibleLines(), 0));
    if (v == topLine_)
        return;
    topLine_ = v;
    vert_->SetPosition(v);
    Invalidate();
    PlaceCaret();
}

void TCustomMemo::ScrollHorz(int pos)
{
    pos = std::max(pos, 0);
    if (pos == scrollX_)
        return;
    scrollX_ = pos;
    UpdateScrollBars();
    Invalidate();
    PlaceCaret();
}

void TCustomMemo::UpdateScrollBars()
{
    const TRect cr = ClientRect();
    const TRect tr = TextRect();
    const bool v = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    const bool h = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    vert_->SetBounds(tr.Right, 0, cr.Right - tr.Right, tr.Height());
    horz_->SetBounds(0, tr.Bottom, tr.Width(), cr.Bottom - tr.Bottom);
    vert_->SetVisible(v);
    horz_->SetVisible(h);
    if (v) {
        int rows = DisplayLineCount();
        int page = VisibleLines();
        // The range covers every row, and the page is capped at the row count so a short text
        // fills the bar.
        vert_->SetParams(topLine_, 0, std::max(rows - 1, 0));
        vert_->SetPageSize(std::min(page, std::max(rows, 1)));
        vert_->SetLargeChange(page);
        vert_->SetEnabled(rows > page);
    }
    if (h) {
        // Rows() is called only to refresh widest_, which it recomputes.
        Rows();
        // With wrapping, the bar gets a zero range and stays disabled.
        const int widest = wordWrap_ ? 0 : widest_;
        int room = std::max(tr.Width() - 3, 1);
        horz_->SetParams(std::min(scrollX_, std::max(widest, 0)), 0, std::max(widest, 0));
        horz_->SetPageSize(std::min(room, std::max(widest, 1)));
        horz_->SetLargeChange(room);
        horz_->SetSmallChange(std::max(RowHeight() / 2, 1));
        horz_->SetEnabled(!wordWrap_ && widest > room);
    }
}

void TCustomMemo::UpdateCaret()
{
    const auto& rows = Rows();
    const int caret = CaretIndex();
    const int row = RowOf(caret);
    const TRect tr = TextRect();
    const int topBefore = topLine_, xBefore = scrollX_;
    // Scroll the caret's line and column into view.
    if (row < topLine_)
        topLine_ = row;
    else if (row >= topLine_ + VisibleLines())
        topLine_ = row - VisibleLines() + 1;
    // Clamped after the move, so a shrinking text pulls the view back up.
    topLine_ = std::clamp(topLine_, 0, std::max(static_cast<int>(rows.size()) - VisibleLines(), 0));
    int x = RowX(rows[static_cast<std::size_t>(row)], caret);
    int room = std::max(tr.Width() - 3, 1);
    if (wordWrap_)
        scrollX_ = 0;
    else if (x - scrollX_ > room)
        scrollX_ = x - room;
    else if (x < scrollX_)
        scrollX_ = std::max(0, x - room / 3);
    if (topLine_ != topBefore || scrollX_ != xBefore)
        Invalidate();
    UpdateScrollBars();
    PlaceCaret();
}

void TCustomMemo::PlaceCaret()
{
    if (!CaretMade() || !Focused())
        return;
    const auto& rows = Rows();
    const int caret = CaretIndex();
    const int row = RowOf(caret);
    const TRect tr = TextRect();
    const int x = RowX(rows[static_cast<std::size_t>(row)], caret);
    if (row < topLine_ || row >= topLine_ + VisibleLines())
        SetCaretPos(-100, -100); // scrolled out of view
    else
        SetCaretPos(tr.Left + 1 + x - scrollX_, tr.Top + 1 + (row - topLine_) * RowHeight());
}

int TCustomMemo::IndexAt(int x, int y)
{
    const auto& rows = Rows();
    const TRect tr = TextRect();
    int row = topLine_ + (y - tr.Top - 1) / RowHeight();
    if (y < tr.Top + 1)
        row = topLine_ - 1;
    row = std::clamp(row, 0, static_cast<int>(rows.size()) - 1);
    return RowIndexAtX(rows[static_cast<std::size_t>(row)], x - tr.Left - 1 + scrollX_);
}

int TCustomMemo::MoveTarget(WORD key, TShiftState shift, int caret)
{
    const auto& rows = Rows();
    const int row = RowOf(caret);
    const Row r = rows[static_cast<std::size_t>(row)];
    const int last = static_cast<int>(rows.size()) - 1;
    auto toRow = [&](int target) {
        target = std::clamp(target, 0, last);
        if (target == row)
            return caret;
        // The column is kept by pixel offset, not by character count.
        return RowIndexAtX(rows[static_cast<std::size_t>(target)], RowX(r, caret));
    };
    switch (key) {
    case VK_UP: return toRow(row - 1);
    case VK_DOWN: return toRow(row + 1);
    case VK_PRIOR:
    case VK_NEXT: {
        // The caret moves a page and, when it was in view, the view with it.
        const int page = key == VK_NEXT ? VisibleLines() : -VisibleLines();
        const int target = std::clamp(row + page, 0, last);
        if (row >= topLine_ && row < topLine_ + VisibleLines() &&
            (target < topLine_ || target >= topLine_ + VisibleLines()))
            SetTopLine(topLine_ + (target - row));
        return toRow(target);
    }
    case VK_HOME:
        if (!shift.Contains(ssCtrl))
            return r.start;
        // Ctrl+Home and Ctrl+End fall through to TCustomEdit's handling.
        break;
    case VK_END:
        if (!shift.Contains(ssCtrl)) {
            // On a folded row the end is before its last blank: the row's
            // end itself is where the next row starts.
            const int end = r.start + r.length;
            const bool folded = row < last && rows[static_cast<std::size_t>(row) + 1].start == end;
            return folded && r.length > 0 ? end - 1 : end;
        }
        break;
    default: break;
    }
    return TCustomEdit::MoveTarget(key, shift, caret);
}

void TCustomMemo::CharEdit(char c)
{
    switch (c) {
    case '\r':
        if (wantReturns_)
            UserInsert("\r\n");
        // Returns and tabs that are not wanted are swallowed, not passed to TCustomEdit.
        return;
    case '\n': // Ctrl+Enter breaks the line even without WantReturns.
        UserInsert("\r\n");
        return;
    case '\t':
        if (wantTabs_)
            UserInsert("\t");
        return;
    default: TCustomEdit::CharEdit(c);
    }
}

void TCustomMemo::CodeReplace(int from, int count, const AnsiString& s)
{
    AnsiString t = EditBuffer();
    t.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(count), s);
    // Lines read with the form are shown from the top.
    if (IsLoading())
        SetText(t);
    else
        ReplaceText(t, from + static_cast<int>(s.size()), false);
}

void TCustomMemo::Resize()
{
    // A new size changes the wrap width, so rows are rebuilt before the bars and caret are
    // updated.
    rowsValid_ = false;
    UpdateScrollBars();
    UpdateCaret();
    TCustomEdit::Resize();
}

bool TCustomMemo::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    if (TCustomEdit::DoMouseWheelDown(Shift, MousePos))
        return true;
    // Each wheel notch the base class leaves unhandled scrolls three rows.
    SetTopLine(topLine_ + 3);
    return true;
}

bool TCustomMemo::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    if (TCustomEdit::DoMouseWheelUp(Shift, MousePos))
        return true;
    SetTopLine(topLine_ - 3);
    return true;
}

void TCustomMemo::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        // Both caches go before the base class handles the message, so handlers reading rows see
        // the new text; a font change also drops cached widths.
        rowsValid_ = hardValid_ = false;
        if (Message.Msg == CM_FONTCHANGED)
            layouts_.clear();
        if (Message.Msg == CM_TEXTCHANGED && !KeepsCaret())
            topLine_ = scrollX_ = 0;
        break;
    default: break;
    }
    TCustomEdit::Dispatch(Message);
}

void TCustomMemo::DefaultHandler(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE) {
        TCustomEdit::DefaultHandler(Message);
        if (wantReturns_)
            Message.Result |= DLGC_WANTALLKEYS;
        if (wantTabs_)
            Message.Result |= DLGC_WANTTAB;
        return;
    }
    TCustomEdit::DefaultHandler(Message);
}

void TCustomMemo::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    if (scrollBars_ == ssBoth) {
        // The corner between the two bars.
        const TRect tr = TextRect();
        c->Brush()->SetColor(clBtnFace);
        c->FillRect(Rect(tr.Right, tr.Bottom, ClientWidth(), ClientHeight()));
    }
    const TRect tr = TextRect();
    const int saved = SaveDC(c->Handle());
    // Text is clipped to the area between the bars, and the DC state is restored after the loop.
    IntersectClipRect(c->Handle(), tr.Left, tr.Top, tr.Right, tr.Bottom);
    c->SetFont(Font());
    const TColor textColor = Enabled() ? Font()->Color() : clGrayText;
    const AnsiString s = EditBuffer();
    const auto& rows = Rows();
    TTextMeter meter(Font());
    const int h = RowHeight();
    const int selFrom = SelStart(), selTo = SelStart() + SelLength();
    const bool showSel = SelLength() > 0 && (Focused() || !HideSelection());
    for (int i = topLine_; i < static_cast<int>(rows.size()); ++i) {
        const int y = tr.Top + 1 + (i - topLine_) * h;
        if (y >= tr.Bottom)
            break;
        const Row& r = rows[static_cast<std::size_t>(i)];
        const AnsiString line = s.substr(static_cast<std::size_t>(r.start), static_cast<std::size_t>(r.length));
        const int x0 = tr.Left + 1 - scrollX_;
        c->Brush()->SetStyle(bsClear);
        c->Font()->SetColor(textColor);
        // Each row is drawn whole, then its selected part is filled and drawn again in highlight
        // colours on top.
        c->TextOut(x0, y, line);
        int a = std::max(selFrom, r.start), b = std::min(selTo, r.start + r.length);
        if (showSel && a < b) {
            // Selection edges are measured on the row's own text, so they match the positions RowX
            // computes.
            const int xa = meter.Width(line.substr(0, static_cast<std::size_t>(a - r.start)));
            const int xb = meter.Width(line.substr(0, static_cast<std::size_t>(b - r.start)));
            TRect sel = Rect(x0 + xa, y, x0 + xb, y + h);
            c->Brush()->SetStyle(bsSolid);
            c->Brush()->SetColor(clHighlight);
            c->FillRect(sel);
            c->Brush()->SetStyle(bsClear);
            c->Font()->SetColor(clHighlightText);
            c->TextOut(sel.Left, y,
                       line.substr(static_cast<std::size_t>(a - r.start), static_cast<std::size_t>(b - a)));
        }
    }
    RestoreDC(c->Handle(), saved);
}

void TMemo::DefinePublished(TPublisher<TMemo>& p)
{
    // Memo types include the edit types, which the enums below need.
    DefineMemoTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors", "BiDiMode"});
    p.Enum("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle, bsSingle);
    PublishInherited(p, {"Color", "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font"});
    p.Bool("HideSelection", &TMemo::HideSelection, &TMemo::SetHideSelection, true);
    PublishInherited(p, {"ImeMode", "ImeName"});
    p.Object("Lines", &TMemo::Lines, &TMemo::SetLines);
    p.Int("MaxLength", &TMemo::MaxLength, &TMemo::SetMaxLength, 0);
    p.Bool("OEMConvert", &TMemo::OEMConvert, &TMemo::SetOEMConvert, false);
    PublishInherited(p, {"ParentBiDiMode"});
    p.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
    p.Bool("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false);
    p.Enum("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars, ssNone);
    PublishInherited(p, {"ShowHint", "Hint", "Cursor", "HelpContext", "Tag", "TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Visible"});
    p.Bool("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns, true);
    p.Bool("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs, false);
    p.Bool("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap, true);
    p.Event("OnChange", &TMemo::OnChange);
    PublishInherited(p, {"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                         "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                         "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

} // namespace platform
