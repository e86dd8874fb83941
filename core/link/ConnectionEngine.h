#pragma once
// The working part of the connection dialog: it opens the serial or TCP link
// (or a modem call through ModemLink), logs in with the connection code,
// acquires or transmits the configuration image, engages real-time
// operation, counts errors, retries, times out and disconnects. The dialog's
// form shows ConnectionDialogControls and calls the handlers below, which
// bear the names of its own handlers and timers.

#include "core/image/ConfigurationImage.h"
#include "core/link/ControllerSearch.h"
#include "core/link/FrameLayer.h"
#include "core/link/LinkTimer.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/ReadWatch.h"
#include "platform/sys/UdpDiscovery.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

using platform::AnsiString;

// The action radios: exploit, acqu, trans.
enum class LinkAction { Exploitation, Acquisition, Transmission };

// The controller's own TCP port.
constexpr int kDefaultTcpPort = 10001;

// The dialog's choices, as the settings record keeps them; the choice
// handlers below write them back into SoftwareSettings.
struct ConnectionParameters {
    int LinkChoice = 0;            // 0 serial, 1 modem, any other value TCP/IP
    int SerialPort = 1;            // 1..18 for "COM1:".."COM18:"
    std::string Host;              // host name or dotted address (CP1252 text)
    int TcpPort = kDefaultTcpPort; // the port edit's number; -1 when the edit is empty
    bool DoubleCall = false;       // Double_appel selected
    platform::DiscoveryTarget Discovery = platform::DefaultDiscoveryTarget();

    // The choices of SoftwareSettings.
    static ConnectionParameters FromSettings();
};

// What the dialog's controls show; the engine keeps it, the form mirrors it.
struct ConnectionDialogControls {
    AnsiString Caption;
    AnsiString InfoComm; // Info_comm
    AnsiString CpErreur; // Cp_erreur: the retry count (hidden panel)
    bool CpErreurRed = false;
    std::int32_t OctEnv = 0; // Oct_env: bytes sent
    std::int32_t OctRec = 0; // Oct_rec: bytes received
    int Progress = 0;        // ProgressBar1
    bool ConnexionEnabled = true;
    bool ExploitEnabled = true, AcquEnabled = true, TransEnabled = false;
    LinkAction Action = LinkAction::Exploitation;
    std::vector<AnsiString> ChoixItems; // the host list of choix
    AnsiString ChoixText;
    AnsiString PortRouteurText; // Port_routeur
    AnsiString ModeCaption;     // caption of the Mode panel
    bool Visible = true;
    int ModalResult = 0; // 1 engaged, 2 closed or link ended, 3 bad engagement reply
};
constexpr int kProgressMax = 511;

// The dialog's form: told when controls change and when it is to close.
class ConnectionDialogView {
public:
    virtual ~ConnectionDialogView() = default;
    virtual void ControlsChanged() {}
    virtual void CloseModal(int modalResult) {}
};

// Services of the rest of the program that the link calls; an empty one is
// skipped.
struct LinkCallouts {
    std::function<void(const AnsiString&)> SetStatusPanel2; // the main window's communication panel
    // A message box with the warning icon and an OK button.
    std::function<void(const AnsiString& caption, const AnsiString& text)> ShowWarning;
    std::function<void()> UpdateMainCaption;
    std::function<void()> LoadDefaultRights;
    std::function<void()> ApplyUserRights;
    std::function<void()> CloseOpenForm; // closes the open page form; no photo screen is current
    // The current user has right B and an acquisition was made, or the factory code is in force.
    std::function<bool()> MayTransmit;
};

class ConnectionEngine;

// The telephone-modem transport; none is plugged in while it is not built.
// Its data stream is a descriptor in LinkRecord.PortHandle (LinkModem).
class ModemLink {
public:
    virtual ~ModemLink() = default;
    virtual bool OpenModemLine(ConnectionEngine& dialog) = 0;
    // 0 failed, 1 connected, 2 double call started.
    virtual int DialModem(ConnectionEngine& dialog) = 0;
    // Ends the call: by the supervision (Exploitation chosen) or by the dialog itself.
    virtual void EndCall(ConnectionEngine& dialog, bool bySupervision) = 0;
    virtual void DoubleCallTick(ConnectionEngine& dialog) = 0;
    // The dialog goes: nothing of the call reports to it any more.
    virtual void DialogGone(ConnectionEngine& dialog) = 0;
};

class ConnectionEngine : public LinkDialogHooks {
public:
    static constexpr int kBlockSize = 32;
    static constexpr int kBlockCount = 448;
    static constexpr int kLowBlocks = 256;
    static constexpr std::uint8_t CmdImageLow = 0x01, CmdImageHigh = 0x21;
    static constexpr std::uint8_t ReplyImageLow = 0x81, ReplyImageHigh = 0xA1;
    static constexpr std::uint8_t CmdEngage = 0x41, ReplyEngage = 0xC1;
    static constexpr std::uint8_t LoginOk = 0, LoginRetry = 4, LoginWrongCode = 5, LoginBlocked = 6;

    ConnectionEngine(ConnectionParameters parameters, LinkCallouts callouts = {}, ConnectionDialogView* view = nullptr,
                     ModemLink* modem = nullptr);
    ~ConnectionEngine() override;
    ConnectionEngine(const ConnectionEngine&) = delete;
    ConnectionEngine& operator=(const ConnectionEngine&) = delete;

    const ConnectionDialogControls& Controls() const { return controls_; }
    const ConnectionParameters& Parameters() const { return parameters_; }

    // Creation, activation and closing of the dialog. The main window clears
    // LinkRecord.DialogActive once the dialog's modal run is over.
    void FormCreate();
    // With TCP/IP chosen, the first activation starts the network search.
    void FormActivate();
    // Rewrites the settings file whatever the dialog's result.
    void FormClose();
    // The user closed the dialog's window (its close box): a link it still
    // works on is ended at once, and the image stays as it was.
    void CloseBox();

    // Choices; each is kept in SoftwareSettings as well. Leaving TCP/IP
    // stops the network search, which only that choice shows.
    void Connex_localeClick();
    void Connex_distanteClick();
    void Connex_ipClick();
    void Simple_appelClick();
    void Double_appelClick();
    // The texts of the edits. Connex_codeChange answers true when the focus
    // is to move to the Connexion button (every sixth change).
    bool Connex_codeChange(const AnsiString& text);
    void Num_telChange(const AnsiString& text);
    void Port_routeurChange(const AnsiString& text);
    void choixChange(const AnsiString& text);
    void exploitClick();
    void acquClick();
    void transClick();
    void rafraichirClick() { FillControllerList(); }
    // Starts the network search, which goes on beside the dialog: each
    // controller that answers joins the host list at once, and a host
    // already given can be connected to meanwhile. A search or a connect
    // under way makes it do nothing.
    void FillControllerList();
    bool Searching() const { return search_.Running(); }

    // Connexion and Annuler buttons. Annuler ends at once the opening of a
    // link under way; while only the network search runs, it stops the
    // search and the dialog stays.
    void VWKButton1Click();
    void Button1Click();
    // The opening of a link is under way (the loop runs inside it).
    bool Waiting() const { return waiting_; }

    // Openers.
    bool OpenSerialPort();
    bool OpenTcpLink();
    bool OpenModemLine();

    // Timers.
    LinkTimer Timer_lect, Timer_erreur, Timer_erreur_bis, Timer_fin_comm, Timer_double_appel;
    void Timer_lectTimer();
    void Timer_erreurTimer();
    void Timer_erreur_bisTimer();
    void Timer_fin_commTimer();
    void Timer_double_appelTimer();
    // The link's descriptor is readable: the same handler as Timer_lect's
    // tick, run as soon as bytes arrive.
    void LinkReadable() { Timer_lectTimer(); }

    // Replies, by LinkRecord.Phase.
    void OnTransmitReply();
    void OnAcquireReply();
    void OnEngagePhaseReply();
    void OnEngageReply();
    // A block reply of either half, found behind stray bytes.
    void OnBlockReply();
    void OnAcquisitionDone();

    // Senders.
    void SendNextBlock();
    void RequestNextBlock(std::uint8_t command);

    // Failure paths.
    void OnLinkError();
    // The controller refused the last block or engagement request: it goes
    // again at once, counted as an error, without a new login.
    void OnRefused();
    void OnWrongCode();
    void OnBlocked();

    // LinkDialogHooks
    void FrameSent() override;
    void Disconnect() override;
    void LinkLost() override;
    void StopLinkTimers(bool withDoubleCall) override;
    void AppendInfoComm(const AnsiString& text) override;
    void RestartEndTimer() override;

    // Dialog state.
    std::int32_t RetryCount = 0;
    std::int32_t ReceivedByteCount = 0;
    std::uint8_t CodeChangeCount = 0;
    std::vector<std::uint32_t> ControllerHosts; // network order
    std::uint8_t CallConnected = 0, CallAlive = 1, CallAbandoned = 0, CallReplyReceived = 0, CallProceeding = 0;

    // Blocks acknowledged by the controller in this transmission, in order.
    int AcknowledgedBlocks() const { return acknowledged_; }
    // The controller or the network cut the link while the dialog worked on it.
    bool LinkWasCut() const { return linkCut_; }
    // Why the last connection failed, as the progress line said it (the
    // opener's reason rather than the general text after it); empty when it
    // did not fail or the user ended it.
    const AnsiString& FailureReason() const { return failure_; }

    // For the form and the modem: text of the progress line.
    void SetInfoComm(const AnsiString& text);
    void SetInfoCommUtf8(const char* text);
    // The dialog's window was shown or hidden (it stays alive, hidden, while
    // an engaged modem call lasts).
    void SetVisible(bool visible) { controls_.Visible = visible; }
    // For the modem: the Connexion button and the Mode panel's caption.
    void SetConnexionEnabled(bool enabled);
    void SetModeCaption(const AnsiString& caption);

private:
    void PrepareAction();
    void SearchEnded();
    // Ends the network search, and the one the dialog's showing would start.
    void StopSearch();
    // The host list: the stored host, a blank line, the heading, the controllers found.
    void FillChoixItems();
    void ResumeTransmission();
    void ResumeAcquisition();
    void CommitAcquiredImage();
    void StatusPanel2(const AnsiString& text);
    // Shows the reason the connection failed and keeps it.
    void Fail(const AnsiString& reason);
    void CloseModal(int result);
    // Marks the start and end of a wait that runs the loop; Connexion is
    // disabled meanwhile, so that it never runs inside itself.
    void BeginWait();
    void EndWait();
    std::function<bool()> WaitCancelled()
    {
        return [this] { return cancelWait_; };
    }
    void Changed();
    // Timer_lect and the watch of the link's descriptor go together.
    void StopReading();
    // Closes the port and the socket; the link is none.
    void CloseDescriptors();

    ConnectionParameters parameters_;
    LinkCallouts callouts_;
    ConnectionDialogView* view_;
    ModemLink* modem_;
    ConnectionDialogControls controls_;
    bool loading_ = false;
    bool linkCut_ = false;
    AnsiString failure_;
    bool waiting_ = false;
    bool cancelWait_ = false;
    bool connexionBeforeWait_ = true;
    bool searchPending_ = false;
    AnsiString infoBeforeSearch_;
    platform::WatchHandle readWatch_ = 0;
    int watchedFd_ = -1;

    // Division of the image into blocks, computed when the dialog is created.
    int lastBlockQuotient_ = 0, lastBlockRemainder_ = 0, lastBlockOffset_ = 0;

    int acknowledged_ = 0;      // transmission: blocks acknowledged in order
    int outstanding_ = -1;      // transmission: the block awaiting its status byte
    int nextAcquired_ = 0;      // acquisition: the next block expected
    bool transferDone_ = false; // the image went whole, either way
    std::uint8_t scratch_[kImageSize] = {};

    ControllerSearch search_{[this](std::uint32_t address) {
                                 ControllerHosts.push_back(address);
                                 FillChoixItems();
                             },
                             [this] { SearchEnded(); }};
};

} // namespace core
