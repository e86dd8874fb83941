/*
 * Runs the real-time exchange with the controller as a set of timers sharing one reply buffer
 * (reply_ and count_), the Supervision record and the link record. Timer_envoi picks and sends the
 * next request, Timer_lect gathers the reply bytes and routes a checked reply to the status pages,
 * the learning results or the event memory, Timer_erreur_bis resends after a refusal, Timer_erreur
 * ends the connection on silence, and Timer_fin_comm closes the link after a stop. StartPolling
 * must come first, once the connection dialog has left its accepted reply in the link record.
 * Every send restarts the reply time-out, and every good reply schedules the next send.
 */
#include "core/supervision/SupervisionEngine.h"

#include "core/link/FrameLayer.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRecord.h"
#include "core/supervision/SupervisionTexts.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

using platform::Utf8ToAnsi;

// A reply is laid out as this marker, its total length, its type, the payload and a sum byte, so a
// status reply is the page plus four bytes.
constexpr std::uint8_t ReplySupervision = 0xC1;
constexpr std::uint8_t ReplyClock = 0x40;
constexpr std::uint8_t ReplyLiveEvents = 0x80;
constexpr int kStatusReplyLength = 3 + kStatusPageSize + 1;
constexpr int kClockReplyLength = 3 + kClockSize + 1;
constexpr int kEventEntrySize = 5;

// Gregorian leap rule: with years 2000-2255, 2024 allows 29 February and 2100 does not.
bool validDate(int year, int month, int day)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

} // namespace

SupervisionEngine::SupervisionEngine(SupervisionCallouts callouts)
    : Timer_envoi([this] { Timer_envoiTimer(); }), Timer_lect([this] { Timer_lectTimer(); }),
      Timer_erreur([this] { Timer_erreurTimer(); }), Timer_erreur_bis([this] { Timer_erreur_bisTimer(); }),
      Timer_fin_comm([this] { Timer_fin_commTimer(); }), callouts_(std::move(callouts))
{
    // The event memory shares the panels and can ask for a status poll on its own through this
    // sender.
    Memory.SetCallouts({callouts_.SetMessagePanel, callouts_.SetInfoLine,
                        [this] { send(SendKind::Short, ReqStatusPoll); }, callouts_.MemoryChanged});
}

SupervisionEngine::~SupervisionEngine() = default;

bool SupervisionEngine::modemCall() const
{
    // A modem link gets the slower timings: 400 ms between requests and a 12 s reply time-out,
    // against 200 ms and 5 s.
    return LinkRecord.ModemCall == 32;
}

void SupervisionEngine::StartPolling()
{
    auto& r = LinkRecord;
    // The copied reply is capped by the receive area's size as well as by the byte count.
    count_ = std::min<int>(r.RxCount, static_cast<int>(kRxBufferSize));
    std::memcpy(reply_, r.RxBuffer, static_cast<std::size_t>(count_));
    DropPendingCommands();
    ScanCounter = 0;
    r.ErrorCount = 0;
    // The reply that engaged real-time operation is a status page: shown first.
    if (count_ >= 4 && reply_[0] == ReplySupervision && reply_[1] >= 4 && count_ >= reply_[1] && sumGood(reply_[1])) {
        dispatchStatusReply(reply_[1], false);
        Supervision.GuardMask = 0;
    }
    resetReply();
    connected_ = true;
    Memory.SetEngaged(true);
    Timer_envoi.Stop();
    Timer_erreur_bis.Stop();
    Timer_erreur.Stop();
    Timer_envoi.Restart(modemCall() ? 400 : 200);
    Timer_erreur.Restart(modemCall() ? 12000 : 5000);
}

void SupervisionEngine::send(SendKind kind, std::uint8_t first, int n, const std::uint8_t* data)
{
    // The receive side is emptied before the frame goes, so that a reply
    // that comes at once is kept.
    resetReply();
    switch (kind) {
    case SendKind::Data: SendFrame(CmdSupervision, first, n, data, ReceiveFlush::BeforeSend); break;
    case SendKind::Short: SendShortFrame(CmdSupervision, first, ReceiveFlush::BeforeSend); break;
    case SendKind::Refusal:
        // A refusal is a bare NAK byte, not a frame; what was received is flushed first.
        FlushReceive();
        SendRawByte(ByteNak);
        break;
    }
    // Refusals count as frames sent too.
    ++framesSent_;
    Timer_envoi.Stop();
    Timer_lect.Stop();
    Timer_erreur_bis.Stop();
    Timer_erreur.Stop();
    Timer_lect.Restart(10);
    // The time-out restarts on each send, so it measures silence since the latest request.
    Timer_erreur.Restart(modemCall() ? 12000 : 5000);
}

void SupervisionEngine::spinner()
{
    // Bit 0 picks the arrow and bits 0-1 the bar: counts 0, 1, 2, 3 give "-", "\", "|", "/", a
    // turning bar; the byte wraps at 256, a multiple of 4, so the turn goes on unbroken.
    const bool odd = ScanCounter & 1;
    const bool second = ScanCounter & 2;
    if (callouts_.SetConnexionGlyph)
        callouts_.SetConnexionGlyph(odd ? texts::kGlyphPcToSystem : texts::kGlyphSystemToPc);
    if (callouts_.SetStatusPanel2)
        callouts_.SetStatusPanel2(Utf8ToAnsi(texts::kPolling) + (odd ? (second ? "/" : "\\") : (second ? "|" : "-")));
    ++ScanCounter;
}

void SupervisionEngine::Timer_envoiTimer()
{
    auto& s = Supervision;
    spinner();
    // One request per tick, in this priority: manual stop, memory, learning, outputs, general
    // command, clock, else a poll.
    if (s.RequestByte & RequestManualStop) {
        ManualStop();
        return;
    }
    // RequestMemory is two bits, and both must be set for this branch.
    if ((s.RequestByte & RequestMemory) == RequestMemory) {
        if (s.AckMode != 0) {
            // The acknowledgement mode chooses the index: AckEraseEvents (0x42) gives 0x37,
            // AckAndEraseAlarms (0x82) gives 0x35, AckOnly (0x02) gives 0x36.
            s.MemoryIndex = (s.AckMode & 0x40) ? 0x37 : (s.AckMode & 0x80) ? 0x35 : 0x36;
            send(SendKind::Short, static_cast<std::uint8_t>(ReqReadMemory + s.MemoryIndex));
        } else if (s.MemoryIndex >= 1 && s.MemoryIndex <= s.MemoryLastIndex) {
            send(SendKind::Short, static_cast<std::uint8_t>(ReqReadMemory + s.MemoryIndex));
        } else {
            // Past the last record the memory read is over; nothing is sent on this tick.
            s.RequestByte &= static_cast<std::uint8_t>(~RequestMemory);
        }
        return;
    }
    if (s.LearningRequest != 0) {
        const std::uint8_t code = s.LearningRequest;
        const std::uint8_t argument = s.RequestArgument;
        // Cleared before sending, so the request goes out once whatever the reply.
        s.LearningRequest = 0;
        send(SendKind::Data, code, 1, &argument);
        return;
    }
    std::uint8_t payload[32] = {};
    if (s.RequestByte & RequestOutputs) {
        BuildOutputCommand(payload);
        send(SendKind::Data, ReqOutputStates, kOutputStatesSize, payload);
    } else if (s.RequestByte & RequestGeneral) {
        BuildGeneralCommand(payload);
        send(SendKind::Data, ReqGeneralCommand, kGeneralCommandSize, payload);
    } else if (s.RequestByte & RequestClock) {
        BuildClockCommand(Clock, payload);
        send(SendKind::Data, ReqSetClock, kClockSize, payload);
    } else {
        send(SendKind::Short, ReqStatusPoll);
    }
}

void SupervisionEngine::Timer_lectTimer()
{
    std::uint8_t chunk[256];
    std::size_t dropped = 0;
    const std::size_t n = ReadFromLink(chunk, sizeof chunk, &dropped);
    if (n == 0 && dropped == 0)
        return;
    // A reply is at most 255 bytes; anything past that is excess.
    const std::size_t keep = std::min(n, sizeof reply_ - 1 - static_cast<std::size_t>(count_));
    std::memcpy(reply_ + count_, chunk, keep);
    count_ += static_cast<int>(keep);
    if (count_ == 0)
        return;
    switch (reply_[0]) {
    case ReplySupervision:
        checkReply();
        // Any reply that starts with the supervision marker, even one still partial, clears the
        // resend count.
        LinkRecord.ErrorCount = 0;
        break;
    case ByteEnd: StopCommunicationUtf8(texts::kStopByController); break;
    case ByteIncomingCall: StopCommunicationUtf8(texts::kStopIncomingCall); break;
    case ByteAlarmForward: StopCommunicationUtf8(texts::kStopAlarmForwarding); break;
    case ByteNak:
        resetReply();
        handleNak();
        break;
    default: sendRefusal(); break;
    }
}

bool SupervisionEngine::sumGood(int length) const
{
    std::uint8_t sum = 0;
    // The sum wraps at 8 bits: C1 04 05 sums to 0xCA, so a 4-byte reply C1 04 05 CA is good.
    for (int i = 0; i < length - 1; ++i)
        sum = static_cast<std::uint8_t>(sum + reply_[i]);
    return sum == reply_[length - 1];
}

void SupervisionEngine::checkReply()
{
    if (count_ < 2)
        return;
    const int len = reply_[1];
    // Marker, length, type and sum make four bytes, so a shorter announced length cannot be a
    // reply.
    if (len < 4) {
        sendRefusal();
        return;
    }
    if (count_ < len)
        return; // the rest is on its way
    // Bytes past the announced length are not part of the reply: dropped.
    count_ = len;
    if (!sumGood(len)) {
        sendRefusal();
        return;
    }
    handleGoodReply(len);
}

void SupervisionEngine::handleGoodReply(int length)
{
    const std::uint8_t type = reply_[2];
    // Types 0x60-0x7F are learning results, 0xC0-0xFF memory records, and everything else (pages
    // 1-5, the clock 0x40, live events 0x80) a status reply.
    if ((type & 0x60) == 0x60 && (type & 0xC0) != 0xC0) {
        ApplyLearningResult(type, AskingForms());
    } else if ((type & 0xC0) == 0xC0) {
        if (Memory.StoreMemoryRecord(type, reply_ + 3, length) == RecordTaken::Refused)
            sendRefusal();
    } else {
        const bool taken = dispatchStatusReply(length, true);
        Supervision.GuardMask = 0;
        if (taken && Supervision.AckMode != 0)
            acknowledgementStep();
    }
    resetReply();
    Timer_lect.Stop();
    // Whatever the reply held, the next request follows after the usual gap.
    Timer_envoi.Restart(modemCall() ? 400 : 200);
}

bool SupervisionEngine::dispatchStatusReply(int length, bool mayRefuse)
{
    const std::uint8_t type = reply_[2];
    // A status page must have exactly its length, while a clock reply may be longer.
    if (type >= 1 && type <= 5 && length == kStatusReplyLength) {
        StoreStatusPage(type, reply_ + 3, Sinks);
        return true;
    }
    if (type == ReplyClock && length >= kClockReplyLength) {
        showControllerClock();
        return true;
    }
    if (type == ReplyLiveEvents) {
        // Trailing bytes short of a whole entry are ignored: a length of 16 gives (16 - 4) / 5 = 2
        // entries.
        Memory.AppendLiveEvents(reply_ + 3, (length - 4) / kEventEntrySize);
        return true;
    }
    // Another type, or a page that is not whole.
    if (mayRefuse)
        sendRefusal();
    return false;
}

void SupervisionEngine::showControllerClock()
{
    Supervision.GuardMask = 0x04;
    const std::uint8_t* c = reply_ + 3;
    // Date bytes are year - 2000, month and day; an invalid date leaves the picker's date and
    // shows an error, and the time is checked separately.
    if (validDate(2000 + c[0], c[1], c[2])) {
        Clock.year = 2000 + c[0];
        Clock.month = c[1];
        Clock.day = c[2];
    } else if (callouts_.SetInfoLine) {
        callouts_.SetInfoLine(Utf8ToAnsi(texts::kDateError));
    }
    // A time the picker cannot show leaves it as it was.
    if (c[3] <= 23 && c[4] <= 59) {
        Clock.hour = c[3];
        Clock.minute = c[4];
    }
    if (Sinks.display)
        Sinks.display->ClockChanged();
}

void SupervisionEngine::acknowledgementStep()
{
    auto& s = Supervision;
    // The acknowledgement ends on the second accepted status reply after it was asked for; the
    // first only moves the stage to 1.
    if (s.AckStage == 0) {
        s.AckStage = 1;
        return;
    }
    const std::uint8_t mode = s.AckMode;
    s.AckMode = 0;
    s.MemoryIndex = 0;
    s.RequestByte &= static_cast<std::uint8_t>(~RequestMemory);
    Memory.AcknowledgementDone(mode);
}

void SupervisionEngine::handleNak()
{
    auto& r = LinkRecord;
    // ErrorCount 0-4 allows a resend, so five refusals in a row are resent and the sixth stops the
    // link; a supervision reply resets the count.
    if (r.ErrorCount < kMaxResends) {
        ++r.ErrorCount;
        Timer_erreur_bis.Restart(1);
        return;
    }
    stopOnFault(texts::kStopLinkError);
}

void SupervisionEngine::Timer_erreur_bisTimer()
{
    if (callouts_.SetConnexionGlyph)
        callouts_.SetConnexionGlyph(texts::kGlyphPcToSystem);
    resetReply();
    // Sends the last frame again as it was, not a newly chosen request.
    ResendLastFrame(ReceiveFlush::BeforeSend);
    ++framesSent_;
    Timer_lect.Stop();
    Timer_erreur_bis.Stop();
    // The reply time-out keeps running from the first send of this frame.
    Timer_lect.Restart(500);
}

void SupervisionEngine::Timer_erreurTimer()
{
    stopOnFault(texts::kStopTimeout);
}

// StopCommunication clears faultReason_, so the reason must be stored after the call to survive
// until the link closes.
void SupervisionEngine::stopOnFault(const char* reason)
{
    StopCommunicationUtf8(reason);
    faultReason_ = Utf8ToAnsi(reason);
}

void SupervisionEngine::ManualStop()
{
    Supervision.RequestByte &= static_cast<std::uint8_t>(~RequestManualStop);
    resetReply();
    FlushReceive();
    StopCommunicationUtf8(texts::kStopManual);
}

void SupervisionEngine::StopCommunication(const AnsiString& reason)
{
    faultReason_.clear();
    Timer_lect.Stop();
    Timer_erreur.Stop();
    Timer_erreur_bis.Stop();
    Timer_envoi.Stop();
    if (callouts_.SetConnexionTag)
        callouts_.SetConnexionTag(0);
    const std::uint8_t kind = LinkRecord.LinkKind;
    // A link that died under a connection (a failed TCP send closed it)
    // still ends as a connection does.
    if (kind == LinkNone && !connected_)
        return;
    if (callouts_.SetStatusPanel2)
        callouts_.SetStatusPanel2(reason);
    if (kind == LinkModem) {
        if (callouts_.EndModemCall)
            callouts_.EndModemCall();
        Timer_fin_comm.Restart(2000);
        return;
    }
    // A connection whose link is already gone closes without the end byte, after the same 1 s.
    if (kind != LinkNone)
        SendRawByte(ByteEnd);
    Timer_fin_comm.Restart(1000);
}

void SupervisionEngine::Timer_fin_commTimer()
{
    auto& r = LinkRecord;
    if (r.LinkKind == LinkModem && callouts_.FreeModemDialog)
        callouts_.FreeModemDialog();
    ClosePortHandle();
    CloseLinkSocket();
    Timer_lect.Stop();
    Timer_envoi.Stop();
    Timer_erreur.Stop();
    // Stopping Timer_fin_comm here makes the close run once.
    Timer_fin_comm.Stop();
    r.LinkKind = LinkNone;
    r.Phase = PhaseIdle;
    r.BlockCounter = 0;
    r.ExploitationChosen = 0;
    if (callouts_.SetStatusPanel2)
        callouts_.SetStatusPanel2(faultReason_.empty() ? Utf8ToAnsi(texts::kLinkEnded) : faultReason_);
    if (callouts_.SetConnexionTag)
        callouts_.SetConnexionTag(0);
    if (callouts_.SetConnexionGlyph)
        callouts_.SetConnexionGlyph(texts::kGlyphIdle);
    connected_ = false;
    Memory.SetEngaged(false);
}

} // namespace core
