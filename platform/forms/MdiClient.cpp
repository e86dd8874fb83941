/*
 * Implements the MDI client: a control parented into the frame form, filling its client area, that
 * holds the MDI child forms and tracks which one is active. Children() lists the visible,
 * non-dying TForm children topmost first, and most other methods walk that list. OneMaximized
 * restores the other maximised children, MinimizedBounds counts the minimised ones above a child,
 * and Resize re-places maximised and minimised ones. ActivateChild and ActivateNext keep active_
 * and each child's SetActive flag in step, and tell the frame through MaximizedMDIChildChanged.
 * The TForm methods at the end are the child's side: registering a new child and placing it for
 * its window state.
 */
#include "platform/forms/MdiClient.h"

#include "platform/forms/Form.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/win/Window.h"

#include <algorithm>

namespace platform {

// The frame is kept in frame_ for the notifications and focus moves in ActivateChild; alClient
// makes the client fill what the frame leaves.
TMDIClient::TMDIClient(TForm* Frame) : TWinControl(nullptr), frame_(Frame)
{
    SetColor(clAppWorkSpace);
    SetAlign(alClient);
    SetParent(Frame);
}

TMDIClient::~TMDIClient()
{
    // active_ is only cleared here; ChildGone also just clears it while the client or frame is
    // being destroyed, without activating another child.
    BeforeDestruction();
    active_ = nullptr;
}

void TMDIClient::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    // WS_EX_CLIENTEDGE gives the client its sunken edge.
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

std::vector<TForm*> TMDIClient::Children() const
{
    std::vector<TForm*> out;
    const auto& wins = WinControls();
    // WinControls is walked backwards, so its last entry comes first, which the header calls
    // topmost; hidden forms and forms being destroyed are left out, so a dying child is never
    // picked again by ActivateNext.
    for (auto it = wins.rbegin(); it != wins.rend(); ++it)
        if (auto* f = dynamic_cast<TForm*>(*it); f && f->Visible() && !f->IsDestroying())
            out.push_back(f);
    return out;
}

TRect TMDIClient::MaximizedBounds(const TForm* Child) const
{
    // The child's client area covers ours; its frame lies outside.
    const TRect m = Child->NonClientMargins();
    const TRect r = ClientRect();
    // Example: margins of 4, 30, 4, 4 on an 800x600 client give Rect(-4, -30, 804, 604), a 808x634
    // window whose inner area matches the client exactly.
    return Rect(-m.Left, -m.Top, r.Width() + m.Right, r.Height() + m.Bottom);
}

TRect TMDIClient::MinimizedBounds(const TForm* Child) const
{
    // Minimised children sit in a row along the bottom, each SM_CXMINIMIZED wide and as tall as
    // the child's top plus bottom margins.
    const TRect m = Child->NonClientMargins();
    const int h = m.Top + m.Bottom;
    int index = 0;
    // The slot is the number of minimised children above Child; example: two of them and a width
    // of 160 put Child at x = 320. A Child missing from Children() counts every minimised one.
    for (TForm* f : Children()) {
        if (f == Child)
            break;
        if (f->WindowState() == wsMinimized)
            ++index;
    }
    const int w = GetSystemMetrics(SM_CXMINIMIZED);
    return Bounds(index * w, ClientHeight() - h, w, h);
}

void TMDIClient::OneMaximized(TForm* Child)
{
    // Child itself is left as it is; called before Child becomes maximised, so at most one stays
    // maximised.
    for (TForm* f : Children())
        if (f != Child && f->WindowState() == wsMaximized)
            f->SetWindowState(wsNormal);
}

void TMDIClient::ActivateChild(TForm* Child, bool MoveFocus)
{
    // Null children, hidden ones and forms not parented to this client are ignored.
    if (!Child || Child->Parent() != this || !Child->Visible())
        return;
    TForm* old = active_;
    // The maximised state goes with the activation.
    if (old && old != Child && old->WindowState() == wsMaximized && Child->WindowState() != wsMaximized) {
        active_ = Child;
        Child->SetWindowState(wsMaximized);
    }
    active_ = Child;
    Child->BringToFront();
    // SetActive runs only when the active child really changes; activating the same child again
    // still brings it to the front and notifies the frame.
    if (old != Child) {
        if (old)
            old->SetActive(false);
        Child->SetActive(true);
    }
    if (frame_)
        frame_->MaximizedMDIChildChanged();
    // Focus moves only when asked and once the frame has a window handle.
    if (!MoveFocus || !frame_ || !frame_->HandleAllocated())
        return;
    // Target is the child's own active control if it can take focus, otherwise the control
    // FindNextControl finds starting from none.
    TWinControl* target = Child->ActiveControl();
    if (!target || !target->CanFocus())
        target = Child->FindNextControl(nullptr, true, true, false);
    // When no target can take focus and the frame's focused control lies outside Child, the
    // frame's active control is cleared rather than left in another child.
    Guarded([&] {
        if (target && target->CanFocus())
            frame_->SetActiveControl(target);
        else if (frame_->ActiveControl() && Child != frame_->ActiveControl() &&
                 !Child->ContainsControl(frame_->ActiveControl()))
            frame_->SetActiveControl(nullptr);
    });
}

void TMDIClient::ActivateNext(TForm* Leaving)
{
    // Read before anything below changes Leaving's state.
    const bool wasMaximized = Leaving && Leaving->WindowState() == wsMaximized;
    TForm* next = nullptr;
    // The next child is the topmost visible one other than Leaving that is not minimised.
    for (TForm* f : Children())
        if (f != Leaving && f->WindowState() != wsMinimized) {
            next = f;
            break;
        }
    // Only an active Leaving is deactivated and the frame told that nothing is active; a
    // non-active Leaving still hands activation to the next child.
    if (active_ == Leaving) {
        if (Leaving)
            Leaving->SetActive(false);
        active_ = nullptr;
        if (frame_)
            frame_->MaximizedMDIChildChanged();
    }
    if (!next)
        return;
    // The maximised state passes on only when Leaving is being destroyed.
    if (wasMaximized && Leaving->IsDestroying())
        next->SetWindowState(wsMaximized);
    ActivateChild(next, true);
}

void TMDIClient::ChildGone(TForm* Child)
{
    // While the client or the frame is being torn down, no other child is activated.
    if (IsDestroying() || (frame_ && frame_->IsDestroying())) {
        active_ = nullptr;
        return;
    }
    if (active_ == Child)
        ActivateNext(Child);
    if (active_ == Child)
        active_ = nullptr;
}

void TMDIClient::Resize()
{
    // After the base resize, maximised and minimised children are re-placed for the new client
    // size; normal ones keep their bounds.
    TWinControl::Resize();
    for (TForm* f : Children()) {
        if (f->WindowState() == wsMaximized)
            f->SetBoundsRect(MaximizedBounds(f));
        else if (f->WindowState() == wsMinimized)
            f->SetBoundsRect(MinimizedBounds(f));
    }
}

void TMDIClient::Dispatch(TMessage& Message)
{
    TWinControl::Dispatch(Message);
}

void ActivateMDIChildOf(TControl* Control)
{
    // Climbs from Control; the first ancestor whose parent is an MDI client decides and ends the
    // search. If that ancestor is a form other than the active child it is activated with focus;
    // controls outside any MDI client change nothing.
    for (TControl* c = Control; c && c->Parent(); c = c->Parent()) {
        if (auto* client = dynamic_cast<TMDIClient*>(c->Parent())) {
            auto* child = dynamic_cast<TForm*>(c);
            if (child && client->ActiveChild() != child)
                client->ActivateChild(child, true);
            return;
        }
    }
}

// ---------------------------------------------------------------- the child's side

void TForm::MDIChildCreated()
{
    // Only a form parented to a TMDIClient is handled as an MDI child.
    auto* client = dynamic_cast<TMDIClient*>(Parent());
    if (!client)
        return;
    formState_ << fsCreatedMDIChild;
    // An MDI child shows when it is made.
    if (!haveNormalBounds_) {
        // The first bounds are saved as the normal ones, which ApplyMDIChildState restores in
        // wsNormal.
        normalBounds_ = BoundsRect();
        haveNormalBounds_ = true;
    }
    // A child made while the active one is maximised is maximised too.
    if (TForm* a = client->ActiveChild(); a && a->WindowState() == wsMaximized && windowState_ != wsMinimized)
        windowState_ = wsMaximized;
    // Other maximised children are restored before this one shows maximised.
    if (windowState_ == wsMaximized)
        client->OneMaximized(this);
    SetVisible(true);
    client->ActivateChild(this, true);
}

void TForm::ApplyMDIChildState()
{
    auto* client = dynamic_cast<TMDIClient*>(Parent());
    if (!client)
        return;
    // With no saved normal bounds, a normal child stays where it is.
    switch (windowState_) {
    case wsMaximized: SetBoundsRect(client->MaximizedBounds(this)); break;
    case wsMinimized: SetBoundsRect(client->MinimizedBounds(this)); break;
    case wsNormal:
        if (haveNormalBounds_)
            SetBoundsRect(normalBounds_);
        break;
    }
}

} // namespace platform
