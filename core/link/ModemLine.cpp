/*
 * Drives a telephone modem through the line API to reach the controller. OpenModemLine initialises
 * the line application and opens the device at SoftwareSettings.ModemIndex. DialModem then places
 * the call and runs the message loop until LineCallback has set the dialog's Call* flags. On a
 * connected call, Startup moves the call's data stream into LinkRecord.PortHandle for the frame
 * layer. dialog_ is the state shared with the callback: every entry point sets it, and DialogGone
 * clears it so later line messages are ignored.
 */
#include "core/link/ModemLine.h"

#include "core/files/SoftwareSettings.h"
#include "core/image/ValueFormat.h"
#include "core/link/FrameLayer.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "core/link/ModemTexts.h"
#include "platform/sys/MessageWait.h"
#include "platform/sys/SerialPort.h"

#include <string>

namespace core {
namespace {

using namespace platform;

// These two bounds are the version range offered to lineNegotiateAPIVersion.
constexpr std::uint32_t kApiLow = 0x00010000;
constexpr std::uint32_t kApiHigh = 0x00090000;
// Passed to lineOpen as the version to open with.
constexpr std::uint32_t kApiOpen = 0x00010004;
// Handed to lineOpen as the callback instance; LineCallback ignores that argument.
constexpr std::uintptr_t kCallbackInstance = 123;
// Longest wait for a written byte to leave the port.
constexpr Millis kWriteDrain = 1000;

// The same parameters serve lineOpen and lineMakeCall. A maximum rate of 0 sets no upper limit.
LINECALLPARAMS callParams()
{
    LINECALLPARAMS p;
    p.dwTotalSize = 112;
    p.dwBearerMode = LINEBEARERMODE_VOICE;
    p.dwMinRate = 4800;
    p.dwMaxRate = 0;
    p.dwMediaMode = LINEMEDIAMODE_DATAMODEM;
    p.dwAddressMode = LINEADDRESSMODE_ADDRESSID;
    return p;
}

// States not listed here give nullptr, so LineCallback shows no text for them.
const char* lineDevStateName(std::uintptr_t state)
{
    switch (state) {
    case LINEDEVSTATE_OPEN: return "LINEDEVSTATE_OPEN";
    case LINEDEVSTATE_NUMCALLS: return "LINEDEVSTATE_NUMCALLS";
    case LINEDEVSTATE_SIGNAL: return "LINEDEVSTATE_SIGNAL";
    case LINEDEVSTATE_LOCK: return "LINEDEVSTATE_LOCK";
    case LINEDEVSTATE_CAPSCHANGE: return "LINEDEVSTATE_CAPSCHANGE";
    case LINEDEVSTATE_CONFIGCHANGE: return "LINEDEVSTATE_CONFIGCHANGE";
    case LINEDEVSTATE_TRANSLATECHANGE: return "LINEDEVSTATE_TRANSLATECHANGE";
    case LINEDEVSTATE_COMPLCANCEL: return "LINEDEVSTATE_COMPLCANCEL";
    case LINEDEVSTATE_REMOVED: return "LINEDEVSTATE_REMOVED";
    default: return nullptr;
    }
}

} // namespace

// For example, a formatted "01+23-45" becomes "01,23W45".
std::string DialableNumber(const std::uint8_t phoneNumber[8])
{
    std::string text = FormatPhoneNumber(PhoneNumber::Read(phoneNumber));
    for (char& c : text) {
        if (c == '+')
            c = ',';
        else if (c == '-')
            c = 'W';
    }
    return text;
}

ModemLine::~ModemLine()
{
    if (LineApp)
        HangUpLine();
}

// The handles are released in dependency order: call, then line, then application. Zeroing them
// lets the destructor and OpenModemLine skip a second hang-up.
void ModemLine::HangUpLine()
{
    lineDrop(Call, nullptr, 0);
    lineDeallocateCall(Call);
    lineClose(Line);
    lineShutdown(LineApp);
    LineApp = 0;
    Line = 0;
    Call = 0;
}

// Returns false after an init or open failure. It also returns true when version negotiation
// fails, but in that case LinkKind is not set to LinkModem.
bool ModemLine::OpenModemLine(ConnectionEngine& dialog)
{
    dialog_ = &dialog;
    // The modem list holds data-modem lines only, so a position in it is the
    // device itself.
    DeviceId = static_cast<std::uint32_t>(SoftwareSettings.ModemIndex);
    if (LineApp)
        HangUpLine(); // a line still open is closed before another is opened
    LineApp = 0;
    Line = 0;
    Call = 0;
    CallParams = callParams();

    std::uint32_t devices = 0;
    // dialog_ is already set at this point, so line messages that arrive during initialisation
    // reach the dialog.
    if (lineInitialize(
            &LineApp,
            [this](std::uint32_t d, std::uint32_t m, std::uintptr_t i, std::uintptr_t p1, std::uintptr_t p2,
                   std::uintptr_t p3) { LineCallback(d, m, i, p1, p2, p3); },
            "Veltrix", &devices) != 0) {
        dialog.SetInfoCommUtf8(texts::kLineInitError);
        dialog.SetInfoCommUtf8(texts::kCheckHardware);
        lineShutdown(LineApp);
        LineApp = 0;
        return false;
    }
    if (lineNegotiateAPIVersion(LineApp, 0, kApiLow, kApiHigh, &ApiVersion, &ExtensionId) != 0) {
        // No line: the Connexion procedure ends with its "no link" box.
        lineShutdown(LineApp);
        LineApp = 0;
        return true;
    }
    // A line that cannot be opened ends the connection through the dialog before returning false.
    if (lineOpen(LineApp, DeviceId, &Line, kApiOpen, 0, kCallbackInstance, LINECALLPRIVILEGE_OWNER,
                 LINEMEDIAMODE_DATAMODEM, &CallParams) != 0) {
        lineShutdown(LineApp);
        LineApp = 0;
        Line = 0;
        dialog.Disconnect();
        return false;
    }
    dialog.SetConnexionEnabled(false);
    LinkRecord.LinkKind = LinkModem;
    return true;
}

// The first loop waits for Startup to set CallConnected and gives 0 as soon as the call dies or is
// abandoned. If the call proceeds while a double call is configured and none has begun, the stage
// becomes 1 and the function returns 2 without waiting further.
int ModemLine::DialModem(ConnectionEngine& dialog)
{
    dialog_ = &dialog;
    const std::string destination = DialableNumber(LinkRecord.PhoneNumber);
    if (lineMakeCall(Line, &Call, destination.c_str(), 0, &CallParams) < 0) {
        dialog.SetModeCaption(Utf8ToAnsi(texts::kMakeCallRefused));
        return 0;
    }
    dialog.CallConnected = 0;
    for (;;) {
        PumpMessagesAndWait(kDialPumpStep);
        if (dialog.CallConnected == 1)
            break;
        if (dialog.CallAlive == 0 || dialog.CallAbandoned == 1)
            return 0;
        // Clearing CallProceeding and requiring stage 0 means the redial made at stage 2 goes on
        // to a normal connection.
        if (dialog.CallProceeding == 1 && dialog.Parameters().DoubleCall && LinkRecord.DoubleCallStage == 0) {
            dialog.CallProceeding = 0;
            LinkRecord.DoubleCallStage = 1;
            return 2;
        }
    }
    // Once connected, the result waits for lineMakeCall's LINE_REPLY. It is 1 only if the call is
    // still connected when that reply arrives.
    for (;;) {
        if (dialog.CallReplyReceived == 1)
            return dialog.CallConnected == 1 ? 1 : 0;
        if (dialog.CallAlive == 0 || dialog.CallAbandoned == 1)
            return 0;
        PumpMessagesAndWait(kDialPumpStep);
    }
}

// A LINE_CALLSTATE message replaces Call with the handle it carries.
void ModemLine::LineCallback(std::uint32_t hDevice, std::uint32_t dwMessage, std::uintptr_t, std::uintptr_t dwParam1,
                             std::uintptr_t dwParam2, std::uintptr_t)
{
    ConnectionEngine* dialog = dialog_;
    if (!dialog)
        return;
    auto text = [dialog](const char* utf8) { dialog->SetInfoCommUtf8(utf8); };
    switch (dwMessage) {
    case LINE_CALLSTATE:
        Call = hDevice;
        switch (dwParam1) {
        case LINECALLSTATE_IDLE:
            text(texts::kCallIdle);
            dialog->CallConnected = 0;
            dialog->CallAlive = 0;
            break;
        case LINECALLSTATE_OFFERING: text(texts::kCallOffering); break;
        case LINECALLSTATE_ACCEPTED: text(texts::kCallAccepted); break;
        case LINECALLSTATE_DIALTONE: text(texts::kCallDialtone); break;
        case LINECALLSTATE_DIALING: text(texts::kCallDialing); break;
        case LINECALLSTATE_RINGBACK: text(texts::kCallRingback); break;
        case LINECALLSTATE_BUSY:
            text(texts::kCallBusy);
            dialog->CallAlive = 0;
            break;
        case LINECALLSTATE_SPECIALINFO: text("LINECALLSTATE_SPECIALINFO"); break;
        // The data stream is taken only if the call information can be read; otherwise no flag
        // changes.
        case LINECALLSTATE_CONNECTED: {
            LINECALLINFO info;
            if (lineGetCallInfo(Call, &info) == 0)
                Startup();
            break;
        }
        case LINECALLSTATE_PROCEEDING:
            text(texts::kCallProceeding);
            dialog->CallProceeding = 1;
            break;
        case LINECALLSTATE_ONHOLD:
            text(texts::kCallOnHold);
            dialog->CallAlive = 0;
            break;
        case LINECALLSTATE_CONFERENCED: text("LINECALLSTATE_CONFERENCED"); break;
        case LINECALLSTATE_ONHOLDPENDCONF: text("LINECALLSTATE_ONHOLDPENDCONF"); break;
        case LINECALLSTATE_ONHOLDPENDTRANSFER: text("LINECALLSTATE_ONHOLDPENDTRANSFER"); break;
        case LINECALLSTATE_DISCONNECTED: dialog->CallAlive = 0; break;
        case LINECALLSTATE_UNKNOWN:
            text("LINECALLSTATE_UNKNOWN");
            dialog->CallAlive = 0;
            break;
        default: break;
        }
        return;
    case LINE_LINEDEVSTATE:
        if (const char* name = lineDevStateName(dwParam1))
            text(name);
        return;
    case LINE_REPLY:
        // dwParam2 is read as a signed 32-bit result: 0 is success and a negative value is an
        // error. Positive values change nothing.
        if (static_cast<std::int32_t>(static_cast<std::uint32_t>(dwParam2)) == 0) {
            dialog->CallReplyReceived = 1;
        } else if (static_cast<std::int32_t>(static_cast<std::uint32_t>(dwParam2)) < 0) {
            // The modem did not take the call (no answer, noise, refusal).
            text(texts::kCheckHardware);
            dialog->CallAlive = 0;
        }
        return;
    case LINE_CLOSE: return;
    // Messages not handled above are shown as their bare number.
    default: dialog->SetInfoComm(std::to_string(dwMessage)); return;
    }
}

// A handle of -1 means the call has no data stream. The call is then marked dead, so DialModem
// gives 0.
bool ModemLine::Startup()
{
    VARSTRING id;
    lineGetID(Line, 0, Call, LINECALLSELECT_CALL, &id, "comm/datamodem");
    if (id.Handle == -1) {
        if (dialog_)
            dialog_->CallAlive = 0;
        return false;
    }
    // Any earlier port descriptor is closed before the call's stream replaces it. Setting
    // CallConnected afterwards releases DialModem's first loop.
    ClosePortHandle();
    LinkRecord.PortHandle = id.Handle;
    if (dialog_)
        dialog_->CallConnected = 1;
    return true;
}

// Accepts 1 to 74 bytes on an open descriptor. It polls every 5 ms for up to 1000 ms, so a byte
// still queued after that time makes the result false.
bool ModemLine::WriteModem(int count)
{
    FlushReceive();
    const int fd = LinkRecord.PortHandle;
    if (fd < 0 || count <= 0 || count > static_cast<int>(kTxFrameSize))
        return false;
    if (!SerialWrite(fd, LinkRecord.TxFrame, static_cast<std::size_t>(count)))
        return false;
    // The byte has to be on the line before the call is hung up.
    for (Millis waited = 0; SerialBytesToSend(fd) > 0 && waited < kWriteDrain; waited += 5)
        Clock::Sleep(5);
    return SerialBytesToSend(fd) == 0;
}

void ModemLine::EndCall(ConnectionEngine& dialog, bool bySupervision)
{
    dialog_ = &dialog;
    // Setting CallAbandoned makes both of DialModem's loops return 0.
    dialog.CallAbandoned = 1;
    if (!bySupervision)
        dialog.AppendInfoComm(Utf8ToAnsi(texts::kModemReleased));
    // Only a connected call receives the end byte, written as the first byte of TxFrame.
    if (dialog.CallConnected == 1) {
        if (!bySupervision)
            BeginFrame();
        LinkRecord.TxFrame[0] = ByteEnd;
        WriteModem(1);
    }
    HangUpLine();
    // Ended by the supervision after an engagement, the dialog is hidden and
    // the link stays a modem link until the supervision frees the dialog.
    if (bySupervision && !dialog.Controls().Visible)
        return;
    // When the supervision ends a call whose dialog is still shown, it also cancels any double
    // call.
    if (bySupervision) {
        dialog.AppendInfoComm(Utf8ToAnsi(texts::kModemReleased));
        LinkRecord.DoubleCallStage = 0;
        dialog.Timer_double_appel.Stop();
    }
    dialog.Timer_fin_comm.Restart(1000);
    LinkRecord.LinkKind = LinkNone;
}

void ModemLine::DialogGone(ConnectionEngine& dialog)
{
    if (dialog_ == &dialog)
        dialog_ = nullptr;
}

// At stage 1, a first call that has already died ends the link. Otherwise the call is hung up, the
// port is closed, the call flags are cleared and the redial wait starts. At stage 2 the Connexion
// click dials again, and because the stage is no longer 0, DialModem waits for that call to
// connect.
void ModemLine::Timer_double_appelTimer(ConnectionEngine& dialog)
{
    dialog_ = &dialog;
    auto& r = LinkRecord;
    if (r.DoubleCallStage == 1) {
        if (dialog.CallAlive == 0) {
            // The first call failed before its time: end the link.
            dialog.CallAlive = 1;
            dialog.Disconnect();
            return;
        }
        dialog.SetInfoCommUtf8(texts::kDoubleCallHangUp);
        HangUpLine();
        ClosePortHandle();
        r.BlockCounter = 0;
        r.ModemCall = 0;
        dialog.CallConnected = dialog.CallReplyReceived = dialog.CallAbandoned = dialog.CallProceeding = 0;
        dialog.CallAlive = 1;
        dialog.Timer_double_appel.Restart(kDoubleCallRedial);
        r.DoubleCallStage = 2;
        return;
    }
    if (r.DoubleCallStage == 2) {
        dialog.Timer_erreur_bis.Stop();
        dialog.Timer_double_appel.Stop();
        r.LinkKind = LinkNone;
        dialog.VWKButton1Click(); // the Connexion button, as if clicked
        return;
    }
    // Any other stage just stops the timer.
    dialog.Timer_double_appel.Stop();
}

} // namespace core
