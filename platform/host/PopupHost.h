#pragma once
// The Qt window of a control that floats over the program without taking
// the focus: the hint window, the lists of a menu and a combo box's dropped
// list. The Qt window is made on first show and kept until the control goes.

#include "platform/controls/PopupWindow.h"

#include <QPointer>
#include <QRegion>

namespace platform {

class THostWindow;
class TWinControl;

class TPopupHost : public IPopupWindow {
public:
    explicit TPopupHost(TWinControl* Root) : root_(Root) {}
    ~TPopupHost() override;
    TPopupHost(const TPopupHost&) = delete;
    TPopupHost& operator=(const TPopupHost&) = delete;

    void Show() override;
    void Hide() override;
    bool Showing() const override;
    QImage Render() override;
    THostWindow* Host() const;
    // The shape of the window, in its own coordinates: outside it the
    // desktop shows and the mouse reaches what lies below. Empty: the whole
    // rectangle.
    void SetMask(const QRegion& Mask);
    const QRegion& Mask() const { return mask_; }

private:
    void ApplyMask();

    TWinControl* root_;
    QPointer<THostWindow> host_;
    QRegion mask_;
};

} // namespace platform
