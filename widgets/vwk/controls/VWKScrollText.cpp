/*
 * Scrolls a list of text lines through the control's inner area on a timer. ExecuteEnh sets the
 * start step and enables the timer; each tick advances step_ and repaints, and once a pass goes
 * past Steps the scroll loops, reverses or stops. TextOrigin turns a step into a text position
 * from the line height, total height and widest width, which CalculateDimensions keeps current
 * when the font, the 3-D caption or the lines change. PaintImage composes each frame off-screen
 * over a solid colour or a captured background and the BackFX effect. It draws the rows through
 * DrawRow, with bold carried between lines by VWKScrollTextPieces, then copies the frame to the
 * canvas. The timer is a normal or a high-resolution one, rebuilt when TimerMode changes and after
 * loading.
 */
#include "widgets/vwk/controls/VWKScrollText.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/DrawText.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

#include <algorithm>
#include <cmath>

namespace widgets {

using namespace platform;

namespace {

constexpr unsigned kRowFlags = 0x820; // DT_SINGLELINE | DT_NOPREFIX

int Round(double v)
{
    return int(std::nearbyint(v));
}

bool Vertical(TVWKScrollDirection d)
{
    // PaintImage uses this to give vertical scrolls rows as wide as the area and sideways scrolls
    // rows widest_ wide.
    return d == sdBottomToTop || d == sdTopToBottom;
}

} // namespace

std::vector<std::pair<AnsiString, bool>> VWKScrollTextPieces(const AnsiString& Line, bool& Bold)
{
    std::vector<std::pair<AnsiString, bool>> pieces;
    AnsiString rest = Line;
    // Example with Bold false: "a<b>bc</b>d" yields ("a", false), ("bc", true), ("d", false), and
    // Bold ends false.
    while (!rest.empty()) {
        for (;;) {
            // rfind at position 0 is a prefix test; a run of leading markers is consumed in turn,
            // and the last one decides Bold.
            if (rest.rfind("</b>", 0) == 0) {
                rest.erase(0, 4);
                Bold = false;
            } else if (rest.rfind("<b>", 0) == 0) {
                rest.erase(0, 3);
                Bold = true;
            } else {
                break;
            }
        }
        // A line that ends in a marker adds no empty piece after it.
        if (rest.empty())
            break;
        // npos is the largest size_t, so min picks the nearer marker, or npos when none is left,
        // and then the whole rest becomes the last piece.
        const auto next = std::min(rest.find("<b>"), rest.find("</b>"));
        pieces.emplace_back(rest.substr(0, next), Bold);
        rest.erase(0, next == AnsiString::npos ? rest.size() : next);
    }
    return pieces;
}

TVWKScrollText::TVWKScrollText(TComponent* AOwner)
    : TVWKGraphicControl(AOwner), lines_(std::make_unique<TStringList>()), font3D_(std::make_unique<TVWK3DCaption>()),
      background_(std::make_unique<TBitmap>())
{
    // Default size 200 by 20 at the current position.
    SetBounds(Left(), Top(), 200, 20);
    DisableTransMode();
    // A new control shows its class name as its one line.
    lines_->Add("TVWKScrollText");
    // Line and 3-D caption changes go to GetChange, which remeasures the text.
    lines_->OnChange = TNotifyEvent(this, &TVWKScrollText::GetChange);
    font3D_->OnChange = TNotifyEvent(this, &TVWKScrollText::GetChange);
    // The timer exists from construction in the default normal mode; Loaded replaces it if another
    // mode is streamed in.
    ActivateTimer();
}

TVWKScrollText::~TVWKScrollText()
{
    // The high-resolution timer is a component of the control, which the
    // start of the destruction frees with the others: the scroll stops and
    // its timer goes first (without OnStop, the control being destroyed).
    Destroying();
    Stop();
    FreeTimer();
    BeforeDestruction();
    font3D_->OnChange.Clear();
    lines_->OnChange.Clear();
}

// ---------------------------------------------------------------- timer

void TVWKScrollText::ActivateTimer()
{
    // tmNormal and tmGlobalTimer both use TVWKTimer, the last argument choosing the global timer;
    // the other modes use a TVWKHiTimer owned as a component, threaded only for tmThreaded.
    if (timerMode_ == tmNormal || timerMode_ == tmGlobalTimer) {
        timer_ = std::make_unique<TVWKTimer>(interval_, TNotifyEvent(this, &TVWKScrollText::TimerTick), false,
                                             timerMode_ == tmGlobalTimer);
    } else {
        hiTimer_ = new TVWKHiTimer(this, interval_);
        hiTimer_->SetUseThread(timerMode_ == tmThreaded);
        hiTimer_->SetOnTimer(TNotifyEvent(this, &TVWKScrollText::TimerTick));
    }
}

void TVWKScrollText::FreeTimer()
{
    // The timer is disabled and its handler cleared before release, so TimerTick is no longer its
    // target.
    if (timer_) {
        timer_->SetEnabled(false);
        timer_->OnTimer.Clear();
        timer_.reset();
    }
    if (hiTimer_) {
        hiTimer_->SetEnabled(false);
        // hiTimer_ is a raw pointer to an owned component, so it is deleted here and nulled so
        // later calls skip it.
        delete hiTimer_;
        hiTimer_ = nullptr;
    }
}

void TVWKScrollText::EnableTimer(bool On)
{
    if (timer_) {
        // Interval and priority are applied only when enabling, so changes made while stopped take
        // effect at the next start.
        if (On)
            timer_->SetInterval(interval_);
        timer_->SetEnabled(On);
    }
    if (hiTimer_) {
        if (On) {
            hiTimer_->SetInterval(interval_);
            hiTimer_->SetThreadPriority(priority_);
        }
        hiTimer_->SetEnabled(On);
    }
}

void TVWKScrollText::TimerTick(TObject*)
{
    // Ticks arriving while not scrolling do nothing.
    if (!scroll_)
        return;
    ++step_;
    PaintImage();
    // The tick that takes step_ to steps_ + 1 still paints that frame before the style applies:
    // ssLoop restarts at 0; ssLoopReverse mirrors it through Reverse (101 of 100 becomes -1, so
    // the next tick paints 0 going the other way); ssOnce stops.
    if (step_ <= steps_)
        return;
    switch (scrollStyle_) {
    case ssLoop: step_ = 0; break;
    case ssLoopReverse: Reverse(); break;
    case ssOnce: Stop(); break;
    }
}

// ---------------------------------------------------------------- running

void TVWKScrollText::ExecuteEnh(int Start)
{
    // Nothing runs while loading or with no lines.
    if (IsLoading() || lines_->Count() == 0)
        return;
    // A running scroll is stopped first, which fires OnStop before the new OnStart.
    Stop();
    if (!Visible()) {
        // A hidden control stays idle unless MakeVisible lets it show itself.
        if (!makeVisible_)
            return;
        Show();
    }
    scroll_ = true;
    // A start outside 0 to steps_ - 1 falls back to 0: with Steps 100, 150 gives 0 and 99 is kept.
    step_ = Start >= 0 && Start <= steps_ - 1 ? Start : 0;
    OnStart(this);
    // The first frame is painted at once, before any tick.
    PaintImage();
    EnableTimer(true);
}

void TVWKScrollText::Stop()
{
    // Stopping an idle control fires no OnStop.
    if (!scroll_)
        return;
    EnableTimer(false);
    scroll_ = false;
    step_ = 0;
    if (!ComponentState().Contains(csDestroying))
        OnStop(this);
}

void TVWKScrollText::Reverse()
{
    // The step is mirrored so the text keeps its place: step 30 of 100 bottom to top is the same
    // position as step 70 top to bottom, since 1 - 0.3 = 0.7.
    step_ = steps_ - step_;
    switch (direction_) {
    case sdBottomToTop: direction_ = sdTopToBottom; break;
    case sdTopToBottom: direction_ = sdBottomToTop; break;
    case sdLeftToRight: direction_ = sdRightToLeft; break;
    case sdRightToLeft: direction_ = sdLeftToRight; break;
    }
}

AnsiString TVWKScrollText::GetAsTickerText() const
{
    AnsiString s;
    for (int i = 0; i < lines_->Count(); ++i)
        s += lines_->Strings(i) + " ";
    return s;
}

// ---------------------------------------------------------------- properties

void TVWKScrollText::SetAlignment(TAlignment Value)
{
    alignment_ = Value;
    // A running scroll picks up the alignment in its next frame, so only a stopped control is
    // invalidated.
    if (!scroll_)
        Invalidate();
}

void TVWKScrollText::SetDirection(TVWKScrollDirection Value)
{
    Stop();
    direction_ = Value;
}

void TVWKScrollText::SetInterval(TVWKTimerInterval Value)
{
    if (!IsLoading())
        Stop();
    // Values below 1 become 1; the timer receives the value at the next EnableTimer(true).
    interval_ = std::max<TVWKTimerInterval>(Value, 1);
}

void TVWKScrollText::SetSteps(int Value)
{
    // Equal or non-positive values are ignored without stopping, which also keeps steps_ above
    // zero for TextOrigin's division.
    if (Value == steps_ || Value <= 0)
        return;
    Stop();
    steps_ = Value;
}

void TVWKScrollText::SetScrollStyle(TVWKScrollStyle Value)
{
    Stop();
    scrollStyle_ = Value;
}

void TVWKScrollText::SetScrollMode(TVWKScrollMode Value)
{
    Stop();
    scrollMode_ = Value;
    // The ticker's one row measures otherwise than the lines.
    CalculateDimensions();
}

void TVWKScrollText::SetTimerMode(TVWKTimerMode Value)
{
    // While loading only the mode is stored; Loaded builds the matching timer.
    if (IsLoading()) {
        timerMode_ = Value;
        return;
    }
    Stop();
    FreeTimer();
    timerMode_ = Value;
    ActivateTimer();
}

bool TVWKScrollText::GetBool(int Index) const
{
    switch (Index) {
    case 0: return makeVisible_;
    case 1: return scroll_;
    default: return transparent_;
    }
}

void TVWKScrollText::SetBool(int Index, bool Value)
{
    switch (Index) {
    case 0: makeVisible_ = Value; return;
    case 1:
        // Scroll maps true to Execute, which starts at step 0, and false to Stop; at design time a
        // stop also repaints.
        if (Value == scroll_)
            return;
        if (Value) {
            Execute();
        } else {
            Stop();
            if (IsDesigning())
                Invalidate();
        }
        return;
    case 2:
        if (Value == transparent_)
            return;
        transparent_ = Value;
        SetTransparent(Value);
        Stop();
        if (Value) {
            // Turning it on marks the background for capture at the next Paint; turning it off
            // swaps in an empty bitmap, so PaintImage fills with Color instead.
            refreshBackground_ = true;
        } else {
            background_ = std::make_unique<TBitmap>();
        }
        Invalidate();
        return;
    default: return;
    }
}

// ---------------------------------------------------------------- changes

void TVWKScrollText::CalculateDimensions()
{
    // While loading the sizes are left alone; Loaded calls this afterwards.
    if (IsLoading())
        return;
    lineHeight_ = VWKGet3DTextHeight(font3D_.get(), Font());
    // Example: 3 lines of height 16 give totalHeight_ 48.
    totalHeight_ = lines_->Count() * lineHeight_;
    widest_ = 0;
    for (int i = 0; i < lines_->Count(); ++i)
        widest_ = std::max(widest_, VWKGet3DTextWidth(lines_->Strings(i), font3D_.get(), Font()));
    // The ticker replaces both with one row as wide as the joined ticker text.
    if (scrollMode_ == smTicker) {
        totalHeight_ = lineHeight_;
        widest_ = VWKGet3DTextWidth(GetAsTickerText(), font3D_.get(), Font());
    }
}

void TVWKScrollText::GetChange(TObject* Sender)
{
    if (IsLoading())
        return;
    // Only font, 3-D caption and line changes remeasure; other senders, including nullptr from
    // BackUpdate, go straight to the base handler.
    if (Sender == Font() || Sender == font3D_.get() || Sender == lines_.get())
        CalculateDimensions();
    TVWKGraphicControl::GetChange(Sender);
}

void TVWKScrollText::Invalidate()
{
    TVWKGraphicControl::Invalidate();
    // Any repaint request on a transparent control also recaptures the background under the text.
    if (transparent_)
        refreshBackground_ = true;
}

void TVWKScrollText::BoundsChange(TVWKBoundsChangeStates State)
{
    TVWKGraphicControl::BoundsChange(State);
    // A bounds change drops the effect buffer, and a transparent control recaptures its
    // background.
    BackFX()->DestroyBuffer();
    if (transparent_)
        refreshBackground_ = true;
}

void TVWKScrollText::BackUpdate()
{
    if (IsLoading())
        return;
    // The background matters only with a parent on the optimized path, or when transparent.
    if ((Parent() && CheckOptimized()) || transparent_) {
        refreshBackground_ = true;
        BackFX()->DestroyBuffer();
        GetChange(nullptr);
    }
}

void TVWKScrollText::Loaded()
{
    TVWKGraphicControl::Loaded();
    // The constructor already built a normal timer, so only another streamed mode needs a rebuild.
    if (timerMode_ != tmNormal) {
        // The constructor made the normal timer.
        const TVWKTimerMode mode = timerMode_;
        timerMode_ = tmNormal;
        FreeTimer();
        timerMode_ = mode;
        ActivateTimer();
    }
    CalculateDimensions();
}

void TVWKScrollText::Dispatch(TMessage& Message)
{
    TVWKGraphicControl::Dispatch(Message);
    // The base handles the message first; a font change then reaches GetChange with Font() as
    // sender, so the text is remeasured.
    if (Message.Msg == CM_FONTCHANGED)
        GetChange(Font());
}

// ---------------------------------------------------------------- painting

void TVWKScrollText::Paint()
{
    // painting_ blocks re-entry into Paint while a frame is being produced.
    if (IsLoading() || painting_)
        return;
    painting_ = true;
    // The bevel is painted around the client area, and the rectangle it leaves inside is the text
    // area.
    const TRect inner = Bevel()->PaintBevel(Canvas(), ClientRect(), false);
    areaWidth_ = inner.Width();
    areaHeight_ = inner.Height();
    // The capture happens only when flagged and transparent, at the inner size with negative sizes
    // clamped to zero.
    if (refreshBackground_ && transparent_) {
        background_->SetSize(std::max(areaWidth_, 0), std::max(areaHeight_, 0));
        if (CheckOptimized())
            BackDrawArea(background_->Canvas(), Rect(0, 0, areaWidth_, areaHeight_), inner.TopLeft(), 0);
        else
            // Without a parent background: the pixels of our own window
            // under the text, never those of the desktop.
            BitBlt(background_->Canvas()->Handle(), 0, 0, areaWidth_, areaHeight_, Canvas()->Handle(), inner.Left,
                   inner.Top, SRCCOPY);
        refreshBackground_ = false;
    }
    PaintImage();
    painting_ = false;
}

TPoint TVWKScrollText::TextOrigin(int Step) const
{
    const TRect inner = BeveledRect();
    const int aw = inner.Width();
    const int ah = inner.Height();
    // With inner width 200 and widest_ 120, cx is 40; text wider than the area starts at 0.
    const int cx = aw > widest_ ? (aw - widest_) / 2 : 0;
    const int cy = ah > totalHeight_ ? (ah - totalHeight_) / 2 : 0;
    // f runs from 0 at step 0 to 1 at steps_.
    const double f = double(Step) / steps_;
    switch (direction_) {
    // The path covers the area plus the text's extent, so the text enters and leaves fully hidden.
    // With totalHeight_ 60, height 40 and Steps 100, going up: step 0 gives y 40, step 50 gives 50
    // - 60 = -10, and step 100 gives -60.
    case sdBottomToTop: return {cx, Round((totalHeight_ + ah) * (1 - f)) - totalHeight_};
    case sdTopToBottom: return {cx, Round((totalHeight_ + ah) * f) - totalHeight_};
    case sdLeftToRight: return {Round((widest_ + aw) * f) - widest_, cy};
    case sdRightToLeft: return {Round((widest_ + aw) * (1 - f)) - widest_, cy};
    }
    return {};
}

void TVWKScrollText::DrawRow(TCanvas* c, const AnsiString& Text, const TRect& Row, bool Align, bool& Bold)
{
    const bool bold = Bold;
    // Splitting updates Bold for the caller, so the next row continues in whatever bold state this
    // row ends.
    const auto pieces = VWKScrollTextPieces(Text, Bold);
    TFont* font = c->Font();
    auto measure = [&](const AnsiString& piece, bool b) {
        // measure puts the control font with bold added or removed on the canvas and measures the
        // piece on a copy of Row; that font stays set for the drawing that follows.
        font->Assign(Font());
        TFontStyles st = Font()->Style();
        if (b)
            st << fsBold;
        else
            st >> fsBold;
        font->SetStyle(st);
        TRect r = Row;
        VWKDrawTextCalc(piece, font3D_.get(), r, font, false, false, -1, kRowFlags);
        return r.Width();
    };
    int x = Row.Left;
    // With alignment, the total piece width sets the start: right-justified text ends at
    // Row.Right; centred, 120 pixels in a 200-wide row start at Row.Left + 40; left stays at
    // Row.Left.
    if (Align) {
        int width = 0;
        for (const auto& [piece, b] : pieces)
            width += measure(piece, b);
        if (alignment_ == taRightJustify)
            x = Row.Right - width;
        else if (alignment_ == taCenter)
            x = Row.Left + (Row.Width() - width) / 2;
    }
    (void)bold;
    for (const auto& [piece, b] : pieces) {
        // Measuring just before drawing also sets this piece's bold style on the canvas font.
        const int w = measure(piece, b);
        c->Brush()->SetColor(Color());
        VWKDrawTextExt(c, piece, font3D_.get(), Rect(x, Row.Top, Row.Right, Row.Bottom), kRowFlags,
                       {Enabled() ? dtEnabled : dtDisabled}, nullptr);
        // Pieces sit side by side, each starting where the last measured width ended.
        x += w;
    }
}

void TVWKScrollText::PaintImage()
{
    const TRect inner = BeveledRect();
    const int aw = inner.Width();
    const int ah = inner.Height();
    // A bevel that leaves no inner area means no frame.
    if (aw <= 0 || ah <= 0)
        return;
    // Each frame is built on a fresh 24-bit bitmap the size of the inner area, then copied in one
    // step.
    TBitmap frame;
    frame.SetPixelFormat(pf24bit);
    frame.SetSize(aw, ah);
    TCanvas* c = frame.Canvas();
    c->SetFont(Font());
    // The captured background is used only once a capture has filled it; otherwise Color is
    // filled.
    if (transparent_ && !background_->Empty()) {
        c->Draw(0, 0, background_.get());
    } else {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(Color());
        c->Pen()->SetStyle(psClear);
        c->FillRect(Rect(0, 0, aw, ah));
    }
    // The back effect draws over the background before any text.
    BackFX()->Draw(&frame);
    const TPoint p = TextOrigin(step_);
    const TRect area = Rect(0, 0, aw, ah);
    // Bold starts off at the first line of each frame and carries on from line to line.
    bool bold = false;
    c->Brush()->SetStyle(bsClear);
    if (scrollMode_ == smTicker) {
        // The ticker row is never aligned; vertically it spans the whole width, and sideways it is
        // widest_ wide at the origin's x.
        const TRect row = Vertical(direction_) ? Rect(0, p.Y, aw, p.Y + lineHeight_)
                                               : Rect(p.X, p.Y, p.X + widest_, p.Y + lineHeight_);
        DrawRow(c, GetAsTickerText(), row, false, bold);
    } else {
        for (int i = 0; i < lines_->Count(); ++i) {
            // Lines stack downward from the origin, lineHeight_ apart.
            const int y = p.Y + i * lineHeight_;
            const TRect row =
                Vertical(direction_) ? Rect(0, y, aw, y + lineHeight_) : Rect(p.X, y, p.X + widest_, y + lineHeight_);
            TRect meet;
            if (!IntersectRect(meet, row, area)) {
                // Not shown, but its markers carry the bold state on.
                VWKScrollTextPieces(lines_->Strings(i), bold);
                continue;
            }
            DrawRow(c, lines_->Strings(i), row, true, bold);
        }
    }
    // OnScroll fires for every composed frame, even when the copy below is skipped.
    OnScroll(this);
    // The frame reaches the screen only when the control is visible and its parent has a window
    // handle.
    if (!Visible() || !Parent() || !Parent()->HandleAllocated())
        return;
    Canvas()->CopyRect(inner, c, area);
}

// ---------------------------------------------------------------- publishing

void TVWKScrollText::DefinePublished(TPublisher<TVWKScrollText>& p)
{
    // The lambda runs once, on the first call, registering the enum type names before the
    // properties below refer to them.
    static const bool named = [] {
        DefineStdControlTypes();
        DefineEnum<TVWKScrollDirection>("TVWKScrollDirection",
                                        {"sdBottomToTop", "sdLeftToRight", "sdRightToLeft", "sdTopToBottom"});
        DefineEnum<TVWKScrollStyle>("TVWKScrollStyle", {"ssLoop", "ssLoopReverse", "ssOnce"});
        DefineEnum<TVWKScrollMode>("TVWKScrollMode", {"smMarquee", "smTicker"});
        DefineEnum<TVWKTimerMode>("TVWKTimerMode", {"tmNormal", "tmGlobalTimer", "tmHiTimer", "tmThreaded"});
        DefineEnum<TThreadPriority>("TThreadPriority", {"tpIdle", "tpLowest", "tpLower", "tpNormal", "tpHigher",
                                                        "tpHighest", "tpTimeCritical"});
        return true;
    }();
    (void)named;
    using T = TVWKScrollText;
    // Defaults given in this sequence equal the member initializers, e.g. Steps 100, Interval 100
    // and Alignment taCenter.
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    PublishControlRoot(p, {"About"});
    PublishInherited(p, {"Align"});
    p.Enum("Alignment", &T::Alignment, &T::SetAlignment, taCenter);
    PublishGraphicControl(p, {"Bevel"});
    PublishInherited(p, {"Color", "DragCursor", "DragMode", "Font"});
    p.Object("Font3D", &T::Font3D, &T::SetFont3D)
        .Enum("Direction", &T::Direction, &T::SetDirection, sdBottomToTop)
        .Int("Interval", &T::Interval, &T::SetInterval, 100, "TVWKTimerInterval")
        .Object("Lines", &T::Lines, &T::SetLines)
        .Bool("MakeVisible", IndexGet(&T::GetBool, 0), IndexSet(&T::SetBool, 0), true);
    PublishInherited(p, {"ParentColor", "ParentShowHint", "PopupMenu"});
    p.Enum("ScrollStyle", &T::ScrollStyle, &T::SetScrollStyle, ssLoop)
        .Enum("ScrollMode", &T::ScrollMode, &T::SetScrollMode, smMarquee);
    PublishInherited(p, {"ShowHint"});
    p.Int("Steps", &T::Steps, &T::SetSteps, 100)
        .Enum("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority, tpNormal)
        .Enum("TimerMode", &T::TimerMode, &T::SetTimerMode, tmNormal)
        .Bool("Transparent", IndexGet(&T::GetBool, 2), IndexSet(&T::SetBool, 2), false);
    PublishInherited(p, {"Visible", "Anchors", "BiDiMode", "DragKind", "Constraints", "ParentBiDiMode", "OnClick",
                         "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove",
                         "OnMouseUp", "OnStartDrag", "OnEndDock", "OnStartDock"});
    p.Event("OnStart", &T::OnStart).Event("OnScroll", &T::OnScroll).Event("OnStop", &T::OnStop);
}

} // namespace widgets
