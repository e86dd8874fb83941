// The test controller as a command-line tool, for trying the program by
// hand: it listens on TCP loopback, prints its port, and answers logins
// (code 42719), acquisitions, transmissions and the supervision until it is
// ended (Ctrl-C or SIGTERM). An optional line speed in bytes per second
// paces it like a serial line (1920 for 19200 baud).
//
//   controller_peer [bytes-per-second]
#include "testkit/ControllerPeer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void stop(int)
{
    g_stop = 1;
}

} // namespace

int main(int argc, char** argv)
{
    testkit::ControllerPeer peer{{0x04, 0x27, 0x19}};
    for (std::size_t i = 0; i < peer.image.size(); ++i)
        peer.image[i] = static_cast<std::uint8_t>(i * 7 + i / 256 + 3);
    const char firmware[] = "V2.41 test";
    std::memcpy(peer.image.data(), firmware, sizeof firmware);
    peer.expectWrites = true;
    if (argc > 1)
        peer.bytesPerSecond = std::atoi(argv[1]);
    const std::uint16_t port = peer.ListenTcp();
    std::printf("%u\n", static_cast<unsigned>(port));
    std::fflush(stdout);
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    peer.RunOnThread();
    while (!g_stop)
        ::pause();
    peer.StopThread();
    std::printf("logins %d, accepted %d, blocks read %zu, blocks written %zu, end bytes %d\n", peer.logins,
                peer.loginsAccepted, peer.blocksRequested.size(), peer.blocksWritten.size(), peer.endBytes);
    return 0;
}
