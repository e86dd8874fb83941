#pragma once
// The camera viewer's controls on the architecture screens page, as the
// camera logic sees them: the picture img_camera (the zoom channel, the only
// one), "Fermer", the pan-tilt-zoom group, the drawing area they replace,
// the 250 ms timer, the message box and the main window's information line.
#include "core/supervision/Cameras.h"
#include "platform/controls/Image.h"
#include "platform/forms/Timer.h"

namespace screens {

class TCameraViewerControls : public core::CameraScreen {
public:
    // Finds the controls on form by name; pictureClick is attached to the
    // picture's mouse-up while a pan-tilt-zoom camera is on view.
    TCameraViewerControls(platform::TComponent* form, platform::TMouseEvent pictureClick);

    bool ShowPicture(int channel, const std::vector<std::uint8_t>& jpeg) override;
    void ClearPicture(int channel) override;
    bool HasPicture(int channel) const override;
    void Message(const platform::AnsiString& text) override;
    void InfoLine(const platform::AnsiString& text) override;
    void ShowZoomView(bool ptz) override;
    void HideZoomView() override;
    void EnableThumbnailTimer(bool) override {}
    void EnableZoomTimer(bool on) override;

private:
    platform::TImage* picture_;
    platform::TControl* close_;
    platform::TControl* ptzGroup_;
    platform::TControl* drawingArea_;
    platform::TTimer* timer_;
    platform::TMouseEvent pictureClick_;
};

} // namespace screens
