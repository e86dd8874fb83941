#pragma once
// The camera requests of a form: one HTTP client per channel (for the
// supervision the zoom view and the six thumbnails, for the user's preview
// channel 0 alone) and a client of its own for each request of another
// channel (the pan-tilt-zoom commands). Each request sets the camera's
// credentials on its client just before it is sent and clears them once it
// is over. ShowJpeg puts a snapshot's bytes into a picture control's picture.
#include "core/supervision/Cameras.h"
#include "platform/gdi/Picture.h"
#include "platform/host/HttpClient.h"

#include <memory>
#include <vector>

namespace supervision {

class TCameraChannels : public core::CameraHttp {
public:
    explicit TCameraChannels(std::size_t channels = core::kCameras + 1);
    ~TCameraChannels() override;

    // How long a camera may take to answer before its request fails.
    platform::Millis Timeout = 3000;

    bool Busy(int channel) const override;
    bool Get(int channel, const platform::AnsiString& url, const core::CameraLogin& login,
             std::vector<std::uint8_t>& body) override;

private:
    std::vector<std::unique_ptr<platform::THttpClient>> clients_;
    std::shared_ptr<bool> alive_;
};

// Decodes the JPEG bytes into the picture; false, and the picture as it
// was, when they are no JPEG picture.
bool ShowJpeg(platform::TPicture& picture, const std::vector<std::uint8_t>& jpeg);

} // namespace supervision
