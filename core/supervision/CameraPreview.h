#pragma once
// The preview of one camera on the user's camera settings: a snapshot every
// tick of its timer while a real-time connection chosen for operation lasts
// over TCP, started and stopped by one button. It asks through the channel
// it shares with the supervision's zoom view (its request-allowed flag 0):
// a failed request clears the flag, says so once and stops; "Démarrer"
// allows it again. The picture is shown from each answer's own bytes; a
// snapshot file that cannot be written is said once. Requests go through
// CameraHttp, the picture and the controls to PreviewScreen, so that the
// logic runs without a window and against any HTTP peer.

#include "core/link/LinkRecord.h"
#include "core/supervision/Cameras.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace core {

class PreviewScreen {
public:
    virtual ~PreviewScreen() = default;
    // Shows the JPEG picture; false when the bytes are no picture.
    virtual bool ShowPicture(const std::vector<std::uint8_t>& jpeg) = 0;
    virtual void ClearPicture() = 0;
    // A modal message with an OK button.
    virtual void Message(const AnsiString& text) = 0;
    // The preview button: usable or not, and its caption, colour and Tag
    // for a preview running ("Stopper", red, 1) or not ("Démarrer", teal, 0).
    virtual void ShowButton(bool enabled, bool running) = 0;
    virtual void EnableTimer(bool on) = 0;
    // The camera's user and password edits; unusable while the preview runs.
    virtual void EnableLogin(bool on) = 0;
};

class CameraPreview {
public:
    // image, link and httpOk are the program's (or a test's) and outlive the preview.
    CameraPreview(CameraHttp& http, PreviewScreen& screen, const std::uint8_t* image, const LinkRecordType& link,
                  std::array<std::int32_t, 7>& httpOk);
    ~CameraPreview();
    CameraPreview(const CameraPreview&) = delete;
    CameraPreview& operator=(const CameraPreview&) = delete;

    // Camera `index` (0-5) chosen: the button is usable when it may be
    // previewed now (a running preview goes on with it), else stopped.
    void ChooseCamera(int index);
    // The chosen camera was unconfigured: stopped, the button unusable.
    void CameraDeleted();
    void ButtonClick();
    void Tick();

    bool Running() const { return running_; }
    // Where the chosen camera is reached over the link now; none when it is
    // not configured or none is chosen.
    std::optional<CameraAddress> Address() const;

private:
    bool MayPreview() const;
    // Timer off, picture emptied, caption back, login edits usable.
    void Stop(bool buttonEnabled);
    void Refresh();

    CameraHttp& http_;
    PreviewScreen& screen_;
    const std::uint8_t* image_;
    const LinkRecordType& link_;
    std::array<std::int32_t, 7>& httpOk_;
    std::shared_ptr<bool> alive_;
    int camera_ = -1;
    bool running_ = false;
    // Counts the starts, stops and camera choices: an answer that arrives
    // after one of them belongs to a preview that is no longer on view.
    unsigned generation_ = 0;
    // The user was told that the snapshot file cannot be written.
    bool snapshotWarned_ = false;
};

} // namespace core
