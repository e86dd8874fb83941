/*
 * Drives the button's down state from the mouse and from its group. A press shows the button down
 * while the mouse stays over it. A release over a grouped button latches it and broadcasts
 * CM_BUTTONPRESSED through the parent, and every other member of that group that is latched or
 * shown down lets go when it receives the message. An ungrouped button goes up on release, and so
 * does a latched one whose group allows all up. The kept window region is handed to the window
 * each time one is made.
 */
#include "widgets/vsk/vskGroupButton.h"

#include "platform/win/MessageIds.h"
#include "platform/win/WindowRegion.h"

namespace widgets {

using namespace platform;

TvskGroupButton::TvskGroupButton(TComponent* AOwner) : TCustomControl(AOwner) {}

TvskGroupButton::~TvskGroupButton() = default;

void TvskGroupButton::Click()
{
    if (Enabled())
        TCustomControl::Click();
}

void TvskGroupButton::SetDown(bool Value)
{
    if (groupIndex_ == 0)
        Value = false;
    // Only a real change repaints. Setting a grouped button down also tells the group, so the
    // others release.
    if (Value == shownDown_)
        return;
    latched_ = shownDown_ = Value;
    Invalidate();
    if (Value)
        InformGroup();
}

void TvskGroupButton::InformGroup()
{
    if (!Parent())
        return;
    TMessage m{CM_BUTTONPRESSED, WPARAM(groupIndex_), reinterpret_cast<LPARAM>(static_cast<TObject*>(this)), 0};
    Parent()->Broadcast(m);
}

void TvskGroupButton::Press()
{
    // A latched button ignores presses; only a release can raise it.
    if (!Enabled() || latched_)
        return;
    shownDown_ = pressed_ = true;
    Invalidate();
}

void TvskGroupButton::Release()
{
    // Read before the Enabled check, so the repaint decision below compares against the state
    // shown before this release cleared it.
    const bool wasShown = shownDown_;
    if (!Enabled())
        return;
    // With the mouse outside the button, hover_ is false, so the release drops the press without
    // latching.
    if (groupIndex_ != 0 && hover_) {
        if (!latched_) {
            latched_ = shownDown_ = pressed_ = true;
            InformGroup();
            Invalidate();
            return;
        }
        if (!allowAllUp_)
            return;
    }
    latched_ = shownDown_ = pressed_ = false;
    if (wasShown || RepaintUnchangedRelease())
        Invalidate();
}

void TvskGroupButton::ApplyRegion(std::unique_ptr<TRegion> Region)
{
    region_ = std::move(Region);
    // The window gets its own copy; region_ stays here for CreateWnd to use when the window is
    // made again.
    if (HandleAllocated())
        SetWindowRgn(Handle(), region_ ? new TRegion(*region_) : nullptr, true);
}

void TvskGroupButton::CreateWnd()
{
    TCustomControl::CreateWnd();
    if (region_)
        SetWindowRgn(WindowHandle(), new TRegion(*region_), false);
}

void TvskGroupButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A double click is another press.
        TCustomControl::Dispatch(Message);
        Press();
        return;
    case WM_LBUTTONUP:
        TCustomControl::Dispatch(Message);
        Release();
        return;
    case CM_MOUSEENTER:
        TCustomControl::Dispatch(Message);
        hover_ = true;
        // A press that left and came back shows down again.
        shownDown_ = latched_ || pressed_;
        Invalidate();
        return;
    case CM_MOUSELEAVE:
        TCustomControl::Dispatch(Message);
        hover_ = false;
        shownDown_ = latched_ && groupIndex_ != 0;
        Invalidate();
        return;
    case CM_BUTTONPRESSED: {
        auto* sender = reinterpret_cast<TObject*>(Message.LParam);
        // The sender skips its own broadcast, and only members of the same group that are down
        // react.
        if (sender != this && int(Message.WParam) == groupIndex_ && (latched_ || shownDown_)) {
            latched_ = shownDown_ = pressed_ = false;
            Invalidate();
        }
        return;
    }
    case CM_ENABLEDCHANGED: Invalidate(); return;
    default: TCustomControl::Dispatch(Message);
    }
}

} // namespace widgets
