// The camera preview of the user's page against cameras on loopback, on
// the virtual clock: when it may run, where it asks, a picture every half
// second, the stop, failures, the connection's end and a page change while
// a request waits.
#include "MiscPage.h"
#include "core/install/NetworkSettings.h"
#include "core/link/LinkRecord.h"
#include "core/session/ShellState.h"
#include "platform/gdi/Jpeg.h"
#include "testkit/CameraServer.h"
#include "testkit/gui/Bitmaps.h"

#include <filesystem>
#include <memory>
#include <string>

using namespace misc_test;
using testkit::CameraBehaviour;

namespace {

// Encodes a solid picture 12 rows high at quality 90. Tests read the width back through
// PictureWidth to tell which answer the page is showing.
std::vector<std::uint8_t> Jpeg(int width, TColor colour)
{
    return EncodeJpeg(*testkit::SolidBitmap(width, 12, colour), 90, false);
}

// Builds the Basic Authorization value from "user:password", so a test can compare it with what
// the server recorded for a request.
std::string Auth(const std::string& user, const std::string& password)
{
    return "Basic " + testkit::Base64(user + ":" + password);
}

// The link as a real-time connection chosen for operation leaves it, and a
// camera 1 on loopback reached at its LAN port (camera 0 of the server) or,
// from elsewhere, at its remote port (camera 1 of the server).
class MiscPreview : public MiscPage {
protected:
    // Both server cameras take the same login but serve pictures of different widths, 20 and 21,
    // so the width on screen shows which port was asked. The peer and controller addresses are
    // loopback, and camera 0's login is stored in the settings the page reads.
    void SetUp() override
    {
        MiscPage::SetUp();
        UseVirtualClock();
        for (int c = 0; c < 2; ++c) {
            server.SetCredentials(c, "oper", "pw42");
            server.SetJpeg(c, Jpeg(20 + c, RGB(40, 100, 200)));
        }
        Link(1, core::LinkTcp);
        const std::uint8_t loopback[] = {127, 0, 0, 1};
        std::memcpy(core::LinkRecord.PeerAddress, loopback, 4);
        std::memcpy(core::ConfigurationImage + core::kControllerAddress, loopback, 4);
        Configure({127, 0, 0, 1});
        core::SetCameraUser(0, "oper");
        core::SetCameraPassword(0, "pw42");
    }
    void TearDown() override
    {
        // The global LinkRecord is rebuilt in place so the next test starts from a
        // default-constructed record. The camera HTTP flags, which these tests clear, are set back
        // to 1 for every camera.
        std::destroy_at(&core::LinkRecord);
        std::construct_at(&core::LinkRecord);
        core::SetAllCameraHttpOk(1);
        MiscPage::TearDown();
    }
    // Sets the two link fields that decide whether the preview may run. Only exploitation 1 over
    // TCP makes it usable in the table test.
    static void Link(std::uint8_t exploitation, std::uint8_t kind)
    {
        core::LinkRecord.ExploitationChosen = exploitation;
        core::LinkRecord.LinkKind = kind;
    }
    // Writes the camera's address one byte past CameraAt(0) in the configuration image. It points
    // the LAN port at server camera 0 and the remote port at server camera 1.
    void Configure(std::array<std::uint8_t, 4> address)
    {
        std::memcpy(core::ConfigurationImage + CameraAt(0) + 1, address.data(), 4);
        core::SetCameraPort(0, core::camera::kLanPort, server.Port(0));
        core::SetCameraPort(0, core::camera::kRemotePort, server.Port(1));
    }
    // The request timeout is set on the page before camera entry 0 is chosen. The page is then
    // fully set up when the preview button is clicked.
    TForm_Util_Divers* OpenOnCamera1()
    {
        OpenPage();
        page->CameraRequests().Timeout = 1500;
        Choose(page->combo_cameras_choix, 0);
        return page;
    }
    std::string Caption() const { return AnsiToUtf8(page->btn_connexion_camera->Caption()); }
    // Returns -1 when the image holds no graphic, so an emptied preview is told apart from any
    // picture width.
    int PictureWidth() const
    {
        return page->img_camera->Picture()->Graphic() ? page->img_camera->Picture()->Width() : -1;
    }
    // The button stays enabled after a user stop or a failure. It is disabled only when the link
    // no longer allows a preview, as in the connection's end.
    void ExpectStopped(bool buttonEnabled) const
    {
        EXPECT_EQ(Caption(), "Démarrer");
        EXPECT_EQ(page->btn_connexion_camera->Font()->Color(), clTeal);
        EXPECT_EQ(page->btn_connexion_camera->Tag(), 0);
        EXPECT_EQ(page->btn_connexion_camera->Enabled(), buttonEnabled);
        EXPECT_FALSE(page->timer_actualisation->Enabled());
        EXPECT_TRUE(page->txt_cameras_password->Enabled());
    }

    testkit::CameraServer server{2};
};

TEST_F(MiscPreview, UsableOnlyOverTcpInOperationWithAConfiguredCamera)
{
    struct Case {
        const char* what;
        std::uint8_t exploitation, kind;
        std::array<std::uint8_t, 4> address;
        bool usable;
    };
    // Only the first case is usable. A zero address, a serial or modem link, or exploitation 0
    // each turn the button off on their own.
    for (const Case& c : {Case{"10.0.0.5", 1, core::LinkTcp, {10, 0, 0, 5}, true},
                          Case{"0.0.0.0", 1, core::LinkTcp, {0, 0, 0, 0}, false},
                          Case{"serial", 1, core::LinkSerial, {10, 0, 0, 5}, false},
                          Case{"modem", 1, core::LinkModem, {10, 0, 0, 5}, false},
                          Case{"acquisition", 0, core::LinkTcp, {10, 0, 0, 5}, false}}) {
        SCOPED_TRACE(c.what);
        Link(c.exploitation, c.kind);
        Configure(c.address);
        OpenOnCamera1();
        EXPECT_EQ(page->btn_connexion_camera->Enabled(), c.usable);
        ClosePage();
    }
    // Opening the page and choosing a camera never contacts either port, whatever the case.
    EXPECT_EQ(server.Connections(0) + server.Connections(1), 0);
}

TEST_F(MiscPreview, APictureEveryHalfSecondWithTheCamerasLogin)
{
    OpenOnCamera1();
    EXPECT_EQ(core::CameraHttpOk[0], 0); // choosing the page cleared the flags
    ExpectStopped(true);
    Click(page->btn_connexion_camera);
    EXPECT_EQ(Caption(), "Stopper");
    EXPECT_EQ(page->btn_connexion_camera->Font()->Color(), clRed);
    EXPECT_EQ(page->btn_connexion_camera->Tag(), 1);
    EXPECT_FALSE(page->txt_cameras_username->Enabled());
    EXPECT_FALSE(page->txt_cameras_password->Enabled());
    EXPECT_EQ(core::CameraHttpOk[0], 1);
    // Starting asks nothing yet: the first snapshot comes with the first timer tick.
    EXPECT_EQ(server.SnapshotsServed(0), 0);

    RunTimers(500);
    EXPECT_EQ(server.SnapshotsServed(0), 1);
    EXPECT_EQ(PictureWidth(), 20);
    // The snapshot is saved as "address-port.jpg" in the test directory, byte for byte the size of
    // the served picture.
    const std::string file = "127.0.0.1-" + std::to_string(server.Port(0)) + ".jpg";
    EXPECT_EQ(testkit::TempDir::Read(dir.File(file)).size(), Jpeg(20, RGB(40, 100, 200)).size());
    server.SetJpeg(0, Jpeg(24, RGB(200, 40, 40)));
    // Two more half-second ticks make three snapshots in all, and the newest one (24 wide) is
    // shown.
    RunTimers(1000);
    EXPECT_EQ(server.SnapshotsServed(0), 3);
    EXPECT_EQ(PictureWidth(), 24);
    EXPECT_EQ(server.Authorizations(0).at(0), Auth("oper", "pw42"));
    EXPECT_EQ(server.RequestLines(0).at(0), "GET /jpg/image.jpg HTTP/1.1");
    // No saved file name carries the camera password.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("pw42"), std::string::npos);

    Click(page->btn_connexion_camera);
    ExpectStopped(true);
    // Stopping empties the preview as well as the timer.
    EXPECT_EQ(PictureWidth(), -1);
    RunTimers(1000);
    // After the stop, a further second of ticks asks nothing, and the remote port was never used.
    EXPECT_EQ(server.SnapshotsServed(0), 3);
    EXPECT_EQ(server.Connections(1), 0);
}

TEST_F(MiscPreview, FromElsewhereThePeerAndTheRemotePort)
{
    // A controller address other than loopback makes the page treat the user as elsewhere. It then
    // asks the link's peer at the remote port instead of the camera's own address.
    const std::uint8_t controller[] = {10, 9, 9, 9};
    std::memcpy(core::ConfigurationImage + core::kControllerAddress, controller, 4);
    Configure({10, 1, 1, 50}); // nobody listens there: only the remote port is asked
    OpenOnCamera1();
    ASSERT_TRUE(page->Preview().Address());
    EXPECT_EQ(*page->Preview().Address(), (core::CameraAddress{"127.0.0.1", server.Port(1)}));
    Click(page->btn_connexion_camera);
    RunTimers(500);
    EXPECT_EQ(server.SnapshotsServed(1), 1);
    EXPECT_EQ(server.Connections(0), 0);
    EXPECT_EQ(PictureWidth(), 21);
    EXPECT_TRUE(std::filesystem::exists(dir.File("127.0.0.1-" + std::to_string(server.Port(1)) + ".jpg")));
}

TEST_F(MiscPreview, BadCredentialsSayItOnceAndStopUntilStartedAgain)
{
    // The server now expects another password than the one stored. The message box is answered in
    // advance so the failing tick can go on.
    server.SetCredentials(0, "oper", "autre");
    OpenOnCamera1();
    Click(page->btn_connexion_camera);
    boxes.Answer(IDOK);
    // Across three tick periods only one connection is made and one message is shown. The HTTP
    // flag drops to 0 and the preview stops.
    RunTimers(1500);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Veuillez renseigner les paramètres d'authentification de la caméra");
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text).find("autre"), std::string::npos);
    EXPECT_EQ(core::CameraHttpOk[0], 0);
    ExpectStopped(true);
    EXPECT_EQ(server.Connections(0), 1);

    // The user fixes the login; "Démarrer" asks again.
    TypeInto(page->txt_cameras_password, "autre");
    Click(page->btn_connexion_camera);
    // Starting again sets the flag back to 1 and uses the login just typed.
    EXPECT_EQ(core::CameraHttpOk[0], 1);
    RunTimers(500);
    EXPECT_EQ(server.SnapshotsServed(0), 1);
    EXPECT_EQ(server.Authorizations(0).back(), Auth("oper", "autre"));
    EXPECT_EQ(PictureWidth(), 20);
}

TEST_F(MiscPreview, ABodyThatIsNoPictureEmptiesThePreviewSilently)
{
    OpenOnCamera1();
    Click(page->btn_connexion_camera);
    RunTimers(500);
    EXPECT_EQ(PictureWidth(), 20);
    // A body that does not decode as JPEG clears the picture but raises no box and keeps the timer
    // running.
    server.SetBehaviour(0, CameraBehaviour::NotJpeg);
    RunTimers(500);
    EXPECT_EQ(PictureWidth(), -1);
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(Caption(), "Stopper");
    EXPECT_EQ(core::CameraHttpOk[0], 1);
}

// The snapshot's file name is taken by a folder: every picture is shown
// from its answer all the same, and the user is told once, not at every
// tick; once the file can be written again, a new blockage is told again.
TEST_F(MiscPreview, ASnapshotThatCannotBeWrittenIsShownAndSaidOnce)
{
    const std::string file = "127.0.0.1-" + std::to_string(server.Port(0)) + ".jpg";
    // A directory under the snapshot's file name makes writing that file fail.
    std::filesystem::create_directory(dir.File(file));
    OpenOnCamera1();
    Click(page->btn_connexion_camera);
    boxes.Answer(IDOK);
    RunTimers(500);
    EXPECT_EQ(PictureWidth(), 20);
    server.SetJpeg(0, Jpeg(24, RGB(200, 40, 40)));
    RunTimers(1000);
    EXPECT_EQ(server.SnapshotsServed(0), 3);
    EXPECT_EQ(PictureWidth(), 24);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text),
              "Impossible d'enregistrer l'image de la caméra dans le fichier " + file + ".");
    EXPECT_EQ(Caption(), "Stopper");
    EXPECT_EQ(core::CameraHttpOk[0], 1);

    // With the directory gone, the next tick writes the file again, holding the 24-wide picture.
    std::filesystem::remove(dir.File(file));
    RunTimers(500);
    EXPECT_EQ(testkit::TempDir::Read(dir.File(file)).size(), Jpeg(24, RGB(200, 40, 40)).size());
    std::filesystem::remove(dir.File(file));
    // Blocking the name once more raises a second message, because a successful write came in
    // between.
    std::filesystem::create_directory(dir.File(file));
    boxes.Answer(IDOK);
    RunTimers(500);
    EXPECT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(PictureWidth(), 24);
}

TEST_F(MiscPreview, TheConnectionsEndStopsItAtTheNextTick)
{
    OpenOnCamera1();
    Click(page->btn_connexion_camera);
    RunTimers(500);
    // The link ends between ticks. The tick that follows stops the preview without asking the
    // camera, so the snapshot count stays at 1.
    Link(0, core::LinkNone);
    RunTimers(500);
    ExpectStopped(false);
    EXPECT_EQ(server.SnapshotsServed(0), 1);
    RunTimers(1000);
    // Once stopped, no further connection is opened.
    EXPECT_EQ(server.Connections(0), 1);
}

// A camera that keeps the request waiting: the waits are real.
class MiscPreviewRealTime : public MiscPreview {};

TEST_F(MiscPreviewRealTime, APageChangeOrAStopDuringAWaitDropsTheAnswer)
{
    // The camera accepts the request but never answers. Only a stop or a page change ends the
    // wait.
    server.SetBehaviour(0, CameraBehaviour::Hang);
    OpenOnCamera1();
    Click(page->btn_connexion_camera);
    // The user stops while the camera keeps the request waiting: the
    // request's failure is no longer this preview's.
    platform::TimerHandle stop = 0;
    // The handle is captured by reference, so the callback sees the assigned value and stops its
    // own timer to fire once.
    stop = platform::Timers::Start(700, [&] {
        platform::Timers::Stop(stop);
        page->btn_connexion_camera->Click();
    });
    RunTimers(500);
    ExpectStopped(true);
    EXPECT_TRUE(boxes.Asked().empty());

    Click(page->btn_connexion_camera);
    platform::TimerHandle change = 0;
    // Selecting page 1 of the user tab set destroys this form while its request is still waiting.
    // The late failure must then raise no box.
    change = platform::Timers::Start(1100, [&] {
        platform::Timers::Stop(change);
        SelectPage(shell::TabSet::Utilisation, 1);
    });
    RunTimers(500);
    EXPECT_EQ(util::Form_Util_Divers, nullptr);
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(server.SnapshotsServed(0), 0);
}

} // namespace
