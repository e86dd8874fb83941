#pragma once
// The open link as a byte stream, by LinkRecord.LinkKind: the serial port and
// a modem call's data stream are descriptors in LinkRecord.PortHandle, a TCP
// link is LinkSocket. Nothing else in the program touches them.

#include <cstddef>
#include <cstdint>

namespace core {

enum class LinkWrite { Done, Nothing, SendFailed };

// Writes the bytes on the open link. Serial and modem write results are not
// examined (Done); a failed TCP send gives SendFailed, and so does a TCP link
// whose peer has closed its side (nothing is written then); LinkNone writes
// nothing.
LinkWrite WriteOnLink(const std::uint8_t* data, std::size_t count);

// Reads what has arrived, at most max bytes into buffer: for serial and modem
// the bytes the port reports waiting once its output is sent, for TCP one
// receive of up to 256 bytes. Further bytes beyond max are read and dropped;
// *dropped tells how many. Answers the bytes stored.
std::size_t ReadFromLink(std::uint8_t* buffer, std::size_t max, std::size_t* dropped);

// Reads and drops everything waiting on the link.
void DrainLink();

// The descriptor a reply arrives on (PortHandle or LinkSocket), -1 when none.
int LinkDescriptor();
// The far end of the open link has gone away (the controller closed the
// socket, the line hung up) and nothing is left to read.
bool LinkHungUp();

// Closes PortHandle (serial, modem) or LinkSocket (TCP) and marks it -1.
void ClosePortHandle();
void CloseLinkSocket();

} // namespace core
