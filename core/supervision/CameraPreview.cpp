#include "core/supervision/CameraPreview.h"

#include "core/install/NetworkSettings.h"

#include <utility>

namespace core {

CameraPreview::CameraPreview(CameraHttp& http, PreviewScreen& screen, const std::uint8_t* image,
                             const LinkRecordType& link, std::array<std::int32_t, 7>& httpOk)
    : http_(http), screen_(screen), image_(image), link_(link), httpOk_(httpOk), alive_(std::make_shared<bool>(true))
{
}

CameraPreview::~CameraPreview()
{
    *alive_ = false;
}

bool CameraPreview::MayPreview() const
{
    return link_.ExploitationChosen == 1 && link_.LinkKind == LinkTcp && camera_ >= 0 &&
           CameraConfigured(image_, camera_);
}

std::optional<CameraAddress> CameraPreview::Address() const
{
    return ResolveCameraAddress(image_, link_.PeerAddress, camera_);
}

void CameraPreview::ChooseCamera(int index)
{
    camera_ = index >= 0 && index < kCameras ? index : -1;
    ++generation_;
    if (MayPreview())
        screen_.ShowButton(true, running_);
    else
        Stop(false);
}

void CameraPreview::CameraDeleted()
{
    Stop(false);
}

void CameraPreview::Stop(bool buttonEnabled)
{
    ++generation_;
    running_ = false;
    screen_.EnableTimer(false);
    screen_.ClearPicture();
    screen_.ShowButton(buttonEnabled, false);
    screen_.EnableLogin(true);
}

void CameraPreview::ButtonClick()
{
    if (running_) {
        Stop(true);
        return;
    }
    if (!MayPreview())
        return;
    ++generation_;
    httpOk_[kZoomChannel] = 1;
    running_ = true;
    screen_.EnableTimer(true);
    screen_.ShowButton(true, true);
    screen_.EnableLogin(false);
}

// The connection's end stops the preview at the next tick; the picture
// stays as last seen.
void CameraPreview::Tick()
{
    if (link_.ExploitationChosen == 0) {
        ++generation_;
        running_ = false;
        screen_.EnableTimer(false);
        screen_.ShowButton(false, false);
        screen_.EnableLogin(true);
        return;
    }
    if (running_)
        Refresh();
}

void CameraPreview::Refresh()
{
    // A tick during a request's wait starts no second request.
    if (http_.Busy(kZoomChannel) || httpOk_[kZoomChannel] == 0)
        return;
    const std::optional<CameraAddress> address = Address();
    if (!address)
        return;
    const unsigned generation = generation_;
    const std::shared_ptr<bool> alive = alive_;
    std::vector<std::uint8_t> body;
    const bool ok =
        http_.Get(kZoomChannel, CameraUrl(*address, "/jpg/image.jpg"), ReadCameraLogin(image_, camera_), body);
    // The page went away, or the preview was stopped or moved to another
    // camera, during the wait: the answer is no longer wanted.
    if (!*alive || generation != generation_)
        return;
    if (!ok) {
        httpOk_[kZoomChannel] = 0;
        Stop(true);
        screen_.Message(platform::Utf8ToAnsi(kCameraAuthenticationMessage));
        return;
    }
    httpOk_[kZoomChannel] = 1;
    // The picture comes from this request's own bytes, whether or not its
    // file could be written: the file is for whoever looks at it, never read back.
    if (!screen_.ShowPicture(body))
        screen_.ClearPicture();
    // Said once, not at every tick, until a snapshot can be written again.
    const AnsiString said = WriteSnapshot(*address, body);
    if (said.empty())
        snapshotWarned_ = false;
    else if (!std::exchange(snapshotWarned_, true))
        screen_.Message(said);
}

} // namespace core
