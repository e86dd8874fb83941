#pragma once
// The camera panel's preview as the preview logic sees it: the picture
// img_camera, the button btn_connexion_camera ("Démarrer" in teal with Tag
// 0, "Stopper" in red with Tag 1), the 500 ms timer, the camera's user and
// password edits and the message box.
#include "core/supervision/CameraPreview.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/forms/Timer.h"

namespace util {

class TCameraPreviewControls : public core::PreviewScreen {
public:
    explicit TCameraPreviewControls(platform::TComponent* form);

    bool ShowPicture(const std::vector<std::uint8_t>& jpeg) override;
    void ClearPicture() override;
    void Message(const platform::AnsiString& text) override;
    void ShowButton(bool enabled, bool running) override;
    void EnableTimer(bool on) override;
    void EnableLogin(bool on) override;

private:
    platform::TImage* picture_;
    platform::TButton* button_;
    platform::TTimer* timer_;
    platform::TEdit* user_;
    platform::TEdit* password_;
};

} // namespace util
