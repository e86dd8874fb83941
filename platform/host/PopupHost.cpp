/*
 * Owns the Qt window that shows a floating control, made on the first Show with tool-tip flags so
 * that it neither takes the focus nor activates, and given the stored mask.
 */
#include "platform/host/PopupHost.h"

#include "platform/host/HostWindow.h"

#include <QCoreApplication>

namespace platform {

TPopupHost::~TPopupHost()
{
    // After the Qt application has gone its windows cannot be touched.
    if (host_ && QCoreApplication::instance()) {
        host_->DetachRoot();
        delete host_.data();
    }
}

void TPopupHost::Show()
{
    if (!host_) {
        host_ = new THostWindow(root_);
        host_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        host_->setAttribute(Qt::WA_ShowWithoutActivating);
        // A mask set before the first Show was only stored; it is applied now.
        ApplyMask();
    }
    root_->SetVisible(true);
    // Follows the control's position and size on every Show, so a control moved between shows
    // reappears where it now is.
    host_->setGeometry(root_->Left(), root_->Top(), root_->Width(), root_->Height());
    root_->Invalidate();
    host_->show();
}

void TPopupHost::Hide()
{
    if (host_)
        host_->hide();
}

bool TPopupHost::Showing() const
{
    return host_ && host_->isVisible();
}

QImage TPopupHost::Render()
{
    // A null image before the first Show.
    return host_ ? host_->Render() : QImage();
}

void TPopupHost::SetMask(const QRegion& Mask)
{
    mask_ = Mask;
    ApplyMask();
}

void TPopupHost::ApplyMask()
{
    if (!host_)
        return;
    if (mask_.isEmpty())
        host_->clearMask();
    else
        host_->setMask(mask_);
}

THostWindow* TPopupHost::Host() const
{
    return host_.data();
}

} // namespace platform
