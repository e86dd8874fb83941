/*
 * Looks up a camera view's controls by name once, at construction, then drives them for the camera
 * logic. It shows pictures by channel, swaps the visibility of the zoom controls and the
 * thumbnails, and enables the timers. Channel 0 is the zoom picture and channels 1 to kCameras are
 * the thumbnails. The thumbnails stay null when the names give no thumbnail prefix. Optional
 * controls are null-checked before use; the zoom controls are required and used directly.
 */
#include "supervision/CameraTabControls.h"

#include "platform/host/MessageBox.h"
#include "shell/Main.h"
#include "supervision/CameraChannels.h"

#include <stdexcept>
#include <string>

namespace supervision {

using namespace platform;
using shell::MainForm;

namespace {

// A missing control, or one of another type, throws logic_error with its name, so a form lacking a
// required control fails at construction.
template <class T>
T* Named(TComponent* form, const std::string& name)
{
    auto* c = dynamic_cast<T*>(form->FindComponent(name));
    if (!c)
        throw std::logic_error("camera view: no " + name);
    return c;
}

} // namespace

TCameraTabControls::TCameraTabControls(TComponent* form, TMouseEvent zoomClick, const TCameraControlNames& names)
    : zoomClick_(std::move(zoomClick))
{
    pictures_[0] = Named<TImage>(form, names.zoomPicture);
    close_ = Named<TControl>(form, names.close);
    ptzGroup_ = Named<TControl>(form, names.ptzGroup);
    zoomTimer_ = Named<TTimer>(form, names.zoomTimer);
    // Each thumbnail is the prefix followed by its channel number; for example, "img_Camera" gives
    // img_Camera1 up to img_Camera plus kCameras.
    if (names.thumbnails) {
        for (int c = 1; c <= core::kCameras; ++c)
            pictures_[std::size_t(c)] = Named<TImage>(form, names.thumbnails + std::to_string(c));
        thumbnailTimer_ = Named<TTimer>(form, names.thumbnailTimer);
    }
    if (names.replaced)
        replaced_ = Named<TControl>(form, names.replaced);
}

TImage* TCameraTabControls::picture(int channel) const
{
    // Valid channels run from 0 to kCameras inclusive. Any other channel gives null, which callers
    // treat as failure or as nothing to do.
    return channel >= 0 && channel <= core::kCameras ? pictures_[std::size_t(channel)] : nullptr;
}

bool TCameraTabControls::ShowPicture(int channel, const std::vector<std::uint8_t>& jpeg)
{
    TImage* image = picture(channel);
    // False when the channel has no picture or the bytes do not decode; in both cases the picture
    // stays unchanged.
    if (!image || !ShowJpeg(*image->Picture(), jpeg))
        return false;
    image->Invalidate();
    return true;
}

void TCameraTabControls::ClearPicture(int channel)
{
    if (TImage* image = picture(channel)) {
        image->Picture()->SetGraphic(nullptr);
        image->Invalidate();
    }
}

bool TCameraTabControls::HasPicture(int channel) const
{
    const TImage* image = picture(channel);
    // True while the picture holds a graphic; ClearPicture sets the graphic to null.
    return image && image->Picture()->Graphic();
}

void TCameraTabControls::Message(const AnsiString& text)
{
    ShowMessage(text);
}

void TCameraTabControls::InfoLine(const AnsiString& text)
{
    if (MainForm)
        MainForm->SetInfoText(text);
}

void TCameraTabControls::ShowZoomView(bool ptz)
{
    if (replaced_)
        replaced_->SetVisible(false);
    pictures_[0]->SetVisible(true);
    close_->SetVisible(true);
    // The click handler is attached only for pan-tilt-zoom cameras; an empty event detaches any
    // handler attached earlier.
    pictures_[0]->OnMouseUp = ptz ? zoomClick_ : TMouseEvent();
    ptzGroup_->SetVisible(ptz);
    // The thumbnails are emptied as well as hidden, so HideZoomView brings them back blank.
    for (int c = 1; c <= core::kCameras; ++c)
        if (TImage* thumbnail = pictures_[std::size_t(c)]) {
            ClearPicture(c);
            thumbnail->SetVisible(false);
        }
}

void TCameraTabControls::HideZoomView()
{
    pictures_[0]->SetVisible(false);
    close_->SetVisible(false);
    ptzGroup_->SetVisible(false);
    for (int c = 1; c <= core::kCameras; ++c)
        if (TImage* thumbnail = pictures_[std::size_t(c)])
            thumbnail->SetVisible(true);
    if (replaced_)
        replaced_->SetVisible(true);
}

void TCameraTabControls::EnableThumbnailTimer(bool on)
{
    // Null on forms that have no thumbnails.
    if (thumbnailTimer_)
        thumbnailTimer_->SetEnabled(on);
}

void TCameraTabControls::EnableZoomTimer(bool on)
{
    zoomTimer_->SetEnabled(on);
}

} // namespace supervision
