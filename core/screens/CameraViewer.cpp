/*
 * Wraps a CameraTab on the zoom channel and forwards each action to it. Open checks the camera
 * number and address first. Tick passes whether operation was chosen on the link. Close sets the
 * zoom channel's request flag before closing. Ptz and PictureClick are dropped while that flag is
 * 0.
 */
#include "core/screens/CameraViewer.h"

namespace core {

CameraViewer::CameraViewer(CameraHttp& http, CameraScreen& screen, const std::uint8_t* image,
                           const LinkRecordType& link, std::array<std::int32_t, 7>& httpOk)
    : image_(image), link_(link), httpOk_(httpOk), tab_(http, screen, image, link.PeerAddress, httpOk)
{
}

bool CameraViewer::Open(int camera)
{
    if (camera < 1 || camera > kCameras || !CameraConfigured(image_, camera - 1))
        return false;
    // CameraTab counts cameras from 0.
    tab_.ThumbnailClick(camera - 1);
    return true;
}

void CameraViewer::Tick()
{
    tab_.ZoomTick(link_.ExploitationChosen != 0);
}

void CameraViewer::PollCameraImage()
{
    tab_.RefreshZoomImage();
}

void CameraViewer::Close()
{
    httpOk_[kZoomChannel] = 1;
    tab_.CloseZoom();
}

void CameraViewer::Ptz(PtzCommand command)
{
    if (MaySend())
        tab_.Ptz(command);
}

void CameraViewer::PictureClick(int x, int y, int width, int height)
{
    if (MaySend())
        tab_.ZoomPictureClick(x, y, width, height);
}

} // namespace core
