#pragma once
// The link record: the state of the link to the controller, shared by the
// frame layer, the connection dialog and the supervision. One static record
// for the whole run.

#include <cstddef>
#include <cstdint>

namespace core {

// LinkRecord.LinkKind
enum : std::uint8_t { LinkNone = 0, LinkSerial = 1, LinkModem = 2, LinkTcp = 3 };
// LinkRecord.Phase
enum : std::uint8_t { PhaseIdle = 0, PhaseTransmission = 1, PhaseAcquisition = 2, PhaseEngaged = 3 };

// Single bytes that travel outside frames.
constexpr std::uint8_t ByteNak = 0x04;          // refusal of a bad frame
constexpr std::uint8_t ByteEnd = 0x0A;          // end of communication
constexpr std::uint8_t ByteIncomingCall = 0x0B; // the controller ends: incoming call
constexpr std::uint8_t ByteAlarmForward = 0x0C; // the controller ends: alarm forwarding

constexpr std::size_t kRxBufferSize = 75;
constexpr std::size_t kTxFrameSize = 74;
constexpr std::size_t kLastDataSize = 32;

struct LinkRecordType {
    std::uint8_t PhoneNumber[8] = {};
    std::uint8_t ConnectionCode[3] = {};
    std::uint8_t DoubleCallStage = 0;
    std::uint8_t LinkKind = LinkNone;
    int PortHandle = -1; // serial port or modem data stream; -1: none
    std::int32_t BlockCounter = 0;
    std::uint8_t ModemCall = 0;
    std::uint8_t Phase = PhaseIdle;
    std::uint8_t ExploitationChosen = 0;
    std::uint8_t LoginAccepted = 0;
    std::uint8_t DialogActive = 0;
    std::uint8_t PeerAddress[4] = {};
    std::uint8_t RxBuffer[kRxBufferSize] = {};
    std::uint8_t* RxWritePtr = RxBuffer;
    std::uint8_t* RxReadPtr = RxBuffer + 3;
    std::uint8_t RxCount = 0;
    std::uint8_t RxSum = 0;
    std::uint8_t TxFrame[kTxFrameSize] = {};
    std::uint8_t* TxWritePtr = TxFrame + 2;
    std::uint8_t TxLength = 0;
    std::uint8_t TxSum = 0;
    std::uint8_t LastCommand = 0;
    std::uint8_t LastFirstByte = 0;
    std::int32_t LastDataLength = 0;
    std::uint8_t* LastDataPtr = LastData;
    std::uint8_t LastData[kLastDataSize] = {};
    std::uint8_t ErrorCount = 0;

    // The supervision's fields follow here.

    std::uint8_t LoginPending = 0;   // the next reply is the status byte of a login
    std::uint8_t TransferEnd = 0;    // the last image block of a transmission was sent
    std::uint8_t AcquisitionEnd = 0; // the last image byte was received
    std::uint8_t LastWasShort = 0;   // the last frame was a short frame
    std::uint8_t SecondHalf = 0;     // a transmission is in its second half
    // More bytes came than the receive area holds since it was last emptied;
    // the excess was dropped, so the reply in the area is not to be trusted.
    std::uint8_t RxOverflow = 0;
    // A serial line cannot bring the answer to a frame before the frame has
    // crossed it: bytes read sooner are the tail of an earlier reply. The
    // program-clock time from which an answer can be there (0: any time),
    // how many bytes at the front of the receive area came before it, and
    // whether this line has answered sooner than any wire could (an
    // emulated line, on which the rule is dropped).
    std::int64_t ReplyNotBefore = 0;
    std::uint8_t RxEarly = 0;
    std::uint8_t LineAnswersAtOnce = 0;

    LinkRecordType() = default;
    LinkRecordType(const LinkRecordType&) = delete; // the pointers point into the record itself
    LinkRecordType& operator=(const LinkRecordType&) = delete;
};

extern LinkRecordType LinkRecord;

// Globals of the frame layer.
extern int LinkSocket;               // the TCP socket of a LinkTcp link; -1: none
extern std::uint32_t SentByteCount;  // bytes of frames written since the connection was launched
extern std::uint8_t EndSendFailures; // failed sends of the end byte during one disconnection

// Program-wide flags of the transfers.
extern std::uint8_t AcquisitionDone; // an acquisition was completed in this run
extern std::uint8_t EnrolmentDone;   // a radio learning or badge enrolment was asked since

// Clears LinkKind, Phase and LoginAccepted (main window creation).
void ResetLinkState();

} // namespace core
