#pragma once
// The window of a control that floats over the program without taking the
// focus: the hint window, the lists of a menu and a combo box's dropped
// list. The Qt window is made on first show and kept until the control goes.

#include <QPointer>

namespace platform {

class THostWindow;
class TWinControl;

class TPopupHost {
public:
    explicit TPopupHost(TWinControl* Root) : root_(Root) {}
    ~TPopupHost();
    TPopupHost(const TPopupHost&) = delete;
    TPopupHost& operator=(const TPopupHost&) = delete;

    // Shows the control at its bounds (screen coordinates) and paints it.
    void Show();
    void Hide();
    bool Showing() const;
    THostWindow* Host() const;

private:
    TWinControl* root_;
    QPointer<THostWindow> host_;
};

} // namespace platform
