/*
 * Adapts the camera panel's form controls to the core::PreviewScreen interface that the preview
 * logic drives. The constructor looks up each control by name once, and every later call works
 * only on those stored pointers. The picture calls repaint the image, while the button, timer and
 * login calls only switch state. Message puts up a message box.
 */
#include "util/CameraPreviewControls.h"

#include "pages/NamedControl.h"
#include "platform/host/MessageBox.h"
#include "supervision/CameraChannels.h"

namespace util {

using namespace platform;

TCameraPreviewControls::TCameraPreviewControls(TComponent* form)
    : picture_(pages::NamedControl<TImage>(form, "img_camera")),
      button_(pages::NamedControl<TButton>(form, "btn_connexion_camera")),
      timer_(pages::NamedControl<TTimer>(form, "timer_actualisation")),
      user_(pages::NamedControl<TEdit>(form, "txt_cameras_username")),
      password_(pages::NamedControl<TEdit>(form, "txt_cameras_password"))
{
}

bool TCameraPreviewControls::ShowPicture(const std::vector<std::uint8_t>& jpeg)
{
    // When the JPEG cannot be shown, the method returns false at once, leaving the old picture and
    // skipping the repaint.
    if (!supervision::ShowJpeg(*picture_->Picture(), jpeg))
        return false;
    picture_->Invalidate();
    return true;
}

void TCameraPreviewControls::ClearPicture()
{
    // Nothing is repainted when there is no graphic to drop.
    if (!picture_->Picture()->Graphic())
        return;
    picture_->Picture()->SetGraphic(nullptr);
    picture_->Invalidate();
}

void TCameraPreviewControls::Message(const AnsiString& text)
{
    ShowMessage(text);
}

void TCameraPreviewControls::ShowButton(bool enabled, bool running)
{
    button_->SetEnabled(enabled);
    // The captions are written as UTF-8 literals, so they are converted to the controls' ANSI text
    // first.
    button_->SetCaption(Utf8ToAnsi(running ? "Stopper" : "Démarrer"));
    button_->Font()->SetColor(running ? clRed : clTeal);
    // The Tag repeats the running state as 1 or 0, so other code can read it back from the button.
    button_->SetTag(running ? 1 : 0);
}

void TCameraPreviewControls::EnableTimer(bool on)
{
    timer_->SetEnabled(on);
}

void TCameraPreviewControls::EnableLogin(bool on)
{
    user_->SetEnabled(on);
    password_->SetEnabled(on);
}

} // namespace util
