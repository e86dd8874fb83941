#pragma once
// The camera requests of the supervision form: one HTTP client per channel
// (the zoom view and the six thumbnails) and a client of its own for each
// pan-tilt-zoom command. Each request sets the camera's credentials on its
// client just before it is sent. ShowJpeg puts a snapshot's bytes into a
// picture control's picture.
#include "core/supervision/Cameras.h"
#include "platform/gdi/Picture.h"
#include "platform/host/HttpClient.h"

#include <array>
#include <memory>

namespace supervision {

class TCameraChannels : public core::CameraHttp {
public:
    TCameraChannels();
    ~TCameraChannels() override;

    // How long a camera may take to answer before its request fails.
    platform::Millis Timeout = 3000;

    bool Busy(int channel) const override;
    bool Get(int channel, const platform::AnsiString& url, const core::CameraLogin& login,
             std::vector<std::uint8_t>& body) override;

private:
    std::array<std::unique_ptr<platform::THttpClient>, 7> clients_;
    std::shared_ptr<bool> alive_;
};

// Decodes the JPEG bytes into the picture; false, and the picture as it
// was, when they are no JPEG picture.
bool ShowJpeg(platform::TPicture& picture, const std::vector<std::uint8_t>& jpeg);

} // namespace supervision
