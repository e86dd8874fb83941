#pragma once
// The cameras tab's controls on the supervision form, as the camera logic
// sees them: the six thumbnails img_Camera1-img_Camera6 (channels 1-6), the
// zoom picture img_zoom (channel 0) with its close button and pan-tilt-zoom
// group, the two refresh timers, the message box and the main window's
// information line.
#include "core/supervision/Cameras.h"
#include "platform/controls/Image.h"
#include "platform/forms/Timer.h"

#include <array>

namespace supervision {

class TCameraTabControls : public core::CameraScreen {
public:
    // Finds the controls on Form by name; zoomClick is attached to the zoom
    // picture's mouse-up while a pan-tilt-zoom camera is zoomed.
    TCameraTabControls(platform::TComponent* Form, platform::TMouseEvent zoomClick);

    bool ShowPicture(int channel, const std::vector<std::uint8_t>& jpeg) override;
    void ClearPicture(int channel) override;
    bool HasPicture(int channel) const override;
    void Message(const platform::AnsiString& text) override;
    void InfoLine(const platform::AnsiString& text) override;
    void ShowZoomView(bool ptz) override;
    void HideZoomView() override;
    void EnableThumbnailTimer(bool on) override;
    void EnableZoomTimer(bool on) override;

private:
    platform::TImage* picture(int channel) const;

    std::array<platform::TImage*, core::kCameras + 1> pictures_{}; // 0 the zoom picture
    platform::TControl* close_ = nullptr;
    platform::TControl* ptzGroup_ = nullptr;
    platform::TTimer* thumbnailTimer_ = nullptr;
    platform::TTimer* zoomTimer_ = nullptr;
    platform::TMouseEvent zoomClick_;
};

} // namespace supervision
