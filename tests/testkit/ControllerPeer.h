#pragma once
// A stand-in for the controller's side of the link, over a pty pair or TCP
// loopback. It holds its own configuration image, checks the connection code
// of each login, answers block requests and block writes and the engagement
// request, and can be told to misbehave at a given block. Once engaged it
// plays the supervision side: status pages 1-5 in turn, its clock, learning
// results, memory records 1-52, acknowledgements and live-event pushes, and
// can be told to misbehave at its next replies.
//
// It runs in the test's thread: Service() reads what arrived and answers;
// RunOnThread() lets it answer from a thread of its own, at once.

#include "testkit/PtyPair.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testkit {

class ControllerPeer {
public:
    static constexpr std::size_t kImageSize = 14335;
    static constexpr int kBlockCount = 448;

    enum class Fault {
        Refuse,      // the single byte 0x04
        BadSum,      // a block reply whose sum is off by one
        WrongBlock,  // a block reply carrying the next block's number
        WrongKind,   // a block reply of the other half (0xA1 for 0x81 and back)
        WrongLength, // a short frame, complete and well summed, announcing 10 bytes
        ShortReply,  // only the first 20 bytes of the reply
        Trailing,    // the reply followed by three more bytes (a block write: its status by one)
        Flood,       // 200 bytes announcing a 200-byte reply
        Silence,     // no answer at all
        BadStatus,   // a block write answered by 0x07
        Disconnect,  // the line is cut (TCP: closed; pty: master closed)
        // The reply goes, then the controller hangs up (TCP: it shuts its
        // side, and counts what still comes in bytesAfterHangUp; pty: the
        // master closed).
        ReplyThenHangUp,
        // Supervision replies.
        WrongType,       // a well-formed reply of type 0x41
        WrongRecord,     // a memory record carrying the next record's number
        ShortPage,       // a status page of 16 bytes, well summed
        LongEvents,      // a live-event reply of 255 bytes (50 entries)
        End,             // the end byte 0x0A
        IncomingCall,    // 0x0B
        AlarmForwarding, // 0x0C
    };

    explicit ControllerPeer(std::array<std::uint8_t, 3> code);
    ~ControllerPeer();
    ControllerPeer(const ControllerPeer&) = delete;
    ControllerPeer& operator=(const ControllerPeer&) = delete;

    // Transports: a pty whose slave path the program opens, or a TCP listener
    // on 127.0.0.1 whose port it connects to.
    std::string OpenPty();
    std::uint16_t ListenTcp();

    // The peer's image, then the byte it sends after it in the last block.
    std::vector<std::uint8_t> image;
    std::uint8_t byteAfterImage = 0xEE;

    // Answers to the next logins, in order; once used up, the code decides
    // (0 right code, 5 wrong code).
    std::deque<std::uint8_t> loginReplies;
    bool silent = false; // reads, never answers
    // A login frame and the write of block 0 look alike; block writes are
    // expected only while this is set, and then only between a login
    // accepted and the next fault.
    bool expectWrites = false;
    // Paces both directions to a line of this many bytes per second (0: none).
    int bytesPerSecond = 0;
    // A noisy controller: these bytes follow every reply on the line. They
    // leave right behind it and so come in while the program's next frame
    // is going out, ahead of the answer to that frame.
    std::vector<std::uint8_t> strayAfterReply;
    // Refuses (0x04) every n-th image block request or write it receives
    // (0: none); refusalsSent counts them.
    int refuseEvery = 0;
    int refusalsSent = 0;

    // Misbehaves at the request or write of an image block (0-447), times times.
    void InjectAtBlock(int block, Fault fault, int times = 1);
    void InjectAtEngage(Fault fault, int times = 1);
    // Misbehaves at the next supervision replies (after the engagement).
    void InjectSupervision(Fault fault, int times = 1);

    // Supervision side. Pages are sent in turn 1, 2, 3, 4, 5, 1, ... from
    // nextPage, the engagement reply included.
    std::array<std::array<std::uint8_t, 32>, 5> pages{};
    int nextPage = 1;
    std::array<std::uint8_t, 5> clock{24, 5, 17, 10, 30}; // year - 2000, month, day, hour, minute
    std::vector<std::uint8_t> memory;                     // records 1-52, 32 bytes each
    bool learnt = true;                                   // learning replies 0x70 + kind, else 0x60 + kind
    // Live events (5-byte entries) pushed as the answer to the next poll, one
    // reply per element.
    std::deque<std::vector<std::uint8_t>> liveEvents;
    // A refusal from the program is answered with the last reply again.
    bool resendOnRefusal = true;
    // Every supervision frame received after the engagement, whole.
    std::vector<std::vector<std::uint8_t>> requests;
    int refusalsReceived = 0;

    // Answers from a thread of its own until StopThread (or destruction).
    void RunOnThread();
    void StopThread();

    // Reads what has arrived and answers it; waits up to waitMs (real) until
    // at least untilReceived bytes were received in all.
    void Service(int waitMs = 0, std::size_t untilReceived = 0);
    // True when the peer wrote something since the last call.
    bool TakeWrote();
    // On its own thread: waits up to maxMs (real) until the peer has read
    // and answered its first `bytes` bytes, and tells whether it has.
    bool AwaitHandled(std::size_t bytes, int maxMs);
    // The replies it has written in all (empty answers are none).
    std::uint64_t Writes() const { return writes_; }

    // What it saw.
    std::size_t BytesReceived() const { return received_; }
    // Every byte written to the program so far (answers and strays).
    std::uint64_t BytesSent() const { return sent_; }
    int logins = 0;
    int loginsAccepted = 0;
    std::vector<std::array<std::uint8_t, 32>> loginPayloads;
    std::vector<int> blocksRequested; // 0-447, in order
    std::vector<int> blocksWritten;   // 0-447, in order, acknowledged ones
    std::vector<int> writeAttempts;   // 0-447, every block write received
    std::uint8_t byteAfterImageWritten = 0;
    int engageRequests = 0;
    int endBytes = 0;
    int badFrames = 0; // frames with a wrong sum or a form it does not know
    // Bytes the program wrote after the controller hung up (ReplyThenHangUp).
    std::size_t bytesAfterHangUp = 0;

    // The code hidden in a login payload; false when its positions collide.
    static bool DecodeLogin(const std::uint8_t payload[32], std::array<std::uint8_t, 3>& code);

private:
    int fd() const;
    void acceptPending();
    void readAvailable();
    void parse();
    void handleFrame(const std::vector<std::uint8_t>& frame);
    void replyLogin(const std::vector<std::uint8_t>& frame);
    void replyBlockRequest(std::uint8_t command, int block);
    void replyBlockWrite(std::uint8_t command, int block, const std::uint8_t* data);
    void replyEngage();
    void replySupervision(const std::vector<std::uint8_t>& frame);
    std::vector<std::uint8_t> pageReply();
    std::vector<std::uint8_t> faulty(Fault fault, std::vector<std::uint8_t> reply);
    bool takeFault(std::map<int, std::deque<Fault>>& faults, int key, Fault& fault);
    void write(const std::vector<std::uint8_t>& bytes);
    bool writeNow(const std::vector<std::uint8_t>& bytes);
    // The refusal of every refuseEvery-th block frame; true when refused.
    bool refuseThisBlock();
    void cut();
    void hangUp();

    std::array<std::uint8_t, 3> code_;
    std::unique_ptr<PtyPair> pty_;
    int listen_ = -1;
    int conn_ = -1;
    std::vector<std::uint8_t> in_;
    std::size_t received_ = 0;
    bool wrote_ = false;
    bool expectLogin_ = true;
    std::map<int, std::deque<Fault>> blockFaults_;
    std::map<int, std::deque<Fault>> engageFaults_;
    std::deque<Fault> supervisionFaults_;
    bool engaged_ = false;
    std::vector<std::uint8_t> lastReply_;
    bool straysPending_ = false; // a reply went; its stray bytes follow
    bool hungUp_ = false;        // ReplyThenHangUp: the TCP side is shut
    int blockFrames_ = 0;
    std::chrono::steady_clock::time_point lineFree_{}; // paced line: busy until then
    std::thread thread_;
    std::atomic<bool> running_{false};
    // Bytes read and answered, and replies written, for a test waiting on
    // the peer's own thread.
    std::size_t handled_ = 0;
    std::mutex handledMutex_;
    std::condition_variable handledChanged_;
    std::atomic<std::uint64_t> writes_{0};
    std::atomic<std::uint64_t> sent_{0};
};

} // namespace testkit
