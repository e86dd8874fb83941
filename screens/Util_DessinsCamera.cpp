// The camera viewer of the architecture screens: a Webcam object's camera
// shown in place of the drawing, its timer, its "Fermer" button and, for a
// pan-tilt-zoom camera, the control group and the click on the picture,
// handed to the camera logic (core::CameraViewer).
#include "core/image/ConfigurationImage.h"
#include "core/link/LinkRecord.h"
#include "core/screens/CameraViewer.h"
#include "core/session/ShellState.h"
#include "screens/Util_Dessins.h"
#include "supervision/CameraChannels.h"
#include "supervision/CameraTabControls.h"
#include "supervision/PtzButtons.h"

namespace screens {

using namespace platform;

namespace {

// The zoom view of the supervision's cameras tab, without thumbnails, over the drawing area.
constexpr supervision::TCameraControlNames kViewerControls{
    .zoomPicture = "img_camera",
    .close = "btn_FermerCamera",
    .ptzGroup = "group_control_ptz",
    .zoomTimer = "timer_actualisationCamera",
    .replaced = "pnl_UtilDessins_ZoneDessin",
};

} // namespace

struct TForm_Util_Dessins::CameraViewerParts {
    // One HTTP client: the viewer's snapshots on the zoom channel; each
    // pan-tilt-zoom command gets one of its own.
    supervision::TCameraChannels http{1};
    supervision::TCameraTabControls controls;
    core::CameraViewer viewer;

    explicit CameraViewerParts(TForm_Util_Dessins* form)
        : controls(form, TMouseEvent(form, &TForm_Util_Dessins::img_cameraMouseUp), kViewerControls),
          viewer(http, controls, core::ConfigurationImage, core::LinkRecord, core::CameraHttpOk)
    {
    }
};

void TForm_Util_Dessins::CameraViewerPartsDelete::operator()(CameraViewerParts* parts) const
{
    delete parts;
}

TForm_Util_Dessins::CameraViewerParts& TForm_Util_Dessins::CameraParts()
{
    if (!camera_)
        camera_.reset(new CameraViewerParts(this));
    return *camera_;
}

void TForm_Util_Dessins::DefineCameraViewer(TPublisher<TForm_Util_Dessins>& p)
{
    using F = TForm_Util_Dessins;
    p.Field("img_camera", &F::img_camera)
        .Field("btn_FermerCamera", &F::btn_FermerCamera)
        .Field("group_control_ptz", &F::group_control_ptz)
        .Field("timer_actualisationCamera", &F::timer_actualisationCamera);
    p.Handler("timer_actualisationCameraTimer", &F::timer_actualisationCameraTimer)
        .Handler("btn_FermerCameraClick", &F::btn_FermerCameraClick)
        .Handler("img_cameraMouseUp", &F::img_cameraMouseUp)
        .Handler("VWKSpeedButton2Click", &F::VWKSpeedButton2Click);
}

bool TForm_Util_Dessins::SelectCameraAddress(int k) const
{
    return core::ResolveCameraAddress(core::ConfigurationImage, core::LinkRecord.PeerAddress, k).has_value();
}

// A Logic outside 1-6 (a stream may hold one) or a camera without address
// opens nothing.
void TForm_Util_Dessins::OpenCamera(int camera)
{
    if (camera < 1 || camera > core::kCameras || !SelectCameraAddress(camera - 1))
        return;
    CameraParts().viewer.Open(camera);
}

void TForm_Util_Dessins::timer_actualisationCameraTimer(TObject*)
{
    if (camera_)
        camera_->viewer.Tick();
}

void TForm_Util_Dessins::PollCameraImage()
{
    if (camera_)
        camera_->viewer.PollCameraImage();
}

void TForm_Util_Dessins::btn_FermerCameraClick(TObject*)
{
    if (camera_)
        camera_->viewer.Close();
}

void TForm_Util_Dessins::img_cameraMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    if (camera_)
        camera_->viewer.PictureClick(X, Y, img_camera->Width(), img_camera->Height());
}

void TForm_Util_Dessins::VWKSpeedButton2Click(TObject* Sender)
{
    if (auto* button = dynamic_cast<TComponent*>(Sender); button && camera_)
        if (const auto command = supervision::PtzButtonCommand(button->Name()))
            camera_->viewer.Ptz(*command);
}

bool TForm_Util_Dessins::CameraViewerOpen() const
{
    return camera_ && camera_->viewer.IsOpen();
}

int TForm_Util_Dessins::CurrentCamera() const
{
    return camera_ ? camera_->viewer.Camera() - 1 : 0;
}

AnsiString TForm_Util_Dessins::CameraHost() const
{
    return camera_ ? camera_->viewer.Address().host : AnsiString();
}

int TForm_Util_Dessins::CameraPort() const
{
    return camera_ ? camera_->viewer.Address().port : 0;
}

} // namespace screens
