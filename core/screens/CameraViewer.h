#pragma once
// The camera viewer of the architecture screens: a Webcam object's camera
// shown in place of the plan, a snapshot at every tick of its timer while a
// real-time connection chosen for operation lasts, and the pan-tilt-zoom
// commands of a pan-tilt-zoom camera. It is the supervision's zoom view
// without the thumbnails, so it runs on the same logic (core::CameraTab on
// the zoom channel): the same addresses, requests, snapshot files and
// failure handling, and the request-allowed flag 0 that the zoom view and
// the user's camera preview also use. "Fermer" allows requests again.

#include "core/link/LinkRecord.h"
#include "core/supervision/Cameras.h"

#include <array>
#include <cstdint>

namespace core {

class CameraViewer {
public:
    // image, link and httpOk are the program's (or a test's) and outlive the
    // viewer; screen's channel 0 is the viewer's picture, it has no others.
    CameraViewer(CameraHttp& http, CameraScreen& screen, const std::uint8_t* image, const LinkRecordType& link,
                 std::array<std::int32_t, 7>& httpOk);

    // Camera 1-6 in place of the plan, its timer started; false, and nothing
    // changed, for another number or a camera without address.
    bool Open(int camera);
    // The timer's tick: a snapshot, or the timer stopped once the connection
    // is no longer for real-time operation (the picture stays).
    void Tick();
    void PollCameraImage();
    void Close();
    void Ptz(PtzCommand command);
    // A click released at (x, y) on the picture of width × height.
    void PictureClick(int x, int y, int width, int height);

    bool IsOpen() const { return tab_.ZoomOpen(); }
    // The camera on view (1-6) and where it is asked.
    int Camera() const { return tab_.ZoomedCamera() + 1; }
    const CameraAddress& Address() const { return tab_.ZoomAddress(); }

private:
    // A failed snapshot silences the commands too, until the flag is set again.
    bool MaySend() const { return httpOk_[kZoomChannel] != 0; }

    const std::uint8_t* image_;
    const LinkRecordType& link_;
    std::array<std::int32_t, 7>& httpOk_;
    CameraTab tab_;
};

} // namespace core
