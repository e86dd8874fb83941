/*
 * Binds a camera viewer's form controls by name and switches them between the zoom view and the
 * drawing area. Only core::kZoomChannel is shown: pictures for other channels are refused or
 * ignored.
 */
#include "screens/CameraViewerControls.h"

#include "pages/NamedControl.h"
#include "platform/host/MessageBox.h"
#include "shell/Main.h"
#include "supervision/CameraChannels.h"

namespace screens {

using namespace platform;
using pages::NamedControl;

// Each control is looked up once here by its form name; pictureClick is kept for PTZ views.
TCameraViewerControls::TCameraViewerControls(TComponent* form, TMouseEvent pictureClick)
    : picture_(NamedControl<TImage>(form, "img_camera")), close_(NamedControl<TControl>(form, "btn_FermerCamera")),
      ptzGroup_(NamedControl<TControl>(form, "group_control_ptz")),
      drawingArea_(NamedControl<TControl>(form, "pnl_UtilDessins_ZoneDessin")),
      timer_(NamedControl<TTimer>(form, "timer_actualisationCamera")), pictureClick_(std::move(pictureClick))
{
}

bool TCameraViewerControls::ShowPicture(int channel, const std::vector<std::uint8_t>& jpeg)
{
    // Returns false for any other channel, or when the JPEG could not be shown, and then skips the
    // repaint.
    if (channel != core::kZoomChannel || !supervision::ShowJpeg(*picture_->Picture(), jpeg))
        return false;
    picture_->Invalidate();
    return true;
}

void TCameraViewerControls::ClearPicture(int channel)
{
    if (channel != core::kZoomChannel)
        return;
    picture_->Picture()->SetGraphic(nullptr);
    picture_->Invalidate();
}

bool TCameraViewerControls::HasPicture(int channel) const
{
    return channel == core::kZoomChannel && picture_->Picture()->Graphic();
}

void TCameraViewerControls::Message(const AnsiString& text)
{
    ShowMessage(text);
}

void TCameraViewerControls::InfoLine(const AnsiString& text)
{
    // Without a main form, the text is dropped.
    if (shell::MainForm)
        shell::MainForm->SetInfoText(text);
}

void TCameraViewerControls::ShowZoomView(bool ptz)
{
    drawingArea_->SetVisible(false);
    picture_->SetVisible(true);
    close_->SetVisible(true);
    // Clicks on the picture control the camera only in a PTZ view; otherwise the handler is
    // cleared, so a handler from an earlier PTZ view does not stay attached.
    picture_->OnMouseUp = ptz ? pictureClick_ : TMouseEvent();
    ptzGroup_->SetVisible(ptz);
}

void TCameraViewerControls::HideZoomView()
{
    // This reverses ShowZoomView: the zoom controls are hidden and the drawing area comes back.
    picture_->SetVisible(false);
    close_->SetVisible(false);
    ptzGroup_->SetVisible(false);
    drawingArea_->SetVisible(true);
}

void TCameraViewerControls::EnableZoomTimer(bool on)
{
    timer_->SetEnabled(on);
}

} // namespace screens
