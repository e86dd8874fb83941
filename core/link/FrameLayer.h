#pragma once
// The frame layer: the only code that builds link frames and writes them on
// the open link. A frame is [command][length][payload...][sum], the length
// counting the whole frame and the sum being that of all bytes before it,
// modulo 256. It keeps a copy of the last frame for resending, empties the
// receive side around every frame, and reads replies into the receive area.

#include "platform/sys/Cp1252.h"

#include <cstddef>
#include <cstdint>

namespace core {

// What the frame layer drives in the connection dialog while it is shown
// (LinkRecord.DialogActive). The dialog registers itself while it exists.
class LinkDialogHooks {
public:
    virtual ~LinkDialogHooks() = default;
    // A frame was written: the sent-bytes panel and the reading, retry and
    // time-out timers follow it.
    virtual void FrameSent() = 0;
    // Ends the link.
    virtual void Disconnect() = 0;
    // The link was cut under the dialog (a TCP send failed): says so and
    // ends it.
    virtual void LinkLost() { Disconnect(); }
    // Stops the reading, time-out and retry timers, and the double-call timer
    // when asked.
    virtual void StopLinkTimers(bool withDoubleCall) = 0;
    virtual void AppendInfoComm(const platform::AnsiString& text) = 0;
    // Restarts the end timer at 1000 ms; its tick closes the port and the dialog.
    virtual void RestartEndTimer() = 0;
};

void SetLinkDialog(LinkDialogHooks* dialog);
LinkDialogHooks* LinkDialog();

// When the receive side is emptied around a frame: after it (the connection
// dialog), or before it, so that a reply that comes at once is kept (the
// supervision).
enum class ReceiveFlush { AfterSend, BeforeSend };

// Frame building and sending.
void BeginFrame();
void PutFrameByte(std::uint8_t b);
void EndFrameAndSend(std::uint8_t command);
void SendShortFrame(std::uint8_t command, std::uint8_t b, ReceiveFlush flush = ReceiveFlush::AfterSend);
// n is at most 32; a longer request is refused (nothing is sent).
void SendFrame(std::uint8_t command, std::uint8_t first, int n, const std::uint8_t* data,
               ReceiveFlush flush = ReceiveFlush::AfterSend);
// Sends the last frame again, short or with its data.
void ResendLastFrame(ReceiveFlush flush = ReceiveFlush::AfterSend);
void SendRawByte(std::uint8_t b);
void SendLoginFrame(std::uint8_t command, ReceiveFlush flush = ReceiveFlush::AfterSend);
// Ends the link (called by the connection dialog's Disconnect).
void CloseLink();

// Drops what is waiting on the link and empties the receive area.
void FlushReceive();
// Empties the receive area without touching the link.
void ResetReceiveArea();

// Reads what arrived into the receive area, never past its end: bytes beyond
// its room are dropped and mark LinkRecord.RxOverflow. Answers how many bytes
// arrived (stored and dropped).
std::size_t ReceiveIntoArea();

// The reply in the receive area is complete: more than two bytes, and at
// least as many as its length byte announces (at least 3); bytes beyond that
// length are dropped from the area.
bool ReplyComplete();
// A complete reply whose last byte is the sum of the others (kept in RxSum).
bool ReplyGood();
// More bytes came than the area holds and the reply in it is not whole: it
// never will be.
bool ReplyOverflowed();

// The 32 payload bytes of a login frame: random bytes with the code's five
// digits hidden at the positions named by the low nibbles of bytes 23 to 27.
void BuildLoginPayload(const std::uint8_t code[3], std::uint8_t payload[32]);

} // namespace core
