#pragma once
// An HTTP GET that waits for its answer while the program goes on: the
// message loop runs during the wait, so timers tick and the link keeps being
// served. Basic authentication travels as an explicit header of each request
// and is never cached, never put in the URL and never followed to another
// address (redirects are not followed, no proxy is used). The success or
// failure event is raised during the wait, before Get returns. A request
// that gets no whole answer within the time-out ends as a failure.

#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class THttpClient {
public:
    THttpClient();
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    // The credentials of the next requests; both empty: no authentication.
    AnsiString UserId;
    AnsiString Password;
    Millis Timeout = 5000;
    // A larger body ends the request as a failure.
    std::size_t MaxBody = 16 * 1024 * 1024;

    std::function<void()> OnSuccess;
    std::function<void()> OnFailure;

    // True while a request of this client is under way.
    bool Connected() const { return connected_; }
    // Sends a GET of an "http://host:port/path?query" URL and waits for the
    // whole answer. True for a 2xx answer received whole; its bytes are then
    // in Body. Anything else (refused, reset, 401, time-out, a body too
    // large, a bad URL, a request already under way) is a failure. The
    // client may be destroyed by a handler that runs during the wait.
    bool Get(const AnsiString& url);
    // Ends the request under way as a failure.
    void Abort();

    const std::vector<std::uint8_t>& Body() const { return body_; }
    // The answer's HTTP status; 0 when none arrived.
    int StatusCode() const { return status_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<bool> alive_;
    std::vector<std::uint8_t> body_;
    int status_ = 0;
    bool connected_ = false;
    bool abortAsked_ = false;
};

// "Basic " and the base64 of user ":" password (the bytes as they are).
std::string BasicAuthorization(const AnsiString& user, const AnsiString& password);

} // namespace platform
