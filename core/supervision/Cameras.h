#pragma once
// The network cameras of the "Caméras" tab: six thumbnails refreshed by a
// timer, one camera at a time in a zoom view, the pan-tilt-zoom commands,
// and the zoom view opened by itself when a chosen universal output turns
// on. Addresses and credentials come from the image; the requests go through
// CameraHttp, the pictures to CameraScreen, so that the logic runs without a
// window and against any HTTP peer. Credentials travel only in the request
// to their own camera: never in a URL, a file name or a message.

#include "core/supervision/SupervisionRecord.h"
#include "core/user/CameraRecord.h"
#include "platform/sys/Cp1252.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace core {

using platform::AnsiString;

// Request channels: the zoom view, the thumbnails of cameras 1-6, and the
// pan-tilt-zoom commands (a client of their own each time).
inline constexpr int kZoomChannel = 0;
inline constexpr int kPtzChannel = 7;

struct CameraAddress {
    AnsiString host; // dotted decimal
    int port = 0;
    friend bool operator==(const CameraAddress&, const CameraAddress&) = default;
};

// Camera index 0-5 of an image, read through its CameraRecord.
bool CameraConfigured(const std::uint8_t* image, int index);
bool CameraIsPtz(const std::uint8_t* image, int index);
// Reached at its LAN address and port when the link goes to the
// controller's own address, else at the link's peer and the camera's remote
// port; nothing for a camera that is not configured.
std::optional<CameraAddress> ResolveCameraAddress(const std::uint8_t* image, const std::uint8_t* peer, int index);

// The message of a camera request that failed; the thumbnails add their number.
extern const char* const kCameraAuthenticationMessage;

AnsiString CameraUrl(const CameraAddress& address, std::string_view pathAndQuery);
// host "-" port ".jpg", in the current folder.
AnsiString SnapshotFileName(const CameraAddress& address);
// Said once when the snapshot file cannot be written; the picture is still shown.
extern const char* const kSnapshotNotWrittenMessage;
// Writes a picture's snapshot file whole; empty when written, else the
// message that says it could not be.
AnsiString WriteSnapshot(const CameraAddress& address, const std::vector<std::uint8_t>& jpeg);

enum class PtzCommand { Up, Down, Right, Left, Home, ZoomIn, ZoomOut };
const char* PtzPath(PtzCommand command);
// Click-to-centre at (x, y) of a zoom picture of width × height: pan and tilt
// in tenths of the pixel offsets from the centre, written shortest with a
// point whatever the locale ("rpan=4.5&rtilt=-2").
AnsiString ClickToCentrePath(int x, int y, int width, int height);

// The requests, each waiting for its answer while the program's loop runs.
class CameraHttp {
public:
    virtual ~CameraHttp() = default;
    // A request of that channel is under way.
    virtual bool Busy(int channel) const = 0;
    // True with the answer's body on success; false for any failure.
    virtual bool Get(int channel, const AnsiString& url, const CameraLogin& login, std::vector<std::uint8_t>& body) = 0;
};

// The tab's controls: channel 0 the zoom picture, 1-6 the thumbnails.
class CameraScreen {
public:
    virtual ~CameraScreen() = default;
    // Shows the JPEG picture; false when the bytes are no picture.
    virtual bool ShowPicture(int channel, const std::vector<std::uint8_t>& jpeg) = 0;
    virtual void ClearPicture(int channel) = 0;
    virtual bool HasPicture(int channel) const = 0;
    // A modal message with an OK button.
    virtual void Message(const AnsiString& text) = 0;
    // The main window's information line.
    virtual void InfoLine(const AnsiString& text) = 0;
    // The zoom picture and its close button shown, the thumbnails cleared
    // and hidden; ptz: the pan-tilt-zoom group shown and clicks on the
    // picture centre the camera, else both off.
    virtual void ShowZoomView(bool ptz) = 0;
    // The zoom view hidden with its group, the thumbnails shown.
    virtual void HideZoomView() = 0;
    virtual void EnableThumbnailTimer(bool on) = 0;
    virtual void EnableZoomTimer(bool on) = 0;
};

class CameraTab {
public:
    // image, peer and httpOk are the program's (or a test's) and outlive
    // the tab; peer is the link's IPv4 address, first octet first.
    CameraTab(CameraHttp& http, CameraScreen& screen, const std::uint8_t* image, const std::uint8_t* peer,
              std::array<std::int32_t, 7>& httpOk);
    ~CameraTab();
    CameraTab(const CameraTab&) = delete;
    CameraTab& operator=(const CameraTab&) = delete;

    // The tab came on view: the auto-zoom latches start afresh.
    void TabShown();
    void ThumbnailTick(bool exploitationChosen);
    void ZoomTick(bool exploitationChosen);
    void RefreshCameraImages();
    void RefreshZoomImage();
    // A click on thumbnail k (0-5).
    void ThumbnailClick(int k);
    void CloseZoom();
    void Ptz(PtzCommand command);
    // A click released at (x, y) on the zoom picture of width × height.
    void ZoomPictureClick(int x, int y, int width, int height);
    // After each status page 5.
    void AutoZoomOnTrigger(const StatusPagesType& pages);

    bool ZoomOpen() const { return zoomOpen_; }
    int ZoomedCamera() const { return zoomed_; }
    // Where the zoomed camera was reached when its view opened.
    const CameraAddress& ZoomAddress() const { return zoomAddress_; }

private:
    // One request and its picture; false when the tab went away meanwhile.
    bool fetchPicture(int channel, int camera, const CameraAddress& address);
    bool sendPtz(const AnsiString& pathAndQuery);

    CameraHttp& http_;
    CameraScreen& screen_;
    const std::uint8_t* image_;
    const std::uint8_t* peer_;
    std::array<std::int32_t, 7>& httpOk_;
    std::shared_ptr<bool> alive_;
    bool zoomOpen_ = false;
    int zoomed_ = 0;
    // Counts the zoom view's openings and closings: an answer that arrives
    // after one of them belongs to a view no longer on screen.
    unsigned zoomViews_ = 0;
    CameraAddress zoomAddress_;
    std::array<bool, kCameras> latches_{};
    int refreshing_ = 0; // a refresh waiting: ticks meanwhile start none
    bool ptzUnderWay_ = false;
    bool snapshotTold_ = false; // the user knows a snapshot file cannot be written
};

} // namespace core
