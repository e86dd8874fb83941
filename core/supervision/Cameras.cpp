/*
 * Builds camera URLs, snapshot file names and PTZ request paths from the camera records in the
 * configuration image. CameraTab drives the supervision's six thumbnails (channel c shows camera
 * c-1) and its zoom view through CameraHttp and CameraScreen, and writes the shared httpOk flags.
 * Each Get may wait, so state is re-checked after it returns: the shared alive_ flag tells whether
 * the tab still exists, zoomViews_ whether the zoom view is still the same one, and refreshing_
 * and ptzUnderWay_ keep ticks and clicks from starting a second request.
 */
#include "core/supervision/Cameras.h"

#include "platform/sys/FileWrite.h"

#include <charconv>
#include <cstring>
#include <string>
#include <utility>

namespace core {
namespace {

using platform::Utf8ToAnsi;

const char* const kPtzFailure = "Commande de la caméra impossible : la caméra ne répond pas";

AnsiString Dotted(const Ipv4Octets& a)
{
    return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." + std::to_string(a[3]);
}

AnsiString Shortest(double v)
{
    char buf[32];
    // Uses at most 15 significant digits and no trailing zeros, so 10.0 gives "10" and 3.2 gives
    // "3.2". The buffer is not terminated, so the string is built from the range.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return AnsiString(buf, res.ptr);
}

// The output's on bit in page 5 (outputs 48 down to 1, two bits each).
bool OutputOn(const StatusPagesType& pages, int o)
{
    // (o-1)/4 picks the byte counting back from index 11, and 2*((o-1)%4) picks the bit. Output 1
    // is Page5[11] bit 0, output 6 is Page5[10] bit 2, and output 48 is Page5[0] bit 6.
    return (pages.Page5[11 - (o - 1) / 4] >> (2 * ((o - 1) % 4))) & 1;
}

} // namespace

const char* const kCameraAuthenticationMessage = "Veuillez renseigner les paramètres d'authentification de la caméra";
const char* const kSnapshotNotWrittenMessage = "Impossible d'enregistrer l'image de la caméra dans le fichier ";

AnsiString WriteSnapshot(const CameraAddress& address, const std::vector<std::uint8_t>& jpeg)
{
    const AnsiString file = SnapshotFileName(address);
    if (platform::WriteFileWhole(file, jpeg))
        return {};
    return platform::Utf8ToAnsi(kSnapshotNotWrittenMessage) + file + ".";
}

bool CameraConfigured(const std::uint8_t* image, int index)
{
    return CameraConfigured(CameraRecordIn(image, index));
}

bool CameraIsPtz(const std::uint8_t* image, int index)
{
    return CameraIsPtz(CameraRecordIn(image, index));
}

std::optional<CameraAddress> ResolveCameraAddress(const std::uint8_t* image, const std::uint8_t* peer, int index)
{
    // The index is checked before the record is read.
    if (index < 0 || index >= kCameras || !CameraConfigured(image, index))
        return std::nullopt;
    const std::uint8_t* r = CameraRecordIn(image, index);
    // When the link's peer is the controller address stored in the image, the camera's own LAN
    // address and LAN port are used. Otherwise the peer's address is used with the record's remote
    // port.
    if (std::memcmp(peer, image + kControllerAddress, kAddressSize) == 0)
        return CameraAddress{Dotted(CameraLanAddress(r)), CameraPort(r, camera::kLanPort)};
    return CameraAddress{Dotted({peer[0], peer[1], peer[2], peer[3]}), CameraPort(r, camera::kRemotePort)};
}

AnsiString CameraUrl(const CameraAddress& address, std::string_view pathAndQuery)
{
    return "http://" + address.host + ":" + std::to_string(address.port) + AnsiString(pathAndQuery);
}

AnsiString SnapshotFileName(const CameraAddress& address)
{
    return address.host + "-" + std::to_string(address.port) + ".jpg";
}

const char* PtzPath(PtzCommand command)
{
    switch (command) {
    case PtzCommand::Up: return "/axis-cgi/com/ptz.cgi?move=up";
    case PtzCommand::Down: return "/axis-cgi/com/ptz.cgi?move=down";
    case PtzCommand::Right: return "/axis-cgi/com/ptz.cgi?move=right";
    case PtzCommand::Left: return "/axis-cgi/com/ptz.cgi?move=left";
    case PtzCommand::Home: return "/axis-cgi/com/ptz.cgi?move=home";
    case PtzCommand::ZoomIn: return "/axis-cgi/com/ptz.cgi?rzoom=100";
    case PtzCommand::ZoomOut: return "/axis-cgi/com/ptz.cgi?rzoom=-100";
    }
    // Only reached for a value outside the enumerators.
    return "";
}

AnsiString ClickToCentrePath(int x, int y, int width, int height)
{
    // The offset from the centre is scaled by 0.1, with the halves taken in integer division. On
    // 640x480, a click at (420,140) gives rpan=10 and rtilt=10; a click above the centre tilts up.
    const double pan = (x - width / 2) * 0.1;
    const double tilt = (height / 2 - y) * 0.1;
    return "/axis-cgi/com/ptz.cgi?rpan=" + Shortest(pan) + "&rtilt=" + Shortest(tilt);
}

CameraTab::CameraTab(CameraHttp& http, CameraScreen& screen, const std::uint8_t* image, const std::uint8_t* peer,
                     std::array<std::int32_t, 7>& httpOk)
    : http_(http), screen_(screen), image_(image), peer_(peer), httpOk_(httpOk), alive_(std::make_shared<bool>(true))
{
}

CameraTab::~CameraTab()
{
    *alive_ = false;
}

void CameraTab::TabShown()
{
    // Cleared latches let an output that is already on open the zoom view again. The snapshot
    // warning may also be shown again.
    latches_.fill(false);
    snapshotTold_ = false;
}

void CameraTab::ThumbnailTick(bool exploitationChosen)
{
    // With no exploitation chosen, the timer stops and no request is sent.
    if (!exploitationChosen) {
        screen_.EnableThumbnailTimer(false);
        return;
    }
    RefreshCameraImages();
}

void CameraTab::ZoomTick(bool exploitationChosen)
{
    if (!exploitationChosen) {
        screen_.EnableZoomTimer(false);
        return;
    }
    // Pictures on thumbnail channels 1-6 are emptied while the zoom view is refreshed.
    for (int c = 1; c <= kCameras; ++c)
        if (screen_.HasPicture(c))
            screen_.ClearPicture(c);
    RefreshZoomImage();
}

// Returns false only when the tab was destroyed during a wait, so the caller must touch no member.
// After a modal Message it returns *alive, because the tab may go away while that message is up.
bool CameraTab::fetchPicture(int channel, int camera, const CameraAddress& address)
{
    const std::shared_ptr<bool> alive = alive_;
    const unsigned view = zoomViews_;
    std::vector<std::uint8_t> body;
    const bool ok = http_.Get(channel, CameraUrl(address, "/jpg/image.jpg"), ReadCameraLogin(image_, camera), body);
    if (!*alive)
        return false;
    // The zoom view was closed or opened again during the wait: neither a
    // picture nor a failure of the view that went is shown.
    if (channel == kZoomChannel && view != zoomViews_)
        return true;
    if (!ok) {
        // The channel stays silent until the supervision page is chosen again.
        httpOk_[static_cast<std::size_t>(channel)] = 0;
        AnsiString text = Utf8ToAnsi(kCameraAuthenticationMessage);
        // A thumbnail's failure message ends with its channel number, e.g. " 3"; the zoom view's
        // message has none.
        if (channel != kZoomChannel)
            text += " " + std::to_string(channel);
        screen_.ClearPicture(channel);
        screen_.Message(text);
        return *alive;
    }
    httpOk_[static_cast<std::size_t>(channel)] = 1;
    // A zoom view opened during the wait leaves the thumbnails empty.
    if (channel != kZoomChannel && zoomOpen_)
        return true;
    // The picture is shown from this camera's own bytes, whether or not its
    // snapshot file could be written, never read back from a file that
    // another camera at the same address may have written.
    if (!screen_.ShowPicture(channel, body))
        screen_.ClearPicture(channel);
    // A snapshot that cannot be written is said once while the tab is on
    // view, not for each camera at every tick.
    const AnsiString said = WriteSnapshot(address, body);
    // The first failed write sets snapshotTold_ and is shown. A later successful write does not
    // clear the flag; only TabShown does.
    if (said.empty() || std::exchange(snapshotTold_, true))
        return true;
    screen_.Message(said);
    return *alive;
}

void CameraTab::RefreshCameraImages()
{
    if (refreshing_ > 0)
        return; // a tick during a request's wait
    ++refreshing_;
    const std::shared_ptr<bool> alive = alive_;
    for (int c = 1; c <= kCameras; ++c) {
        // zoomOpen_ is tested for each camera because the zoom view may open during an earlier
        // camera's wait.
        if (zoomOpen_ || httpOk_[static_cast<std::size_t>(c)] == 0)
            continue;
        const auto address = ResolveCameraAddress(image_, peer_, c - 1);
        if (!address || http_.Busy(c))
            continue;
        // refreshing_ is left raised here because the object no longer exists.
        if (!fetchPicture(c, c - 1, *address))
            return; // the tab went away during the wait
    }
    if (*alive)
        --refreshing_;
}

void CameraTab::RefreshZoomImage()
{
    if (refreshing_ > 0 || !zoomOpen_ || httpOk_[kZoomChannel] == 0 || http_.Busy(kZoomChannel))
        return;
    ++refreshing_;
    const std::shared_ptr<bool> alive = alive_;
    // The copy keeps this request on the address it started with, even if a thumbnail click
    // changes zoomAddress_ during the wait.
    const CameraAddress address = zoomAddress_;
    if (fetchPicture(kZoomChannel, zoomed_, address) && *alive)
        --refreshing_;
}

void CameraTab::ThumbnailClick(int k)
{
    // An unconfigured camera opens nothing: no request may go to an address
    // resolved for another camera.
    const auto address = ResolveCameraAddress(image_, peer_, k);
    if (!address)
        return;
    // The camera, its address and a new view number are set together, so any answer still pending
    // for the previous view is dropped.
    zoomed_ = k;
    zoomAddress_ = *address;
    ++zoomViews_;
    screen_.EnableThumbnailTimer(false);
    screen_.EnableZoomTimer(true);
    zoomOpen_ = true;
    screen_.ShowZoomView(CameraIsPtz(image_, k));
}

void CameraTab::CloseZoom()
{
    screen_.EnableThumbnailTimer(true);
    screen_.EnableZoomTimer(false);
    screen_.HideZoomView();
    zoomOpen_ = false;
    // Bumping the view number makes a zoom answer still in its wait show neither its picture nor
    // its failure.
    ++zoomViews_;
}

bool CameraTab::sendPtz(const AnsiString& pathAndQuery)
{
    // Only one PTZ request runs at a time, and only while a zoom view is open; other commands are
    // dropped, not queued.
    if (!zoomOpen_ || ptzUnderWay_)
        return true;
    ptzUnderWay_ = true;
    const std::shared_ptr<bool> alive = alive_;
    std::vector<std::uint8_t> body;
    const bool ok =
        http_.Get(kPtzChannel, CameraUrl(zoomAddress_, pathAndQuery), ReadCameraLogin(image_, zoomed_), body);
    // ptzUnderWay_ stays set, but the object is gone.
    if (!*alive)
        return false;
    ptzUnderWay_ = false;
    if (!ok)
        screen_.InfoLine(Utf8ToAnsi(kPtzFailure));
    return true;
}

void CameraTab::Ptz(PtzCommand command)
{
    sendPtz(PtzPath(command));
}

void CameraTab::ZoomPictureClick(int x, int y, int width, int height)
{
    // A click on the picture re-centres only a PTZ camera.
    if (zoomOpen_ && CameraIsPtz(image_, zoomed_))
        sendPtz(ClickToCentrePath(x, y, width, height));
}

void CameraTab::AutoZoomOnTrigger(const StatusPagesType& pages)
{
    // While a zoom view is open, triggers are not examined, so latches keep their state.
    if (zoomOpen_)
        return;
    for (int c = 0; c < kCameras; ++c) {
        const int o = CameraRecordIn(image_, c)[camera::kOutput];
        // Only configured cameras with an output number 1-48 take part.
        if (!CameraConfigured(image_, c) || o < 1 || o > 48)
            continue;
        bool& latch = latches_[static_cast<std::size_t>(c)];
        // Acts on the rising edge: an output that is off clears its latch, and one that stays on
        // does nothing more. The first camera whose output turns on opens the zoom view and ends
        // the scan; the latch is set before the click.
        if (!OutputOn(pages, o)) {
            latch = false;
        } else if (!latch) {
            latch = true;
            ThumbnailClick(c);
            return;
        }
    }
}

} // namespace core
