#include "widgets/vwk/controls/VWKSpinButton.h"

#include "platform/controls/WinControl.h"
#include "platform/gdi/Bitmap.h"
#include "platform/rtl/ScopeGuards.h"
#include "widgets/vwk/controls/VWKSpinButtonCells.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace widgets {

using namespace platform;

namespace {

constexpr TVWKSingleSpinButton AllButtons[] = {sbUp, sbDown, sbLeft, sbRight};
// The repeat clicks the held buttons in this order.
constexpr TVWKSingleSpinButton RepeatOrder[] = {sbUp, sbDown, sbRight, sbLeft};

const TVWKSpinButtons UpDown{sbUp, sbDown};

// What a strip of button cells shows: its cell size and height, the
// buttons, the way they are drawn and their colours.
using StripLook = std::tuple<int, int, int, unsigned, bool, int, int, TColor, TColor>;

// The strips drawn so far, by look: the spin edits of a page look alike, and
// each control drew its own strip at each paint.
std::map<StripLook, std::unique_ptr<TBitmap>>& KeptStrips()
{
    static std::map<StripLook, std::unique_ptr<TBitmap>> kept;
    return kept;
}

// The two triangles of a skewed pair of size W x H at the origin, by size:
// the regions are built again at every move and size of the button (each
// property read from a form description moves it), and the spin edits of
// a page share a few sizes.
const std::pair<TRegion, TRegion>& SkewedHalves(int W, int H)
{
    static std::map<std::pair<int, int>, std::pair<TRegion, TRegion>> kept;
    auto it = kept.find({W, H});
    if (it == kept.end()) {
        // A button sized again and again (a window resized) starts anew.
        if (kept.size() >= 256)
            kept.clear();
        const TPoint up[] = {{0, H}, {W, 0}, {0, 0}};
        const TPoint down[] = {{0, H}, {W, H}, {W, 0}};
        it = kept.emplace(std::pair{W, H},
                          std::pair{TRegion::FromPolygon(up, 3, WINDING), TRegion::FromPolygon(down, 3, WINDING)})
                 .first;
    }
    return it->second;
}

} // namespace

TVWKSpinButton::TVWKSpinButton(TComponent* AOwner)
    : TVWKGraphicControl(AOwner), repeat_(TNotifyEvent(this, &TVWKSpinButton::TimerExpired))
{
    SetCtlXP(true);
    SetBounds(Left(), Top(), 20, 20);
}

TVWKSpinButton::~TVWKSpinButton()
{
    BeforeDestruction();
    repeat_.Stop();
}

void TVWKSpinButton::SetBtns(TVWKSpinButtons Value)
{
    if (Value == btns_)
        return;
    btns_ = Value;
    BuildRegions();
    Invalidate();
}

void TVWKSpinButton::SetSkew(bool Value)
{
    if (Value == skew_)
        return;
    skew_ = Value;
    BuildRegions();
    if (!IsLoading())
        Invalidate();
}

void TVWKSpinButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TVWKGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // The mouse finds the buttons where they are now, also before the next
    // paint.
    BuildRegions();
}

const TRegion* TVWKSpinButton::Region(TVWKSingleSpinButton Button) const
{
    const auto& r = regions_[Index(Button)];
    return r ? &*r : nullptr;
}

bool TVWKSpinButton::SimpleMode()
{
    return btns_ == UpDown && (UseXP() || (style_ == seSpinEdit && !skew_));
}

int TVWKSpinButton::Number(TVWKSingleSpinButton Button) const
{
    int n = 0;
    for (TVWKSingleSpinButton b : AllButtons) {
        if (b == Button)
            break;
        if (btns_.Contains(b))
            ++n;
    }
    return n;
}

void TVWKSpinButton::BuildRegions()
{
    for (auto& r : regions_)
        r.reset();
    const int W = Width(), H = Height();
    for (TVWKSingleSpinButton b : AllButtons)
        if (btns_ == TVWKSpinButtons{b})
            regions_[Index(b)] = TRegion::FromRect(0, 0, W, H);
    if (btns_ == UpDown) {
        if (!skew_ || UseXP()) {
            const int S = H / 2 + H % 2;
            regions_[Index(sbUp)] = TRegion::FromRect(0, 0, W, S);
            regions_[Index(sbDown)] = TRegion::FromRect(0, S, W, H);
        } else {
            const auto& [up, down] = SkewedHalves(W, H);
            regions_[Index(sbUp)] = up;
            regions_[Index(sbDown)] = down;
        }
    }
    for (auto& r : regions_)
        if (r)
            r->Offset(Left(), Top());
}

void TVWKSpinButton::CreateStates()
{
    BuildRegions();
    const int W = Width(), H = Height();
    cellWidth_ = W;
    cellHeight_ = H;
    int present = 0;
    for (TVWKSingleSpinButton b : AllButtons)
        if (btns_.Contains(b))
            ++present;
    // Visual styles are never available here: the themed cells are never
    // drawn, so a pair in simple mode is always the classic half cells.
    const bool simple = SimpleMode();
    const int stripHeight = simple && style_ == seSpinEdit ? H / 2 : H;
    unsigned buttons = 0;
    for (TVWKSingleSpinButton b : AllButtons)
        buttons = buttons << 1 | (btns_.Contains(b) ? 1u : 0u);
    std::unique_ptr<TBitmap>& kept =
        KeptStrips()[StripLook{W, H, stripHeight, buttons, simple, int(style_), int(frameStyle_), Color(), hotColor_}];
    if (!kept) {
        kept = std::make_unique<TBitmap>();
        DrawStrip(*kept, present, simple, stripHeight);
    }
    strip_ = kept.get();
}

void TVWKSpinButton::DrawStrip(TBitmap& strip, int present, bool simple, int stripHeight)
{
    const int W = cellWidth_;
    strip.SetSize(std::max(present * 4 * W, 0), std::max(stripHeight, 0));
    if (simple) {
        TCanvas* c = strip.Canvas();
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(Color());
        c->FillRect(Rect(0, 0, strip.Width(), strip.Height()));
        for (int d = 0; d < 2; ++d)
            for (int s = 0; s < 4; ++s)
                VWKDrawSpinHalfCell(c, d * 4 * W, W, stripHeight, d == 1, TVWKButtonPartState(s), hotColor_);
        return;
    }
    for (TVWKSingleSpinButton b : AllButtons)
        if (btns_.Contains(b))
            DrawState(strip, b, Number(b));
}

void TVWKSpinButton::DrawState(TBitmap& strip, TVWKSingleSpinButton Button, int Number)
{
    const int W = cellWidth_, H = cellHeight_;
    if (W <= 0 || H <= 0)
        return;
    TBitmap cell;
    cell.SetSize(W, H);
    const TVWKSpinCellLook look{Color(), hotColor_, frameStyle_, style_};
    for (int s = 0; s < 4; ++s) {
        VWKDrawSpinFullCell(cell.Canvas(), W, H, btns_, Button, TVWKButtonPartState(s), look);
        const int x = (4 * Number + s) * W;
        strip.Canvas()->CopyRect(Rect(x, 0, x + W, H), cell.Canvas(), Rect(0, 0, W, H));
    }
}

void TVWKSpinButton::Paint()
{
    if (TWinControl* p = Parent()) {
        if (!p->Showing() || p->ComponentState().Contains(csLoading) || p->ComponentState().Contains(csReading) ||
            p->ComponentState().Contains(csDestroying))
            return;
    }
    CreateStates();
    const int W = cellWidth_, H = cellHeight_;
    if (W <= 0 || H <= 0)
        return;
    const bool simple = SimpleMode();
    TCanvas* canvas = Canvas();
    for (TVWKSingleSpinButton b : AllButtons) {
        const TRegion* rgn = Region(b);
        if (!btns_.Contains(b) || !rgn)
            continue;
        TRect box = rgn->Box();
        OffsetRect(box, -Left(), -Top());
        const int x = (4 * Number(b) + static_cast<int>(states_[Index(b)])) * W;
        if (simple) {
            canvas->CopyRect(box, strip_->Canvas(), Rect(x, 0, x + W, strip_->Height()));
            continue;
        }
        // The region narrows the clip the canvas has, and that clip comes
        // back afterwards: the parent's own clip stays in force.
        HDC dc = canvas->Handle();
        TPoint viewport, window;
        GetViewportOrgEx(dc, &viewport);
        GetWindowOrgEx(dc, &window);
        TRegion clip = *rgn;
        clip.Offset(viewport.X - window.X - Left(), viewport.Y - window.Y - Top());
        TRegion saved;
        const bool hadClip = GetClipRgn(dc, saved) == 1;
        ExtSelectClipRgn(dc, &clip, RGN_AND);
        TScopeExit restore([&] { SelectClipRgn(dc, hadClip ? &saved : nullptr); });
        // A cell of the button's own size is copied from the strip as it
        // stands; another size is stretched from the whole cell.
        if (box.Width() == W && box.Height() == H) {
            canvas->CopyRect(box, strip_->Canvas(), Rect(x, 0, x + W, H));
            continue;
        }
        TBitmap cell;
        cell.SetSize(W, H);
        cell.Canvas()->CopyRect(Rect(0, 0, W, H), strip_->Canvas(), Rect(x, 0, x + W, H));
        canvas->StretchDraw(box, &cell);
    }
}

bool TVWKSpinButton::CheckRgn(TVWKSingleSpinButton Button, TShiftState Shift, int X, int Y)
{
    TVWKButtonPartState& state = states_[Index(Button)];
    const TVWKButtonPartState old = state;
    if (!Enabled()) {
        state = bpsDisabled;
    } else if (const TRegion* rgn = Region(Button)) {
        if (rgn->Contains(X + Left(), Y + Top()))
            state = Shift.Contains(ssLeft) ? bpsPressed : bpsHot;
        else
            state = bpsNormal;
    }
    return state != old;
}

void TVWKSpinButton::FireClick(TVWKSingleSpinButton Button)
{
    switch (Button) {
    case sbUp: OnUpClick(this); break;
    case sbDown: OnDownClick(this); break;
    case sbLeft: OnLeftClick(this); break;
    case sbRight: OnRightClick(this); break;
    }
}

void TVWKSpinButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TVWKGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled())
        return;
    // Every press clicks the button it lands on, also when that button
    // still shows pressed from the last press (no move since the release).
    Shift << ssLeft;
    for (TVWKSingleSpinButton b : AllButtons) {
        CheckRgn(b, Shift, X, Y);
        if (states_[Index(b)] == bpsPressed)
            FireClick(b);
    }
    repeat_.SetDelay(static_cast<std::uint16_t>(std::min(interval_ + 200, 0xFFFF)));
    repeat_.SetInterval(interval_);
    repeat_.Start(false);
    Invalidate();
}

void TVWKSpinButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TVWKGraphicControl::MouseMove(Shift, X, Y);
    bool changed = false;
    for (TVWKSingleSpinButton b : AllButtons)
        changed |= CheckRgn(b, Shift, X, Y);
    if (changed)
        Invalidate();
}

void TVWKSpinButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The states stay as they are until the pointer moves.
    TVWKGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TVWKSpinButton::MouseLeave()
{
    MouseMove(TShiftState{}, -1, -1);
}

void TVWKSpinButton::TimerExpired(TObject*)
{
    repeat_.Continue();
    if (!MouseCapture()) {
        // Released: the timer waits for the next press without ticking.
        repeat_.Timer()->SetEnabled(false);
        return;
    }
    // A click handler that raises ends the repeat; the next press starts
    // a new one.
    TScopeExit stop([this] { repeat_.Stop(); });
    for (TVWKSingleSpinButton b : RepeatOrder)
        if (states_[Index(b)] == bpsPressed)
            FireClick(b);
    stop.Dismiss();
}

void TVWKSpinButton::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_ENABLEDCHANGED) {
        TVWKGraphicControl::Dispatch(Message);
        states_.fill(Enabled() ? bpsNormal : bpsDisabled);
        Invalidate();
        return;
    }
    TVWKGraphicControl::Dispatch(Message);
}

} // namespace widgets
