#pragma once
// TCP client sockets for the controller link (IPv4, as the controller speaks
// it). Sends never raise SIGPIPE: a dead peer is a failed send.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <sys/types.h>

namespace platform {

// Resolves a host name or dotted address to its first IPv4 address, in
// network order. False when it cannot be resolved.
bool ResolveIPv4(const std::string& host, std::uint32_t& address);

// Longest wait for a connect: a host that never answers would otherwise hold
// the caller for the system's own limit (about two minutes).
inline constexpr std::int64_t kTcpConnectTimeout = 20000;

// A connect to address (network order) and port that waits, through the
// program's clock, at most timeout ms; the socket stays non-blocking. -1 on
// failure or when the time is up.
int TcpConnect(std::uint32_t address, std::uint16_t port, std::int64_t timeout = kTcpConnectTimeout);
// The same connect, running the message loop while it waits
// (PumpUntilReady); -1 as well when cancelled says so.
int TcpConnectPumping(std::uint32_t address, std::uint16_t port, std::int64_t timeout,
                      const std::function<bool()>& cancelled);

// One send; the result of send(2) (negative on failure).
ssize_t TcpSend(int fd, const void* data, std::size_t count);
// Waits up to ms (real time) for room in the send queue.
bool WaitSendRoom(int fd, int ms);
// The peer has closed its side of the connection (or it was reset), even
// when bytes it sent before are still waiting to be read: nothing written
// now would reach it.
bool TcpPeerClosed(int fd);
// One receive without waiting: > 0 bytes read, 0 peer closed, < 0 nothing
// waiting or an error.
ssize_t TcpReceive(int fd, void* buffer, std::size_t max);

// Dotted text of an IPv4 address in network order.
std::string FormatIPv4(std::uint32_t address);

} // namespace platform
