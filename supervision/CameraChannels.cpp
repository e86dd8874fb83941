/*
 * Keeps one HTTP client per channel index, made on that channel's first request and reused
 * afterwards. A channel outside the range gets a client of its own that is freed when the request
 * ends. Get sets the credentials and timeout, waits on the request and clears the credentials
 * afterwards. A shared alive flag, set false by the destructor, lets a Get that was waiting when
 * the object was destroyed return without touching its members. ShowJpeg decodes the bytes through
 * a memory stream.
 */
#include "supervision/CameraChannels.h"

#include "platform/gdi/GraphicsErrors.h"
#include "platform/gdi/Jpeg.h"
#include "platform/rtl/Stream.h"

namespace supervision {

// A channel's client is made by its first request: a form that never asks
// opens without them.
TCameraChannels::TCameraChannels(std::size_t channels) : clients_(channels), alive_(std::make_shared<bool>(true)) {}

TCameraChannels::~TCameraChannels()
{
    *alive_ = false;
}

bool TCameraChannels::Busy(int channel) const
{
    // Busy only when the index is in range and its client has already been made and is connected;
    // a client not yet made counts as idle.
    return channel >= 0 && channel < static_cast<int>(clients_.size()) && clients_[std::size_t(channel)] &&
           clients_[std::size_t(channel)]->Connected();
}

bool TCameraChannels::Get(int channel, const platform::AnsiString& url, const core::CameraLogin& login,
                          std::vector<std::uint8_t>& body)
{
    body.clear();
    // A pan-tilt-zoom command gets a client of its own, freed after it.
    std::unique_ptr<platform::THttpClient> own;
    platform::THttpClient* client = nullptr;
    // Channels 0 to size-1 reuse their kept client, which is created on the first request.
    if (channel >= 0 && channel < static_cast<int>(clients_.size())) {
        std::unique_ptr<platform::THttpClient>& kept = clients_[std::size_t(channel)];
        if (!kept)
            kept = std::make_unique<platform::THttpClient>();
        client = kept.get();
    } else
        client = (own = std::make_unique<platform::THttpClient>()).get();
    client->UserId = login.user;
    client->Password = login.password;
    client->Timeout = Timeout;
    // This local copy keeps the flag alive even if the object is destroyed during the request.
    const std::shared_ptr<bool> alive = alive_;
    const bool ok = client->Get(url);
    if (!*alive)
        return false; // the form went away during the wait
    // The credentials are cleared only on the path where the object still exists.
    client->UserId.clear();
    client->Password.clear();
    if (ok)
        body = client->Body();
    return ok;
}

bool ShowJpeg(platform::TPicture& picture, const std::vector<std::uint8_t>& jpeg)
{
    platform::TMemoryStream stream;
    // The bytes are copied into a memory stream and rewound, so the decoder reads them from the
    // start.
    stream.Write(jpeg.data(), static_cast<std::int64_t>(jpeg.size()));
    stream.SetPosition(0);
    platform::TJPEGImage image;
    try {
        image.LoadFromStream(&stream);
    } catch (const platform::EInvalidGraphic&) {
        return false;
    }
    // A decoded but empty image also counts as failure, and the picture is left as it was.
    if (image.Empty())
        return false;
    picture.SetGraphic(&image);
    return true;
}

} // namespace supervision
