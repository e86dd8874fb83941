#pragma once
// The scheduler that owns the link while real-time operation is engaged:
// one request outstanding at a time, chosen from what the forms posted
// (memory read or acknowledgement, learning request, output states, general
// command, clock setting, else a status poll); replies checked and handed to
// the status pages, the learning results and the event memory; refusals
// resent up to five times; silence and the controller's end bytes stop the
// connection, and the link is closed a moment later. All timers run on the
// program clock; the form and the main window are reached through callouts.

#include "core/link/LinkTimer.h"
#include "core/supervision/EventMemory.h"
#include "core/supervision/LearningResults.h"
#include "core/supervision/RequestFrames.h"
#include "core/supervision/StatusPages.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <functional>

namespace core {

using platform::AnsiString;

struct SupervisionCallouts {
    std::function<void(const AnsiString&)> SetStatusPanel2; // the communication panel
    std::function<void(const AnsiString&)> SetMessagePanel; // the message panel
    std::function<void(const AnsiString&)> SetInfoLine;     // the information line
    std::function<void(const char* resource)> SetConnexionGlyph;
    std::function<void(int)> SetConnexionTag;
    // A modem call: the kept connection dialog sends the end byte and drops
    // the call; later it is freed.
    std::function<void()> EndModemCall;
    std::function<void()> FreeModemDialog;
    std::function<void()> MemoryChanged; // the alarms tab's controls changed
};

class SupervisionEngine {
public:
    static constexpr int kMaxResends = 5;

    explicit SupervisionEngine(SupervisionCallouts callouts = {});
    ~SupervisionEngine();
    SupervisionEngine(const SupervisionEngine&) = delete;
    SupervisionEngine& operator=(const SupervisionEngine&) = delete;

    StatusSinks Sinks;
    ClockSetting Clock; // the clock box's pickers
    std::uint8_t ScanCounter = 0;
    EventMemory Memory;

    // The connection dialog engaged real-time operation; its accepted reply
    // is still in the link record's receive area.
    void StartPolling();
    void StopCommunication(const AnsiString& reason);
    void StopCommunicationUtf8(const char* reason) { StopCommunication(platform::Utf8ToAnsi(reason)); }
    // The main window's manual stop.
    void ManualStop();
    bool Polling() const { return Timer_envoi.Running() || Timer_lect.Running() || Timer_erreur.Running(); }

    LinkTimer Timer_envoi, Timer_lect, Timer_erreur, Timer_erreur_bis, Timer_fin_comm;
    void Timer_envoiTimer();
    void Timer_lectTimer();
    void Timer_erreurTimer();
    void Timer_erreur_bisTimer();
    void Timer_fin_commTimer();

    // Requests and resends.
    std::uint32_t FramesSent() const { return framesSent_; }

private:
    enum class SendKind { Data, Short, Refusal };
    void send(SendKind kind, std::uint8_t first, int n = 0, const std::uint8_t* data = nullptr);
    void sendRefusal() { send(SendKind::Refusal, 0); }
    // The last byte of the reply's first length bytes is the sum of the others.
    bool sumGood(int length) const;
    void checkReply();
    void handleGoodReply(int length);
    bool dispatchStatusReply(int length, bool mayRefuse);
    void acknowledgementStep();
    void handleNak();
    // Stops on a fault of the link: its reason stays in the communication
    // panel once the link is closed, where a stop the operator or the
    // controller asked for says the disconnection is over.
    void stopOnFault(const char* reason);
    void showControllerClock();
    void spinner();
    bool modemCall() const;
    void resetReply() { count_ = 0; }

    SupervisionCallouts callouts_;
    // The reply being received: up to the 255 bytes a length byte can announce.
    std::uint8_t reply_[256] = {};
    int count_ = 0;
    std::uint32_t framesSent_ = 0;
    bool connected_ = false; // from StartPolling until the link is closed
    AnsiString faultReason_; // why the link was lost; empty for a stop asked for
};

} // namespace core
