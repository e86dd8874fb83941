#pragma once
// The serial line to the controller: a termios device opened exclusively,
// non-blocking, at 19200 baud 8N1 with DTR on and no flow control. A modem
// call's data stream is such a descriptor too, so the same calls serve it.

#include "platform/sys/ComPorts.h"

#include <cstddef>
#include <string>

namespace platform {

// The device behind "COM1:" .. "COM18:" (n = 1..18), as ScanComPorts finds
// it; empty when there is none, and for any other n.
std::string ComDevicePath(int n);
// The device that SetComDevice, else the environment variable VELTRIX_COMn,
// names for n; empty when neither does.
std::string ComDeviceOverride(int n);
// An empty path gives the scan back.
void SetComDevice(int n, const std::string& path);

// Opens an existing device for reading and writing, unshared (a second open
// fails), non-blocking, not as the controlling terminal. -1 on failure.
int OpenSerialDevice(const std::string& path);

// 19200 baud, 8 data bits, no parity, 1 stop bit, raw bytes, no XON/XOFF or
// hardware flow control, DTR raised. A device that refuses the DTR request
// (a pseudo-terminal) is still accepted. False when the settings are refused.
bool ConfigureSerialPort(int fd);

// Bytes waiting in the input queue (FIONREAD); 0 on error.
int SerialBytesWaiting(int fd);
// Bytes still in the output queue (TIOCOUTQ); 0 when the device cannot tell.
int SerialBytesToSend(int fd);

// Reads at most max bytes that are waiting; 0 when none or on error.
std::size_t SerialRead(int fd, void* buffer, std::size_t max);
// Writes the bytes, waiting briefly while the output queue is full.
bool SerialWrite(int fd, const void* data, std::size_t count);

// The far end of a line or socket is gone (hang-up, error, end of stream)
// and nothing is left to read. A serial line without modem signals never
// says so: it only falls silent.
bool PeerHungUp(int fd);

// Closes a descriptor; -1 is ignored.
void CloseDescriptor(int fd);

} // namespace platform
