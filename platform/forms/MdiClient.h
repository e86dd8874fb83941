#pragma once
// The client area of an MDI frame: the sunken window, below and between the
// frame's aligned bars, in which the MDI child forms live. It keeps which
// child is active and the rule that at most one child is maximised: the
// active one, on top. Activating another child while the active one is
// maximised maximises the new one and restores the old one, and when the
// maximised child goes, the child that becomes active is maximised.

#include "platform/controls/WinControl.h"

#include <vector>

namespace platform {

class TForm;

class TMDIClient : public TWinControl {
    V_CLASS(TMDIClient, TWinControl)
public:
    explicit TMDIClient(TForm* Frame);
    ~TMDIClient() override;

    TForm* Frame() const { return frame_; }
    // The visible children, the topmost first.
    std::vector<TForm*> Children() const;
    TForm* ActiveChild() const { return active_; }

    // Brings the child to the top and makes it the active one; with
    // MoveFocus the focus goes to its active control (or its first one).
    void ActivateChild(TForm* Child, bool MoveFocus);
    // The active child is leaving the top: activates the next one.
    void ActivateNext(TForm* Leaving);
    // Restores every other maximised child before Child is maximised.
    void OneMaximized(TForm* Child);
    // A child goes away.
    void ChildGone(TForm* Child);
    // The bounds of a child in each window state.
    TRect MaximizedBounds(const TForm* Child) const;
    TRect MinimizedBounds(const TForm* Child) const;

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Resize() override;

private:
    TForm* frame_;
    TForm* active_ = nullptr;
};

// Makes the MDI child that holds the control the active one (a press of
// the mouse in it).
void ActivateMDIChildOf(TControl* Control);

} // namespace platform
