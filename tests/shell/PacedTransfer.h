#pragma once
// One acquisition or transmission through the connection dialog on real
// time, against the test controller answering from its own thread: over TCP
// loopback, or over a pty paced to 19200 baud. The caller shapes the
// controller (stray bytes, refusals) before the transfer, and may have the
// program held up after some of its writes on the pty, as a busy machine
// holds it; the result tells how long it took and what the controller saw.
#include "core/files/SoftwareSettings.h"
#include "core/image/ConfigurationImage.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "core/session/UserRights.h"
#include "platform/forms/Application.h"
#include "platform/sys/SerialPort.h"
#include "platform/sys/UdpDiscovery.h"
#include "shell/LanceComm.h"
#include "testkit/ControllerPeer.h"
#include "testkit/DiscoveryResponders.h"
#include "testkit/HeldWrites.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

constexpr double kLineBytesPerSecond = 1920.0; // 19200 baud, 10 bits a byte

enum class PacedLine { Tcp, Pty };

// The program held holdMs after every n-th of its writes on the pty (none
// when every is 0).
struct ProgramHold {
    int every = 0;
    int holdMs = 0;
};

struct TransferRun {
    double seconds = 0;              // from the Connexion click to the end shown in the dialog
    bool completed = false;          // the dialog showed the end of the transfer
    int progress = 0;                // the progress bar when the dialog closed
    int held = 0;                    // writes after which the program was held
    std::vector<std::uint8_t> image; // ours after the transfer
    std::unique_ptr<testkit::ControllerPeer> peer;
};

inline std::vector<std::uint8_t> OwnImage()
{
    return {core::ConfigurationImage, core::ConfigurationImage + core::kImageSize};
}

// The controller's image as an acquisition keeps it.
inline std::vector<std::uint8_t> AcquiredFrom(const testkit::ControllerPeer& peer)
{
    std::vector<std::uint8_t> expected(peer.image.begin(), peer.image.end());
    expected[64] = 0;
    return expected;
}

inline TransferRun RunPacedTransfer(PacedLine line, bool transmit,
                                    const std::function<void(testkit::ControllerPeer&)>& shape = {},
                                    ProgramHold hold = {})
{
    using namespace platform;
    constexpr int kComPort = 4;
    core::ClosePortHandle();
    core::CloseLinkSocket();
    std::destroy_at(&core::LinkRecord);
    std::construct_at(&core::LinkRecord);
    TransferRun run;
    run.peer = std::make_unique<testkit::ControllerPeer>(std::array<std::uint8_t, 3>{0x04, 0x27, 0x19});
    testkit::ControllerPeer& peer = *run.peer;
    for (std::size_t i = 0; i < peer.image.size(); ++i)
        peer.image[i] = static_cast<std::uint8_t>(i * 7 + i / 256 + 3);
    for (std::size_t i = 0; i < core::kImageSize; ++i)
        core::ConfigurationImage[i] = static_cast<std::uint8_t>(i * 11 + 1);
    testkit::DiscoveryResponders responder(1); // the TCP/IP choice runs a discovery as the dialog opens
    SetDiscoveryTarget({"127.0.0.1", responder.Port(), 0});
    auto& s = core::SoftwareSettings;
    std::unique_ptr<testkit::HeldWrites> held;
    if (line == PacedLine::Pty) {
        const std::string device = peer.OpenPty();
        if (hold.every > 0)
            held = std::make_unique<testkit::HeldWrites>(device, hold.every, hold.holdMs);
        SetComDevice(kComPort, device);
        s.LinkChoice = 0;
        s.SerialPort = kComPort;
        peer.bytesPerSecond = static_cast<int>(kLineBytesPerSecond);
    } else {
        s.LinkChoice = 2;
        s.SetHostText("127.0.0.1");
        s.TcpPort = peer.ListenTcp();
    }
    core::FactoryCodeInForce = 1;
    peer.expectWrites = transmit;
    if (shape)
        shape(peer);
    peer.RunOnThread();

    auto* d = NewForm<shell::TForm_Lance_Comm>(nullptr);
    d->Show();
    core::LinkRecord.DialogActive = 1;
    d->Connex_code->SetText("42719");
    (transmit ? d->trans : d->acqu)->SetChecked(true);
    d->Connexion->Click();
    const auto start = std::chrono::steady_clock::now();
    const std::string done = transmit ? "Téléchargement terminé" : "Acquisition terminée";
    while (AnsiToUtf8(d->Info_comm->Caption()).rfind(done, 0) != 0 && d->ModalResult() == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(120))
        Application->HandleMessage();
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.completed = AnsiToUtf8(d->Info_comm->Caption()).rfind(done, 0) == 0;
    while (d->ModalResult() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(125))
        Application->HandleMessage();
    run.progress = d->ProgressBar1->Position();
    run.held = held ? held->Held() : 0;
    peer.StopThread();
    delete d;
    core::LinkRecord.DialogActive = 0;
    SetComDevice(kComPort, "");
    SetDiscoveryTarget({"", 0, 0});
    core::FactoryCodeInForce = 0;
    run.image = OwnImage();
    return run;
}

} // namespace shelltest
