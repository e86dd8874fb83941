#pragma once
// Finding the controller's answer in the receive area when the line carries
// stray bytes: the tail of an earlier reply, or noise. A frame is found by
// its start byte, its length and its sum wherever it begins; a one-byte
// answer (a login status, a block's acknowledgement, a refusal) is the last
// byte that came once the frame had crossed the line.

#include "platform/sys/Clock.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace core {

// The line's speed: 19200 baud, 10 bits a byte.
constexpr int kLineBytesPerSecond = 1920;
// How long bytes that came too soon wait for an answer behind them before
// they are taken as the answer themselves (a line quicker than any wire).
constexpr std::int64_t kEarlyAnswerGrace = 100;

// A frame of length bytes has just been written, its write begun at
// writeBegan (program clock): on a serial line the answer cannot come before
// the frame has crossed the line and one byte more has come back. The time
// is the write's start, not its end: a program held up by its machine after
// the write must not take the start of the real answer for stray bytes.
void NoteFrameSent(std::size_t length, platform::Millis writeBegan);
// Bytes were just stored in the receive area: those that came too soon are
// marked.
void NoteBytesReceived();
// Bytes that came too soon are held in the receive area.
bool EarlyBytesHeld();
// Settles the bytes that came too soon: dropped once an answer came behind
// them, taken as the answer when none came in the grace. False while the
// area is not to be judged yet.
bool SettleEarlyBytes();

// Removes n bytes from the front of the receive area.
void DropAreaFront(std::size_t n);

enum class FrameSearch {
    None,    // no frame begins in the area: it was emptied
    Partial, // a frame begins at the front of the area and is not whole yet
    Good,    // a whole frame with a good sum is at the front, alone
    Bad,     // a whole frame with a wrong sum is at the front, alone, and none follows
};
// Looks for a frame that begins with one of the start bytes and announces
// `length` bytes (0: any length from 4). Bytes before it are dropped, and
// bytes after a whole frame too. A whole frame with a wrong sum, or whose
// first payload byte is not expectedFirst (when that is 0-255), is passed
// over when another may begin after its start; else it is the answer.
FrameSearch FindFrame(std::initializer_list<std::uint8_t> starts, std::uint8_t length, int expectedFirst = -1);

// A one-byte answer: the last byte in the area; the bytes before it are
// stray and dropped. -1 when the area is empty.
int TakeLastByte();

} // namespace core
