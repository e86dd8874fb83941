// GET requests against cameras on loopback, on the real clock: answers,
// authentication, refusals, cut and hanging connections, and the program's
// loop running during the wait.
#include "platform/host/HttpClient.h"
#include "platform/host/MessagePump.h"
#include "platform/sys/Clock.h"
#include "testkit/CameraServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace platform;
using testkit::CameraBehaviour;
using testkit::CameraServer;

namespace {

std::string SnapshotUrl(const CameraServer& server, int camera)
{
    return "http://127.0.0.1:" + std::to_string(server.Port(camera)) + "/jpg/image.jpg";
}

struct Events {
    int success = 0, failure = 0;
    void Bind(THttpClient& c)
    {
        c.OnSuccess = [this] { ++success; };
        c.OnFailure = [this] { ++failure; };
    }
};

} // namespace

TEST(HttpClientRealTime, AnswerWithCredentialsInTheHeaderOnly)
{
    InstallMessagePump();
    CameraServer server(1);
    server.SetJpeg(0, {0xFF, 0xD8, 0x01, 0x02, 0xFF, 0xD9});
    server.SetCredentials(0, "admin", "s\xE9same"); // CP1252 bytes as they are in the image
    THttpClient client;
    Events events;
    events.Bind(client);
    client.UserId = "admin";
    client.Password = "s\xE9same";
    bool connectedDuringWait = false;
    client.OnSuccess = [&] {
        ++events.success;
        connectedDuringWait = true; // raised inside Get
    };
    ASSERT_TRUE(client.Get(SnapshotUrl(server, 0)));
    EXPECT_TRUE(connectedDuringWait);
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(client.StatusCode(), 200);
    EXPECT_EQ(client.Body(), (std::vector<std::uint8_t>{0xFF, 0xD8, 0x01, 0x02, 0xFF, 0xD9}));
    EXPECT_EQ(events.success, 1);
    EXPECT_EQ(events.failure, 0);
    ASSERT_EQ(server.RequestLines(0).size(), 1u);
    EXPECT_EQ(server.RequestLines(0)[0], "GET /jpg/image.jpg HTTP/1.1");
    EXPECT_EQ(server.Authorizations(0)[0], "Basic " + testkit::Base64("admin:s\xE9same"));

    // Nothing is cached: wrong credentials are sent as they are and fail.
    client.Password = "faux";
    EXPECT_FALSE(client.Get(SnapshotUrl(server, 0)));
    EXPECT_EQ(client.StatusCode(), 401);
    EXPECT_TRUE(client.Body().empty());
    EXPECT_EQ(events.failure, 1);
    EXPECT_EQ(server.Authorizations(0).back(), "Basic " + testkit::Base64("admin:faux"));
    client.UserId.clear();
    client.Password.clear();
    EXPECT_FALSE(client.Get(SnapshotUrl(server, 0)));
    EXPECT_EQ(server.Authorizations(0).back(), "");
    EXPECT_EQ(events.failure, 2);
}

TEST(HttpClientRealTime, RefusedCutAndHangingCamerasFail)
{
    InstallMessagePump();
    CameraServer server(1);
    server.SetJpeg(0, {1, 2, 3});
    THttpClient client;
    client.Timeout = 400;
    Events events;
    events.Bind(client);
    for (CameraBehaviour b : {CameraBehaviour::Refuse, CameraBehaviour::CloseEarly, CameraBehaviour::Hang}) {
        server.SetBehaviour(0, b);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(client.Get(SnapshotUrl(server, 0)));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(3));
        if (b == CameraBehaviour::Hang) {
            EXPECT_GE(took, std::chrono::milliseconds(350));
        }
        EXPECT_TRUE(client.Body().empty());
    }
    EXPECT_EQ(events.failure, 3);
    server.SetBehaviour(0, CameraBehaviour::Serve);
    EXPECT_TRUE(client.Get(SnapshotUrl(server, 0)));
    EXPECT_EQ(events.success, 1);
}

TEST(HttpClientRealTime, TimersRunDuringTheWaitAndTheClientMayGoAway)
{
    InstallMessagePump();
    CameraServer server(1);
    server.SetBehaviour(0, CameraBehaviour::Hang);
    auto client = std::make_unique<THttpClient>();
    client->Timeout = 5000;
    int ticks = 0;
    bool failed = false;
    client->OnFailure = [&] { failed = true; };
    const TimerHandle timer = Timers::Start(20, [&] {
        // A nested request of the same client is refused while one is under way.
        if (++ticks == 2) {
            EXPECT_FALSE(client->Get(SnapshotUrl(server, 0)));
        }
        if (ticks == 5)
            client.reset(); // the owner closes during the wait
    });
    THttpClient* raw = client.get();
    EXPECT_FALSE(raw->Get(SnapshotUrl(server, 0)));
    Timers::Stop(timer);
    EXPECT_EQ(client, nullptr);
    EXPECT_GE(ticks, 5);
    // Neither the refused nested request nor the abandoned one raises an
    // event: nothing runs for a client that is gone.
    EXPECT_FALSE(failed);
}

TEST(HttpClientRealTime, UrlsOutsideThePlainFormAndLargeBodiesFail)
{
    InstallMessagePump();
    CameraServer server(1);
    server.SetJpeg(0, std::vector<std::uint8_t>(4096, 0xAB));
    THttpClient client;
    Events events;
    events.Bind(client);
    const std::string port = std::to_string(server.Port(0));
    for (const std::string& url :
         {"ftp://127.0.0.1:" + port + "/jpg/image.jpg", "http://user:pass@127.0.0.1:" + port + "/jpg/image.jpg",
          std::string("http:///x"), std::string("not a url")})
        EXPECT_FALSE(client.Get(url)) << url;
    EXPECT_EQ(server.Connections(0), 0);
    EXPECT_EQ(events.failure, 4);
    client.MaxBody = 1000;
    EXPECT_FALSE(client.Get(SnapshotUrl(server, 0)));
    EXPECT_TRUE(client.Body().empty());
    client.MaxBody = 4096;
    EXPECT_TRUE(client.Get(SnapshotUrl(server, 0)));
    EXPECT_EQ(client.Body().size(), 4096u);
}
