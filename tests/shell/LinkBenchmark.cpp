// Times of an acquisition and of a transmission through the connection
// dialog on real time, against the test controller answering from its own
// thread: over TCP loopback, and over a pty paced to 19200 baud, next to the
// time the bytes alone take on such a line. Not a timed test: run by
// scripts/bench.sh (--gtest_also_run_disabled_tests).
#include "core/ConfigurationImage.h"
#include "core/SoftwareSettings.h"
#include "core/UserRights.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "platform/forms/Application.h"
#include "platform/sys/SerialPort.h"
#include "platform/sys/UdpDiscovery.h"
#include "shell/LanceComm.h"
#include "shell/ShellForms.h"
#include "testkit/ControllerPeer.h"
#include "testkit/DiscoveryResponders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace platform;
using shell::TForm_Lance_Comm;

constexpr double kLineBytesPerSecond = 1920.0; // 19200 baud, 10 bits a byte
constexpr int kComPort = 4;
// Login frame and its status byte, then 448 requests of 4 bytes and their
// replies of 36, or 448 block writes of 36 bytes and their status bytes.
constexpr double kAcquisitionBytes = 36 + 1 + 448 * (4 + 36);
constexpr double kTransmissionBytes = 36 + 1 + 448 * (36 + 1);

enum class Line { Tcp, Pty };

// Seconds from the Connexion click (after the pause that follows every
// opening) to the end of the transfer shown in the dialog.
double Measure(Line line, bool transmit)
{
    core::ClosePortHandle();
    core::CloseLinkSocket();
    std::destroy_at(&core::LinkRecord);
    std::construct_at(&core::LinkRecord);
    testkit::ControllerPeer peer{{0x04, 0x27, 0x19}};
    for (std::size_t i = 0; i < peer.image.size(); ++i)
        peer.image[i] = static_cast<std::uint8_t>(i * 7 + i / 256 + 3);
    for (std::size_t i = 0; i < core::kImageSize; ++i)
        core::ConfigurationImage[i] = static_cast<std::uint8_t>(i * 11 + 1);
    testkit::DiscoveryResponders responder(1); // the TCP/IP choice runs a discovery as the dialog opens
    SetDiscoveryTarget({"127.0.0.1", responder.Port(), 0});
    auto& s = core::SoftwareSettings;
    if (line == Line::Pty) {
        SetComDevice(kComPort, peer.OpenPty());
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
    peer.RunOnThread();

    auto* d = NewForm<TForm_Lance_Comm>(nullptr);
    d->Show();
    core::LinkRecord.DialogActive = 1;
    d->Connex_code->SetText("42719");
    (transmit ? d->trans : d->acqu)->SetChecked(true);
    d->Connexion->Click();
    const auto start = std::chrono::steady_clock::now();
    const char* done = transmit ? "Téléchargement terminé" : "Acquisition terminée";
    while (AnsiToUtf8(d->Info_comm->Caption()).rfind(done, 0) != 0 && d->ModalResult() == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(120))
        Application->HandleMessage();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    while (d->ModalResult() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(125))
        Application->HandleMessage();
    peer.StopThread();
    delete d;
    core::LinkRecord.DialogActive = 0;
    SetComDevice(kComPort, "");
    SetDiscoveryTarget({"", 0, 0});
    core::FactoryCodeInForce = 0;

    if (transmit) {
        EXPECT_EQ(peer.blocksWritten.size(), 448u);
    } else {
        EXPECT_EQ(peer.blocksRequested.size(), 448u);
        std::vector<std::uint8_t> expected(peer.image.begin(), peer.image.end());
        expected[64] = 0;
        EXPECT_EQ(std::vector<std::uint8_t>(core::ConfigurationImage, core::ConfigurationImage + core::kImageSize),
                  expected);
    }
    EXPECT_EQ(peer.logins, 1);
    return seconds;
}

TEST(LinkBenchmark, DISABLED_TransferTimes)
{
    shell::RegisterShellForms();
    std::printf("%-13s %-24s %9s %10s %7s\n", "transfer", "line", "time (s)", "wire (s)", "ratio");
    for (bool transmit : {false, true}) {
        const char* name = transmit ? "transmission" : "acquisition";
        const double wire = (transmit ? kTransmissionBytes : kAcquisitionBytes) / kLineBytesPerSecond;
        const double tcp = Measure(Line::Tcp, transmit);
        std::printf("%-13s %-24s %9.2f %10s %7s\n", name, "TCP loopback", tcp, "-", "-");
        const double pty = Measure(Line::Pty, transmit);
        std::printf("%-13s %-24s %9.2f %10.2f %7.2f\n", name, "pty at 19200 baud", pty, wire, pty / wire);
    }
    std::printf("targets: under 0.50 s over TCP loopback, at most 1.10 x the wire time at 19200 baud\n");
}

} // namespace
