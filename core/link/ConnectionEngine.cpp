/*
 * Runs the connection dialog's link. The form's handlers update ConnectionParameters (copied into
 * SoftwareSettings) and ConnectionDialogControls, and each change calls the view back. Connexion
 * prepares the chosen action, opens the serial, modem or TCP link while the event loop keeps
 * pumping, then sends the login frame. Every frame sent arms Timer_lect with a read watch, the
 * resend timer and the time-out, and Timer_lectTimer hands settled replies to the handler of
 * LinkRecord.Phase. Errors are counted in LinkRecord.ErrorCount, and every ending goes through
 * Disconnect, with Timer_fin_comm closing the dialog with result 2.
 */
#include "core/link/ConnectionEngine.h"

#include "core/files/SettingsFile.h"
#include "core/files/SoftwareSettings.h"
#include "core/image/ValueFormat.h"
#include "core/link/ComPortTexts.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTexts.h"
#include "core/link/LinkTransport.h"
#include "core/link/ReplySearch.h"
#include "core/link/ReservedBits.h"
#include "platform/sys/Clock.h"
#include "platform/sys/MessageWait.h"
#include "platform/sys/SerialPort.h"
#include "platform/sys/TcpSocket.h"

#include <cstring>

namespace core {
namespace {

using platform::Utf8ToAnsi;

// Retries after which a frame sent no longer restarts the time-out.
constexpr std::int32_t kRetriesBeforeTimeout = 30;
// Bad replies retried before the next one ends the link.
constexpr std::uint8_t kErrorsRetried = 5;
// Pause before the dialog closes on its end timer.
constexpr platform::Millis kClosePause = 200;
// Pause after a link is opened, before anything is sent on it.
constexpr platform::Millis kOpenPause = 2000;
// The most controllers the network search collects into ControllerHosts.
constexpr std::size_t kMaxControllerHosts = 16;

// Empty for a number outside 1..kComPortCount, which OpenSerialPort takes as no device to look up;
// 5 gives "COM5:".
AnsiString portName(int port)
{
    if (port < 1 || port > platform::kComPortCount)
        return {};
    return "COM" + std::to_string(port) + ":";
}

} // namespace

ConnectionParameters ConnectionParameters::FromSettings()
{
    ConnectionParameters p;
    p.LinkChoice = SoftwareSettings.LinkChoice;
    p.SerialPort = SoftwareSettings.SerialPort;
    p.Host = SoftwareSettings.HostText();
    // A new settings file holds port 0: the controller's default port then.
    p.TcpPort = SoftwareSettings.TcpPort == 0 ? kDefaultTcpPort : SoftwareSettings.TcpPort;
    p.DoubleCall = SoftwareSettings.DoubleCall != 0;
    return p;
}

ConnectionEngine::ConnectionEngine(ConnectionParameters parameters, LinkCallouts callouts, ConnectionDialogView* view,
                                   ModemLink* modem)
    : Timer_lect([this] { Timer_lectTimer(); }), Timer_erreur([this] { Timer_erreurTimer(); }),
      Timer_erreur_bis([this] { Timer_erreur_bisTimer(); }), Timer_fin_comm([this] { Timer_fin_commTimer(); }),
      Timer_double_appel([this] { Timer_double_appelTimer(); }), parameters_(std::move(parameters)),
      callouts_(std::move(callouts)), view_(view), modem_(modem)
{
    // The engine registers itself as the link dialog whose hooks the frame layer calls; the
    // destructor undoes this.
    SetLinkDialog(this);
}

ConnectionEngine::~ConnectionEngine()
{
    StopReading();
    if (modem_)
        modem_->DialogGone(*this);
    // The registration is cleared only while it is still this engine, so a newer dialog registered
    // meanwhile stays registered.
    if (LinkDialog() == this)
        SetLinkDialog(nullptr);
}

void ConnectionEngine::StopReading()
{
    Timer_lect.Stop();
    platform::ReadWatches::Stop(readWatch_);
    readWatch_ = 0;
    // Forgetting the descriptor makes the next FrameSent start a fresh watch, even on the same
    // descriptor.
    watchedFd_ = -1;
}

void ConnectionEngine::CloseDescriptors()
{
    ClosePortHandle();
    CloseLinkSocket();
}

void ConnectionEngine::Changed()
{
    // Without a view the controls are still kept, just not shown.
    if (view_)
        view_->ControlsChanged();
}

void ConnectionEngine::SetInfoComm(const AnsiString& text)
{
    controls_.InfoComm = text;
    Changed();
}

void ConnectionEngine::Fail(const AnsiString& reason)
{
    // The reason is kept apart from InfoComm, which later texts overwrite, so FailureReason still
    // answers after the progress line moves on.
    failure_ = reason;
    SetInfoComm(reason);
}

void ConnectionEngine::SetInfoCommUtf8(const char* text)
{
    SetInfoComm(Utf8ToAnsi(text));
}

void ConnectionEngine::SetConnexionEnabled(bool enabled)
{
    controls_.ConnexionEnabled = enabled;
    Changed();
}

void ConnectionEngine::SetModeCaption(const AnsiString& caption)
{
    controls_.ModeCaption = caption;
    Changed();
}

void ConnectionEngine::AppendInfoComm(const AnsiString& text)
{
    controls_.InfoComm += text;
    Changed();
}

void ConnectionEngine::StatusPanel2(const AnsiString& text)
{
    if (callouts_.SetStatusPanel2)
        callouts_.SetStatusPanel2(text);
}

void ConnectionEngine::CloseModal(int result)
{
    // The result is stored first, so a view that reads Controls during CloseModal already sees it.
    controls_.ModalResult = result;
    Changed();
    if (view_)
        view_->CloseModal(result);
}

// ---- creation and choices -------------------------------------------------

void ConnectionEngine::FormCreate()
{
    // While loading_ is set, the Connex_ choice handlers and Port_routeurChange return at once, so
    // filling the controls here writes nothing back through them.
    loading_ = true;
    ReceivedByteCount = 0;
    SentByteCount = 0;
    RetryCount = 0;
    LinkRecord.DoubleCallStage = 0;
    CallConnected = CallReplyReceived = CallAbandoned = CallProceeding = 0;
    CallAlive = 1;
    CodeChangeCount = 0;
    // The image splits into full 32-byte blocks and a remainder, and lastBlockOffset_ is where the
    // partial last block starts. For example, an image of 100 bytes gives 3 blocks, 4 bytes left
    // over and offset 96.
    lastBlockQuotient_ = static_cast<int>(kImageSize) / kBlockSize;
    lastBlockRemainder_ = static_cast<int>(kImageSize) % kBlockSize;
    lastBlockOffset_ = lastBlockQuotient_ * kBlockSize;
    controls_.ChoixText = parameters_.Host;
    // A port of -1, from an emptied edit, is shown as 0.
    controls_.PortRouteurText = PadDecimal5(std::to_string(parameters_.TcpPort < 0 ? 0 : parameters_.TcpPort));
    if (parameters_.LinkChoice != 0 && parameters_.LinkChoice != 1) {
        // The list is there at once; the search waits for the dialog to show.
        FillChoixItems();
        searchPending_ = true;
    }
    LinkRecord.LoginAccepted = 0;
    // Transmission is offered only when the MayTransmit callout exists and answers true.
    controls_.TransEnabled = callouts_.MayTransmit && callouts_.MayTransmit();
    loading_ = false;
    Changed();
}

void ConnectionEngine::FormActivate()
{
    LinkRecord.DoubleCallStage = 0;
    LinkRecord.DialogActive = 1;
    // The search that FormCreate put off runs on the first activation only.
    if (searchPending_) {
        searchPending_ = false;
        FillControllerList();
    }
}

void ConnectionEngine::FormClose()
{
    RewriteSettingsFile();
}

void ConnectionEngine::CloseBox()
{
    auto& r = LinkRecord;
    // Marking the wait cancelled lets an opening that is still pumping the loop inside
    // VWKButton1Click return at once.
    cancelWait_ = waiting_;
    StopSearch();
    // An ending already under way on Timer_fin_comm is not started a second time.
    if (r.LinkKind != LinkNone && !Timer_fin_comm.Running())
        Disconnect(); // the end byte, as the Annuler button sends it
    // No end timer will run for a window that is going: the link is closed now.
    StopLinkTimers(true);
    Timer_fin_comm.Stop();
    CloseDescriptors();
    r.LinkKind = LinkNone;
    r.Phase = PhaseIdle;
    r.BlockCounter = 0;
    CallConnected = CallReplyReceived = CallAbandoned = CallProceeding = 0;
    CallAlive = 1;
}

void ConnectionEngine::Connex_localeClick()
{
    if (loading_)
        return;
    // Each choice drops the accepted login, so the next Connexion logs in again on the new link.
    parameters_.LinkChoice = SoftwareSettings.LinkChoice = 0;
    LinkRecord.LoginAccepted = 0;
    StopSearch();
}

void ConnectionEngine::Connex_distanteClick()
{
    if (loading_)
        return;
    parameters_.LinkChoice = SoftwareSettings.LinkChoice = 1;
    LinkRecord.LoginAccepted = 0;
    StopSearch();
}

void ConnectionEngine::Connex_ipClick()
{
    if (loading_)
        return;
    parameters_.LinkChoice = SoftwareSettings.LinkChoice = 2;
    // Unlike the other two choices, TCP/IP starts the search, because its host list shows the
    // controllers found.
    FillControllerList();
    LinkRecord.LoginAccepted = 0;
}

void ConnectionEngine::Simple_appelClick()
{
    parameters_.DoubleCall = false;
    SoftwareSettings.DoubleCall = 0;
}

void ConnectionEngine::Double_appelClick()
{
    parameters_.DoubleCall = true;
    SoftwareSettings.DoubleCall = 1;
}

bool ConnectionEngine::Connex_codeChange(const AnsiString& text)
{
    LinkRecord.LoginAccepted = 0;
    ParseCode5(text).Write(LinkRecord.ConnectionCode);
    // Calls 1 to 5 answer false; the sixth answers true and starts the count again.
    if (++CodeChangeCount < 6)
        return false;
    CodeChangeCount = 0;
    return true;
}

void ConnectionEngine::Num_telChange(const AnsiString& text)
{
    LinkRecord.LoginAccepted = 0;
    const PhoneNumber number = ParsePhoneNumber(text);
    number.Write(LinkRecord.PhoneNumber);
    number.Write(SoftwareSettings.PhoneNumber);
}

void ConnectionEngine::Port_routeurChange(const AnsiString& text)
{
    if (loading_)
        return;
    long value = 0;
    // The text may hold up to 10 characters, each a digit; the first non-digit stops the sum and
    // makes the whole text no number.
    bool number = !text.empty() && text.size() <= 10;
    for (char c : text) {
        number = number && c >= '0' && c <= '9';
        if (number)
            value = value * 10 + (c - '0');
    }
    // When the text is no number, SoftwareSettings.TcpPort keeps its old value; only parameters_
    // loses the port.
    if (!number) {
        parameters_.TcpPort = -1; // an empty edit: no port to connect to
        controls_.PortRouteurText.clear();
    } else {
        // Numbers above the TCP range are clamped: "70000" becomes 65535 and the edit is rewritten
        // as "65535"; "007" is shown back as "7".
        const int port = value > 65535 ? 65535 : static_cast<int>(value);
        parameters_.TcpPort = port;
        SoftwareSettings.TcpPort = static_cast<std::uint16_t>(port);
        controls_.PortRouteurText = std::to_string(port);
    }
    Changed();
}

void ConnectionEngine::choixChange(const AnsiString& text)
{
    // The blank separator and the heading of the host list are not hosts, so picking either puts
    // the stored host text back.
    if (text != Utf8ToAnsi(texts::kHostsDetected) && text != " ") {
        SoftwareSettings.SetHostText(text);
        parameters_.Host = SoftwareSettings.HostText();
        controls_.ChoixText = text;
    } else {
        controls_.ChoixText = SoftwareSettings.HostText();
    }
    Changed();
}

void ConnectionEngine::exploitClick()
{
    LinkRecord.ExploitationChosen = 1;
    controls_.Action = LinkAction::Exploitation;
    Changed();
}

void ConnectionEngine::acquClick()
{
    LinkRecord.ExploitationChosen = 0;
    controls_.Action = LinkAction::Acquisition;
    Changed();
}

void ConnectionEngine::transClick()
{
    // After an enrolment the image may not be sent. The user is warned, except while the form
    // loads, and the action falls back to acquisition.
    if (EnrolmentDone) {
        if (!loading_ && callouts_.ShowWarning)
            callouts_.ShowWarning(Utf8ToAnsi(texts::kTransmitRefusedCaption), Utf8ToAnsi(texts::kTransmitRefused));
        acquClick();
        return;
    }
    controls_.Action = LinkAction::Transmission;
    Changed();
}

void ConnectionEngine::BeginWait()
{
    waiting_ = true;
    cancelWait_ = false;
    // Connexion's state is kept so that EndWait can give it back.
    connexionBeforeWait_ = controls_.ConnexionEnabled;
    controls_.ConnexionEnabled = false;
    Changed();
}

void ConnectionEngine::EndWait()
{
    waiting_ = false;
    cancelWait_ = false;
    // Annuler or a link opened may have said otherwise meanwhile.
    if (!controls_.ConnexionEnabled && LinkRecord.LinkKind == LinkNone && !Timer_fin_comm.Running())
        controls_.ConnexionEnabled = connexionBeforeWait_;
    Changed();
}

void ConnectionEngine::Button1Click()
{
    // Only the search under way: it is what Annuler stops, not the dialog.
    const bool searchOnly = search_.Running() && !waiting_ && LinkRecord.LinkKind == LinkNone &&
                            !Timer_fin_comm.Running() && !Timer_double_appel.Running();
    search_.Stop();
    if (searchOnly)
        return;
    // Marking the wait cancelled makes an opening under way stop before Disconnect ends the link.
    cancelWait_ = waiting_;
    Disconnect();
}

void ConnectionEngine::StopSearch()
{
    searchPending_ = false;
    search_.Stop();
}

void ConnectionEngine::FillControllerList()
{
    if (waiting_ || search_.Running())
        return;
    // The progress line is saved so that SearchEnded can put it back if the searching text is
    // still shown.
    infoBeforeSearch_ = controls_.InfoComm;
    // The results of the previous search are cleared before the new search refills the list one
    // controller at a time.
    ControllerHosts.clear();
    FillChoixItems();
    SetInfoCommUtf8(texts::kSearching);
    search_.Start(parameters_.Discovery, kMaxControllerHosts, 10000, 1000);
}

void ConnectionEngine::SearchEnded()
{
    // Any text set during the search, such as a connection's progress, is left in place.
    if (controls_.InfoComm == Utf8ToAnsi(texts::kSearching))
        controls_.InfoComm = infoBeforeSearch_;
    Changed();
}

void ConnectionEngine::FillChoixItems()
{
    controls_.ChoixItems.clear();
    // The stored host is item 0 and the blank and heading lines are items 1-2; found controllers
    // follow in the order they answered.
    controls_.ChoixItems.push_back(parameters_.Host);
    controls_.ChoixItems.push_back(" ");
    controls_.ChoixItems.push_back(Utf8ToAnsi(texts::kHostsDetected));
    for (std::uint32_t address : ControllerHosts)
        controls_.ChoixItems.push_back(platform::FormatIPv4(address));
    Changed();
}

// ---- the Connexion procedure ----------------------------------------------

void ConnectionEngine::PrepareAction()
{
    auto& r = LinkRecord;
    switch (controls_.Action) {
    case LinkAction::Transmission:
        // The reserved bits are cleared in the image itself before any block of it is sent.
        ClearReservedBits(ConfigurationImage);
        controls_.Caption = Utf8ToAnsi(texts::kDialogCaptionTransmit);
        r.SecondHalf = 0;
        r.BlockCounter = 0;
        r.Phase = PhaseTransmission;
        r.ExploitationChosen = 0;
        controls_.ExploitEnabled = controls_.AcquEnabled = false;
        // No block is acknowledged yet, and -1 means no block is awaiting its status byte.
        acknowledged_ = 0;
        outstanding_ = -1;
        break;
    case LinkAction::Acquisition:
        r.Phase = PhaseAcquisition;
        controls_.Caption = Utf8ToAnsi(texts::kDialogCaptionAcquire);
        r.SecondHalf = 0;
        r.ExploitationChosen = 0;
        controls_.TransEnabled = false;
        EnrolmentDone = 0;
        nextAcquired_ = 0;
        break;
    case LinkAction::Exploitation:
        // Exploitation reads the image like an acquisition does; only ExploitationChosen = 1 tells
        // the two apart.
        r.Phase = PhaseAcquisition;
        controls_.Caption = Utf8ToAnsi(texts::kDialogCaptionExploit);
        r.SecondHalf = 0;
        r.ExploitationChosen = 1;
        controls_.TransEnabled = false;
        EnrolmentDone = 0;
        nextAcquired_ = 0;
        break;
    }
    // The open page form is closed for acquisition and transmission, never for exploitation.
    if (r.ExploitationChosen != 1 && callouts_.CloseOpenForm)
        callouts_.CloseOpenForm();
    Changed();
}

void ConnectionEngine::VWKButton1Click()
{
    auto& r = LinkRecord;
    // A click that arrives while an opening pumps the loop would nest a second opening, so it is
    // ignored.
    if (waiting_)
        return;
    PrepareAction();
    EndSendFailures = 0;
    r.ErrorCount = 0;
    // The action is already prepared, but no new link is opened while the previous link's end
    // timer runs.
    if (Timer_fin_comm.Running()) {
        SetInfoCommUtf8(texts::kPleaseWait);
        return;
    }
    linkCut_ = false;
    failure_.clear();
    // A descriptor left open is closed before a new link is opened: never two.
    CloseDescriptors();
    r.LinkKind = LinkNone;
    r.BlockCounter = 0;
    r.ModemCall = 0;
    r.AcquisitionEnd = 0;
    r.LineAnswersAtOnce = 0;
    controls_.Progress = 0;
    transferDone_ = false;

    // The opening and the pause after it run the program's loop; Annuler
    // or the close box end them, and have then ended the link themselves.
    BeginWait();
    bool opened = false;
    if (parameters_.LinkChoice == 0)
        opened = OpenSerialPort();
    else if (parameters_.LinkChoice == 1)
        opened = OpenModemLine();
    else
        opened = OpenTcpLink();
    // A cancel during the opening skips the 2 s pause. The pause itself runs the loop and ends
    // early when the wait is cancelled.
    bool cancelled = cancelWait_;
    if (!cancelled)
        cancelled = platform::PumpUntilReady(-1, platform::WaitFor::Readable, kOpenPause, WaitCancelled()) ==
                    platform::WaitEnd::Cancelled;
    EndWait();
    if (cancelled)
        return;

    if (!opened) {
        // The opener's own reason is the one the user keeps.
        const AnsiString reason = failure_;
        // Fail writes the general text to both the line and failure_; the opener's reason then
        // replaces it in failure_ only.
        Fail(Utf8ToAnsi(texts::kCannotOpen));
        if (!reason.empty())
            failure_ = reason;
        Disconnect();
        return;
    }
    controls_.OctRec = controls_.OctEnv = 0;
    ReceivedByteCount = 0;
    SentByteCount = 0;
    Changed();

    if (r.LinkKind == LinkModem) {
        const int dialled = modem_ ? modem_->DialModem(*this) : 0;
        if (dialled == 0) {
            Disconnect();
            // With exploitation chosen, a failed dial still leaves the link marked as a modem, and
            // the dialog closes at once with result 2.
            if (r.ExploitationChosen) {
                r.LinkKind = LinkModem;
                CloseModal(2);
                return;
            }
        } else if (dialled == 1) {
            SetInfoCommUtf8(texts::kModemConnecting);
            StatusPanel2(Utf8ToAnsi(texts::kModemConnecting));
            // 32 marks a connected modem call; a time-out then reports the line busy rather than a
            // plain time-out.
            r.ModemCall = 32;
            SendLoginFrame(1, ReceiveFlush::BeforeSend);
        } else if (dialled == 2) {
            SetInfoCommUtf8(texts::kDoubleCallRunning);
            StatusPanel2(Utf8ToAnsi(texts::kDoubleCallRunning));
            // The double call goes on through Timer_double_appel, which calls the modem's
            // DoubleCallTick every 14 s.
            Timer_double_appel.Restart(14000);
        } else {
            // A dial result outside 0-2 also ends the link.
            Disconnect();
        }
    } else if (r.LinkKind == LinkSerial) {
        SetInfoCommUtf8(texts::kLocalConnecting);
        StatusPanel2(Utf8ToAnsi(texts::kLocalConnecting));
        SendLoginFrame(1, ReceiveFlush::BeforeSend);
    } else if (r.LinkKind == LinkTcp) {
        SetInfoCommUtf8(texts::kEthernetConnecting);
        StatusPanel2(Utf8ToAnsi(texts::kEthernetConnecting));
        SendLoginFrame(1, ReceiveFlush::BeforeSend);
    }

    // Whatever path left no link at this point, the user is warned and the dialog closes with
    // result 2.
    if (r.LinkKind == LinkNone) {
        if (callouts_.ShowWarning)
            callouts_.ShowWarning(Utf8ToAnsi(texts::kNoLinkCaption), Utf8ToAnsi(texts::kNoLink));
        CloseModal(2);
    }
}

bool ConnectionEngine::OpenSerialPort()
{
    const AnsiString name = portName(parameters_.SerialPort);
    platform::ComPort device;
    // The scanned table is indexed from 0, so COM5 reads entry 4.
    if (!name.empty())
        device = platform::ScanComPorts()[static_cast<std::size_t>(parameters_.SerialPort - 1)];
    const int fd = platform::OpenSerialDevice(device.path);
    if (fd < 0) {
        const AnsiString refusal = ComPortRefusal(device);
        // The refusal, when there is one, follows in parentheses, as in "... COM5: (ttyUSB0
        // réservé au groupe dialout)".
        Fail(Utf8ToAnsi(texts::kPortOpenFailed) + name + (refusal.empty() ? "" : " (" + refusal + ")"));
        return false;
    }
    // The descriptor and link kind are recorded before configuring, so a configuration failure
    // counts as a failed opening of a link that Disconnect still has to end.
    LinkRecord.PortHandle = fd;
    controls_.ConnexionEnabled = false;
    LinkRecord.LinkKind = LinkSerial;
    SetInfoComm(Utf8ToAnsi(texts::kPortOpened) + name + Utf8ToAnsi(texts::kPortOpenedTail));
    return platform::ConfigureSerialPort(fd);
}

bool ConnectionEngine::OpenTcpLink()
{
    std::uint32_t address = 0;
    if (!platform::ResolveIPv4(platform::AnsiToUtf8(parameters_.Host), address)) {
        Fail(Utf8ToAnsi(texts::kCannotResolve));
        return false;
    }
    std::memcpy(LinkRecord.PeerAddress, &address, 4); // network order: first octet first
    const int port = parameters_.TcpPort;
    SetInfoCommUtf8(texts::kEthernetConnecting);
    // A port of -1 from an emptied edit gives no descriptor, and no connect is tried. The connect
    // itself pumps the loop and stops when the wait is cancelled.
    const int fd = port < 0 || port > 65535
                       ? -1
                       : platform::TcpConnectPumping(address, static_cast<std::uint16_t>(port),
                                                     platform::kTcpConnectTimeout, WaitCancelled());
    if (fd < 0) {
        if (!cancelWait_) // Annuler has said what happens
            Fail(Utf8ToAnsi(texts::kConnectFailed));
        return false;
    }
    LinkSocket = fd;
    controls_.ConnexionEnabled = false;
    LinkRecord.LinkKind = LinkTcp;
    SetInfoCommUtf8(texts::kTcpTrying);
    return true;
}

bool ConnectionEngine::OpenModemLine()
{
    return modem_ && modem_->OpenModemLine(*this);
}

// ---- timers ---------------------------------------------------------------

void ConnectionEngine::FrameSent()
{
    controls_.OctEnv = static_cast<std::int32_t>(SentByteCount);
    if (LinkRecord.LinkKind != LinkNone) {
        // Timer_lect polls every 10 ms and the read watch answers at once; both lead to
        // Timer_lectTimer.
        Timer_lect.Restart(10);
        const int fd = LinkDescriptor();
        // The watch is replaced only when the descriptor has changed, for example after a new link
        // was opened.
        if (fd != watchedFd_) {
            platform::ReadWatches::Stop(readWatch_);
            readWatch_ = platform::ReadWatches::Start(fd, [this] { LinkReadable(); });
            watchedFd_ = fd;
        }
    }
    // The frame goes again after 1 s without a reply. After 30 retries the 5 s time-out is no
    // longer pushed back, so it fires 5 s after its last restart.
    Timer_erreur_bis.Restart(1000);
    if (RetryCount < kRetriesBeforeTimeout)
        Timer_erreur.Restart(5000);
    Changed();
}

void ConnectionEngine::StopLinkTimers(bool withDoubleCall)
{
    StopReading();
    Timer_erreur.Stop();
    Timer_erreur_bis.Stop();
    if (withDoubleCall)
        Timer_double_appel.Stop();
}

void ConnectionEngine::RestartEndTimer()
{
    Timer_fin_comm.Restart(1000);
}

void ConnectionEngine::Timer_lectTimer()
{
    const std::size_t arrived = ReceiveIntoArea();
    if (arrived == 0) {
        // When no bytes came and the peer hung up, the link is reported cut.
        if (LinkHungUp()) {
            LinkLost();
            return;
        }
        // Bytes that came too soon may have waited long enough.
        if (!EarlyBytesHeld())
            return;
    } else {
        ReceivedByteCount += static_cast<std::int32_t>(arrived);
        controls_.OctRec = ReceivedByteCount;
        Changed();
    }
    // Bytes still held back, or none gathered, wait for a later tick.
    if (!SettleEarlyBytes() || LinkRecord.RxCount == 0)
        return;
    switch (LinkRecord.Phase) {
    case PhaseTransmission: OnTransmitReply(); break;
    case PhaseAcquisition: OnAcquireReply(); break;
    case PhaseEngaged: OnEngagePhaseReply(); break;
    // Replies that arrive in any other phase, such as idle, are left unhandled.
    default: break;
    }
}

void ConnectionEngine::Timer_erreur_bisTimer()
{
    // Once the link is ended, nothing is sent on it again.
    if (LinkRecord.LinkKind == LinkNone || Timer_fin_comm.Running()) {
        Timer_erreur_bis.Stop();
        return;
    }
    // Each resend counts as a retry and shows on the hidden Cp_erreur panel.
    ++RetryCount;
    controls_.CpErreur = std::to_string(RetryCount);
    Changed();
    // On a modem the stale received bytes are flushed before the login frame goes again.
    if (LinkRecord.LinkKind == LinkModem)
        FlushReceive();
    SendLoginFrame(1, ReceiveFlush::BeforeSend);
}

void ConnectionEngine::Timer_erreurTimer()
{
    // ModemCall 32, set when a dial connected, turns the time-out into the busy message.
    Fail(Utf8ToAnsi(LinkRecord.ModemCall == 32 ? texts::kBusy : texts::kTimeout));
    Disconnect();
}

void ConnectionEngine::Timer_double_appelTimer()
{
    // Without a modem there is nothing to tick, so the timer stops itself.
    if (modem_)
        modem_->DoubleCallTick(*this);
    else
        Timer_double_appel.Stop();
}

void ConnectionEngine::Timer_fin_commTimer()
{
    auto& r = LinkRecord;
    // A modem link keeps its kind; only the direct links are marked none here.
    if (r.LinkKind == LinkSerial || r.LinkKind == LinkTcp)
        r.LinkKind = LinkNone;
    ClosePortHandle();
    StopReading();
    Timer_erreur.Stop();
    Timer_fin_comm.Stop();
    Timer_double_appel.Stop();
    r.BlockCounter = 0;
    CallConnected = CallReplyReceived = CallAbandoned = CallProceeding = 0;
    CallAlive = 1;
    // The disconnected note is added only while the window is shown.
    if (controls_.Visible)
        AppendInfoComm(Utf8ToAnsi(texts::kDisconnected));
    // The 200 ms sleep blocks the loop before the dialog closes with result 2.
    platform::Clock::Sleep(kClosePause);
    CloseModal(2);
}

// ---- errors and ending ----------------------------------------------------

void ConnectionEngine::OnLinkError()
{
    auto& r = LinkRecord;
    // The first five errors only count: ErrorCount goes from 0 to 5, the resend interval grows to
    // 1300 ms and the counter turns red. The sixth error ends the link.
    if (r.ErrorCount < kErrorsRetried) {
        ++r.ErrorCount;
        Timer_erreur_bis.SetInterval(1300);
        controls_.CpErreurRed = true;
        Changed();
        return;
    }
    Fail(Utf8ToAnsi(texts::kLinkError));
    Disconnect();
    controls_.ConnexionEnabled = true;
    Changed();
}

void ConnectionEngine::OnRefused()
{
    auto& r = LinkRecord;
    // At five errors the refusal is handed to OnLinkError, which then ends the link.
    if (r.ErrorCount >= kErrorsRetried) {
        OnLinkError(); // the sixth error ends the link
        return;
    }
    ++r.ErrorCount;
    controls_.CpErreurRed = true;
    ResendLastFrame(ReceiveFlush::BeforeSend);
    Changed();
}

void ConnectionEngine::OnWrongCode()
{
    Fail(Utf8ToAnsi(texts::kWrongCode));
    Disconnect();
    controls_.ConnexionEnabled = true;
    Changed();
}

void ConnectionEngine::OnBlocked()
{
    Fail(Utf8ToAnsi(texts::kBlocked));
    Disconnect();
    controls_.ConnexionEnabled = true;
    Changed();
}

void ConnectionEngine::LinkLost()
{
    // A hang-up seen after the link has ended, or while its end timer runs, is not reported as a
    // cut.
    if (LinkRecord.LinkKind == LinkNone || Timer_fin_comm.Running())
        return;
    linkCut_ = true;
    StopReading();
    Fail(Utf8ToAnsi(texts::kLinkCut));
    StatusPanel2(Utf8ToAnsi(texts::kLinkCut));
    Disconnect();
}

void ConnectionEngine::Disconnect()
{
    auto& r = LinkRecord;
    // Once a call is abandoned, later calls do nothing unless exploitation was chosen; FormCreate,
    // CloseBox and Timer_fin_comm clear the flag.
    if (CallAbandoned && !r.ExploitationChosen)
        return;
    // An exploitation call on the modem is ended through EndCall as by the supervision; the
    // dialog's timers and Connexion stay as they are.
    if (r.ExploitationChosen && r.LinkKind == LinkModem) {
        if (modem_)
            modem_->EndCall(*this, true);
    } else {
        CallAbandoned = 1;
        if (r.LinkKind == LinkModem && modem_)
            modem_->EndCall(*this, false);
        CloseLink();
        Timer_double_appel.Stop();
        Timer_erreur_bis.Stop();
        r.ModemCall = 0;
        controls_.ConnexionEnabled = true;
        // With double call chosen, the exploitation choice survives the disconnection.
        if (!parameters_.DoubleCall)
            r.ExploitationChosen = 0;
        if (r.DoubleCallStage == 2)
            r.DoubleCallStage = 0;
    }
    // A TCP socket is closed here on either path, and the link becomes none.
    if (r.LinkKind == LinkTcp) {
        CloseLinkSocket();
        r.LinkKind = LinkNone;
    }
    r.Phase = PhaseIdle;
    // A transfer that did not go whole shows no progress.
    if (!transferDone_)
        controls_.Progress = 0;
    Changed();
}

} // namespace core
