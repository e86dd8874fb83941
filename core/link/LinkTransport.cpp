#include "core/link/LinkTransport.h"

#include "core/link/LinkRecord.h"
#include "platform/sys/IoRetry.h"
#include "platform/sys/SerialPort.h"
#include "platform/sys/TcpSocket.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

constexpr std::size_t kTcpReceiveSize = 256;
// A line that keeps delivering while we drain is cut off after this much.
constexpr std::size_t kDrainLimit = 64 * 1024;
// Waits of 20 ms for room in a full send queue before a send counts as failed.
constexpr int kSendStalls = 50;

bool onDescriptor()
{
    return LinkRecord.LinkKind == LinkSerial || LinkRecord.LinkKind == LinkModem;
}

} // namespace

LinkWrite WriteOnLink(const std::uint8_t* data, std::size_t count)
{
    switch (LinkRecord.LinkKind) {
    case LinkSerial:
    case LinkModem: platform::SerialWrite(LinkRecord.PortHandle, data, count); return LinkWrite::Done;
    case LinkTcp: {
        // A controller that has closed the connection gets nothing more: the
        // link is cut, even while its last reply is still to be read.
        if (platform::TcpPeerClosed(LinkSocket))
            return LinkWrite::SendFailed;
        // The bytes go whole: a full send queue gets a moment to drain, and a
        // send that moved only part of them goes on with the rest.
        int stalls = 0;
        const auto stalled = [&] { return ++stalls <= kSendStalls && platform::WaitSendRoom(LinkSocket, 20); };
        const platform::IoTransfer sent = platform::TransferAll(
            count, [&](std::size_t done) { return platform::TcpSend(LinkSocket, data + done, count - done); }, stalled);
        return sent.done == count ? LinkWrite::Done : LinkWrite::SendFailed;
    }
    default: return LinkWrite::Nothing;
    }
}

std::size_t ReadFromLink(std::uint8_t* buffer, std::size_t max, std::size_t* dropped)
{
    std::size_t stored = 0, lost = 0;
    std::uint8_t chunk[kTcpReceiveSize];
    if (onDescriptor()) {
        const int fd = LinkRecord.PortHandle;
        if (platform::SerialBytesToSend(fd) == 0) {
            std::size_t waiting = static_cast<std::size_t>(platform::SerialBytesWaiting(fd));
            while (waiting > 0 && stored + lost < kDrainLimit) {
                std::size_t got = platform::SerialRead(fd, chunk, std::min(waiting, sizeof chunk));
                if (got == 0)
                    break;
                std::size_t keep = std::min(got, max - stored);
                std::memcpy(buffer + stored, chunk, keep);
                stored += keep;
                lost += got - keep;
                waiting -= std::min(waiting, got);
            }
        }
    } else if (LinkRecord.LinkKind == LinkTcp) {
        ssize_t got = platform::TcpReceive(LinkSocket, chunk, sizeof chunk);
        if (got > 0) {
            std::size_t keep = std::min(static_cast<std::size_t>(got), max);
            std::memcpy(buffer, chunk, keep);
            stored = keep;
            lost = static_cast<std::size_t>(got) - keep;
        }
    }
    if (dropped)
        *dropped = lost;
    return stored;
}

void DrainLink()
{
    std::uint8_t chunk[kTcpReceiveSize];
    std::size_t total = 0;
    if (onDescriptor()) {
        const int fd = LinkRecord.PortHandle;
        while (platform::SerialBytesWaiting(fd) > 0 && total < kDrainLimit) {
            std::size_t got = platform::SerialRead(fd, chunk, sizeof chunk);
            if (got == 0)
                break;
            total += got;
        }
    } else if (LinkRecord.LinkKind == LinkTcp) {
        ssize_t got;
        while (total < kDrainLimit && (got = platform::TcpReceive(LinkSocket, chunk, sizeof chunk)) > 0)
            total += static_cast<std::size_t>(got);
    }
}

int LinkDescriptor()
{
    if (onDescriptor())
        return LinkRecord.PortHandle;
    if (LinkRecord.LinkKind == LinkTcp)
        return LinkSocket;
    return -1;
}

bool LinkHungUp()
{
    return platform::PeerHungUp(LinkDescriptor());
}

void ClosePortHandle()
{
    platform::CloseDescriptor(LinkRecord.PortHandle);
    LinkRecord.PortHandle = -1;
}

void CloseLinkSocket()
{
    platform::CloseDescriptor(LinkSocket);
    LinkSocket = -1;
}

} // namespace core
