// Login replies, the acquisition and the transmission of the image, and the
// engagement of real-time operation.

#include "core/link/ConnectionEngine.h"

#include "core/files/ConfigurationFile.h"
#include "core/image/NamesCopy.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTexts.h"
#include "core/link/ReplySearch.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

using platform::Utf8ToAnsi;

constexpr int kImageBytes = static_cast<int>(kImageSize);
constexpr std::uint8_t kBlockReplyLength = 3 + 32 + 1;
// The byte an acquisition zeroes whatever the controller sent for it.
constexpr int kZeroedAfterAcquisition = 64;

} // namespace

// ---- transmission ---------------------------------------------------------

void ConnectionEngine::OnTransmitReply()
{
    auto& r = LinkRecord;
    if (r.RxOverflow) { // a flood is no answer
        OnLinkError();
        return;
    }
    // A status is one byte: what came before it was stray.
    const int status = TakeLastByte();
    if (r.LoginPending) {
        switch (status) {
        case LoginOk:
            r.LoginAccepted = 1;
            r.LoginPending = 0;
            r.TransferEnd = 0;
            ResumeTransmission();
            SendNextBlock();
            break;
        case LoginWrongCode: OnWrongCode(); break;
        case LoginBlocked: OnBlocked(); break;
        default: OnLinkError(); break;
        }
        return;
    }
    // A status with no block waiting for it is not an acknowledgement.
    if (outstanding_ != acknowledged_) {
        OnLinkError();
        return;
    }
    if (status == ByteNak) {
        OnRefused();
        return;
    }
    if (status != 0) {
        OnLinkError();
        return;
    }
    acknowledged_ = outstanding_ + 1;
    outstanding_ = -1;
    r.ErrorCount = 0;
    controls_.Progress = std::min(acknowledged_, kProgressMax);
    if (r.TransferEnd && acknowledged_ == kBlockCount) {
        SetInfoCommUtf8(texts::kTransmitDone);
        controls_.Progress = kProgressMax;
        transferDone_ = true;
        Disconnect();
        return;
    }
    SendNextBlock();
}

// After a login accepted again, the transmission goes on at the first block
// the controller has not acknowledged.
void ConnectionEngine::ResumeTransmission()
{
    auto& r = LinkRecord;
    outstanding_ = -1;
    if (acknowledged_ < kLowBlocks) {
        r.SecondHalf = 0;
        r.BlockCounter = acknowledged_;
    } else {
        r.SecondHalf = 1;
        r.BlockCounter = acknowledged_ - kLowBlocks;
    }
}

void ConnectionEngine::SendNextBlock()
{
    auto& r = LinkRecord;
    int n = r.BlockCounter;
    r.BlockCounter = n + 1;
    if (!r.SecondHalf && n == kLowBlocks) {
        r.SecondHalf = 1;
        r.BlockCounter = 1;
        n = 0;
    }
    const int index = r.SecondHalf ? kLowBlocks + n : n;
    if (n < 0 || index >= kBlockCount || (!r.SecondHalf && n >= kLowBlocks))
        return; // nothing lies beyond the image
    const int offset = index * kBlockSize;
    const std::uint8_t command = r.SecondHalf ? CmdImageHigh : CmdImageLow;
    SetInfoComm(Utf8ToAnsi(texts::kTransmitFrame) + std::to_string(index + 1));
    if (offset >= lastBlockOffset_)
        r.TransferEnd = 1;
    // The last block carries the image's last bytes and then the first byte
    // of the names copy, which lies behind the image.
    std::uint8_t block[kBlockSize];
    const int fromImage = std::min(kBlockSize, kImageBytes - offset);
    std::memcpy(block, ConfigurationImage + offset, static_cast<std::size_t>(fromImage));
    std::memcpy(block + fromImage, DisplayNames, static_cast<std::size_t>(kBlockSize - fromImage));
    outstanding_ = index;
    SendFrame(command, static_cast<std::uint8_t>(n), kBlockSize, block, ReceiveFlush::BeforeSend);
}

// ---- acquisition ----------------------------------------------------------

void ConnectionEngine::OnAcquireReply()
{
    auto& r = LinkRecord;
    if (r.LoginPending) {
        switch (TakeLastByte()) {
        case LoginOk:
            r.LoginAccepted = 1;
            ResumeAcquisition();
            r.LoginPending = 0;
            break;
        case LoginWrongCode: OnWrongCode(); break;
        case LoginBlocked: OnBlocked(); break;
        default: break; // the retry timer logs in again
        }
        return;
    }
    OnBlockReply();
}

// After a login accepted again, the acquisition goes on at the first block
// not yet received; the blocks received before it are kept.
void ConnectionEngine::ResumeAcquisition()
{
    auto& r = LinkRecord;
    if (nextAcquired_ < kLowBlocks) {
        r.BlockCounter = nextAcquired_;
        RequestNextBlock(CmdImageLow);
    } else {
        r.BlockCounter = nextAcquired_ - kLowBlocks;
        RequestNextBlock(CmdImageHigh);
    }
}

void ConnectionEngine::RequestNextBlock(std::uint8_t command)
{
    auto& r = LinkRecord;
    const int n = r.BlockCounter;
    r.BlockCounter = n + 1;
    const AnsiString text =
        Utf8ToAnsi(texts::kAcquireFrame) + std::to_string(command == CmdImageLow ? n + 1 : n + kLowBlocks + 1);
    SetInfoComm(text);
    StatusPanel2(text);
    SendShortFrame(command, static_cast<std::uint8_t>(n), ReceiveFlush::BeforeSend);
}

// The blocks fill a scratch copy; the image is replaced only once the last
// one has arrived, so a broken acquisition leaves it as it was. A block
// reply is found by its frame behind any stray bytes; a refusal alone is
// answered by the same request again.
void ConnectionEngine::OnBlockReply()
{
    auto& r = LinkRecord;
    if (ReplyOverflowed()) {
        OnLinkError();
        return;
    }
    const bool refused = r.RxCount > 0 && r.RxBuffer[r.RxCount - 1] == ByteNak;
    switch (FindFrame({ReplyImageLow, ReplyImageHigh}, kBlockReplyLength, (r.BlockCounter - 1) & 0xFF)) {
    case FrameSearch::None:
        if (refused)
            OnRefused();
        return;
    case FrameSearch::Partial: return;
    case FrameSearch::Bad: OnLinkError(); return;
    case FrameSearch::Good: break;
    }
    const bool high = r.RxBuffer[0] == ReplyImageHigh;
    const int block = r.RxBuffer[2];
    const int index = high ? kLowBlocks + block : block;
    const std::uint8_t expected = static_cast<std::uint8_t>(r.LastCommand | 0x80);
    if (r.RxBuffer[0] != expected || block != r.BlockCounter - 1 || index != nextAcquired_ || index >= kBlockCount) {
        OnLinkError();
        return;
    }
    r.ErrorCount = 0;
    const int offset = index * kBlockSize;
    const int count = std::min(kBlockSize, kImageBytes - offset); // the last block's extra byte is dropped
    std::memcpy(scratch_ + offset, r.RxBuffer + 3, static_cast<std::size_t>(count));
    ++nextAcquired_;
    controls_.Progress = std::min(nextAcquired_, kProgressMax);
    if (offset + count >= kImageBytes) {
        r.AcquisitionEnd = 1;
        scratch_[kZeroedAfterAcquisition] = 0;
        CommitAcquiredImage();
    }
    Changed();

    if (!high) {
        if (r.BlockCounter < kLowBlocks)
            RequestNextBlock(CmdImageLow);
        else {
            r.BlockCounter = 0;
            RequestNextBlock(CmdImageHigh);
        }
        return;
    }
    if (!r.AcquisitionEnd) {
        RequestNextBlock(CmdImageHigh);
        return;
    }
    r.Phase = PhaseEngaged;
    OnAcquisitionDone();
    RefreshDisplayNames();
    if (callouts_.LoadDefaultRights)
        callouts_.LoadDefaultRights();
    if (callouts_.ApplyUserRights)
        callouts_.ApplyUserRights();
}

void ConnectionEngine::CommitAcquiredImage()
{
    std::memcpy(ConfigurationImage, scratch_, kImageSize);
    Untitled = 1;
    transferDone_ = true;
}

void ConnectionEngine::OnAcquisitionDone()
{
    SetInfoCommUtf8(texts::kAcquireDone);
    StatusPanel2(Utf8ToAnsi(texts::kAcquireDone));
    controls_.Progress = kProgressMax;
    AcquisitionDone = 1;
    if (callouts_.UpdateMainCaption)
        callouts_.UpdateMainCaption();
    Changed();
    if (LinkRecord.ExploitationChosen == 0) {
        Disconnect();
        return;
    }
    LinkRecord.Phase = PhaseEngaged;
    StatusPanel2(Utf8ToAnsi(texts::kEngaging));
    SendShortFrame(CmdEngage, 0, ReceiveFlush::BeforeSend);
}

// ---- engagement -----------------------------------------------------------

// The engagement reply is found by its frame behind any stray bytes; the
// end byte ends the link, a refused request goes again.
void ConnectionEngine::OnEngagePhaseReply()
{
    auto& r = LinkRecord;
    if (ReplyOverflowed()) {
        OnLinkError();
        CloseModal(3);
        return;
    }
    const int last = r.RxCount > 0 ? r.RxBuffer[r.RxCount - 1] : -1;
    switch (FindFrame({ReplyEngage}, 0)) {
    case FrameSearch::None:
        if (last == ByteEnd)
            Disconnect();
        else if (last == ByteNak)
            OnRefused();
        return;
    case FrameSearch::Partial: return;
    case FrameSearch::Good: OnEngageReply(); return;
    case FrameSearch::Bad:
        OnLinkError();
        CloseModal(3);
        return;
    }
}

// The reply stays in the receive area: the supervision decodes it first.
void ConnectionEngine::OnEngageReply()
{
    StopReading();
    Timer_erreur.Stop();
    Timer_erreur_bis.Stop();
    CloseModal(1);
}

} // namespace core
