#pragma once
// A camera view's controls as the camera logic sees them, found by name on
// their form: the zoom picture (channel 0) with its close button,
// pan-tilt-zoom group and refresh timer; the six thumbnails (channels 1-6)
// with theirs where the form has them; the control the zoom view takes the
// place of, if any; the message box and the main window's information line.
// The supervision's cameras tab has the thumbnails; the architecture
// screens' camera viewer shows its camera over the drawing area instead.
#include "core/supervision/Cameras.h"
#include "platform/controls/Image.h"
#include "platform/forms/Timer.h"

#include <array>

namespace supervision {

struct TCameraControlNames {
    const char* zoomPicture;
    const char* close;
    const char* ptzGroup;
    const char* zoomTimer;
    // The thumbnails prefix + "1" .. prefix + "6"; null: none, nor their timer.
    const char* thumbnails = nullptr;
    const char* thumbnailTimer = nullptr;
    // Hidden while the zoom view is shown; null: none.
    const char* replaced = nullptr;
};

// The supervision form's cameras tab.
inline constexpr TCameraControlNames kCameraTabNames{
    .zoomPicture = "img_zoom",
    .close = "btn_fermerZoom",
    .ptzGroup = "group_control_ptz",
    .zoomTimer = "timer_actualisationZoom",
    .thumbnails = "img_Camera",
    .thumbnailTimer = "timer_actualisationCameras",
};

class TCameraTabControls : public core::CameraScreen {
public:
    // zoomClick is attached to the zoom picture's mouse-up while a
    // pan-tilt-zoom camera is zoomed.
    TCameraTabControls(platform::TComponent* Form, platform::TMouseEvent zoomClick,
                       const TCameraControlNames& names = kCameraTabNames);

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
    platform::TControl* replaced_ = nullptr;
    platform::TTimer* thumbnailTimer_ = nullptr;
    platform::TTimer* zoomTimer_ = nullptr;
    platform::TMouseEvent zoomClick_;
};

} // namespace supervision
