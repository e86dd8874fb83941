#pragma once
// A telephony line interface for data modems, shaped after the classic
// telephony API that the connection code was written for: an application
// registers a callback, opens a line on a device, places a call, follows its
// states through notifications, takes the call's data stream, drops the call
// and closes the line.
//
// The devices are the Hayes AT-command modems of the modem list (see
// ModemList below); each is driven on its serial device by AtModem.
//
// Notifications never arrive from another thread, nor from inside the calls
// below: they are queued and delivered by LinePump, which a timer of the
// program's clock runs (every 10 ms while an application or a hang-up is
// alive). So they arrive only while the program's messages are pumped.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

using HLINEAPP = std::uint32_t;
using HLINE = std::uint32_t;
using HCALL = std::uint32_t;

// hDevice (the call for LINE_CALLSTATE, the line for the line messages),
// message, callback instance given to lineOpen, three parameters.
using LINECALLBACK = std::function<void(std::uint32_t hDevice, std::uint32_t dwMessage, std::uintptr_t dwInstance,
                                        std::uintptr_t dwParam1, std::uintptr_t dwParam2, std::uintptr_t dwParam3)>;

// Messages.
constexpr std::uint32_t LINE_ADDRESSSTATE = 0;
constexpr std::uint32_t LINE_CALLINFO = 1;
constexpr std::uint32_t LINE_CALLSTATE = 2;    // p1 state, p2 detail (disconnect or busy mode), p3 privilege
constexpr std::uint32_t LINE_CLOSE = 3;        // the line was closed by the provider (device lost)
constexpr std::uint32_t LINE_LINEDEVSTATE = 8; // p1 device state, p2/p3 detail (ring count for RINGING)
constexpr std::uint32_t LINE_REPLY = 12;       // p1 request identifier, p2 result (0 or a LINEERR_ value)

// Call states.
constexpr std::uint32_t LINECALLSTATE_IDLE = 0x00000001;
constexpr std::uint32_t LINECALLSTATE_OFFERING = 0x00000002;
constexpr std::uint32_t LINECALLSTATE_ACCEPTED = 0x00000004;
constexpr std::uint32_t LINECALLSTATE_DIALTONE = 0x00000008;
constexpr std::uint32_t LINECALLSTATE_DIALING = 0x00000010;
constexpr std::uint32_t LINECALLSTATE_RINGBACK = 0x00000020;
constexpr std::uint32_t LINECALLSTATE_BUSY = 0x00000040;
constexpr std::uint32_t LINECALLSTATE_SPECIALINFO = 0x00000080;
constexpr std::uint32_t LINECALLSTATE_CONNECTED = 0x00000100;
constexpr std::uint32_t LINECALLSTATE_PROCEEDING = 0x00000200;
constexpr std::uint32_t LINECALLSTATE_ONHOLD = 0x00000400;
constexpr std::uint32_t LINECALLSTATE_CONFERENCED = 0x00000800;
constexpr std::uint32_t LINECALLSTATE_ONHOLDPENDCONF = 0x00001000;
constexpr std::uint32_t LINECALLSTATE_ONHOLDPENDTRANSFER = 0x00002000;
constexpr std::uint32_t LINECALLSTATE_DISCONNECTED = 0x00004000;
constexpr std::uint32_t LINECALLSTATE_UNKNOWN = 0x00008000;

// Detail of LINECALLSTATE_DISCONNECTED.
constexpr std::uint32_t LINEDISCONNECTMODE_NORMAL = 0x00000001;
constexpr std::uint32_t LINEDISCONNECTMODE_UNKNOWN = 0x00000002;
constexpr std::uint32_t LINEDISCONNECTMODE_NOANSWER = 0x00000040;
constexpr std::uint32_t LINEDISCONNECTMODE_UNAVAIL = 0x00000800;
constexpr std::uint32_t LINEDISCONNECTMODE_NODIALTONE = 0x00001000;
// Detail of LINECALLSTATE_BUSY.
constexpr std::uint32_t LINEBUSYMODE_STATION = 0x00000001;

// Line device states.
constexpr std::uint32_t LINEDEVSTATE_OTHER = 0x00000001;
constexpr std::uint32_t LINEDEVSTATE_RINGING = 0x00000002;
constexpr std::uint32_t LINEDEVSTATE_CONNECTED = 0x00000004;
constexpr std::uint32_t LINEDEVSTATE_DISCONNECTED = 0x00000008;
constexpr std::uint32_t LINEDEVSTATE_MSGWAITON = 0x00000010;
constexpr std::uint32_t LINEDEVSTATE_MSGWAITOFF = 0x00000020;
constexpr std::uint32_t LINEDEVSTATE_INSERVICE = 0x00000040;
constexpr std::uint32_t LINEDEVSTATE_OUTOFSERVICE = 0x00000080;
constexpr std::uint32_t LINEDEVSTATE_MAINTENANCE = 0x00000100;
constexpr std::uint32_t LINEDEVSTATE_OPEN = 0x00000200;
constexpr std::uint32_t LINEDEVSTATE_CLOSE = 0x00000400;
constexpr std::uint32_t LINEDEVSTATE_NUMCALLS = 0x00000800;
constexpr std::uint32_t LINEDEVSTATE_NUMCOMPLETIONS = 0x00001000;
constexpr std::uint32_t LINEDEVSTATE_TERMINALS = 0x00002000;
constexpr std::uint32_t LINEDEVSTATE_ROAMMODE = 0x00004000;
constexpr std::uint32_t LINEDEVSTATE_BATTERY = 0x00008000;
constexpr std::uint32_t LINEDEVSTATE_SIGNAL = 0x00010000;
constexpr std::uint32_t LINEDEVSTATE_DEVSPECIFIC = 0x00020000;
constexpr std::uint32_t LINEDEVSTATE_REINIT = 0x00040000;
constexpr std::uint32_t LINEDEVSTATE_LOCK = 0x00080000;
constexpr std::uint32_t LINEDEVSTATE_CAPSCHANGE = 0x00100000;
constexpr std::uint32_t LINEDEVSTATE_CONFIGCHANGE = 0x00200000;
constexpr std::uint32_t LINEDEVSTATE_TRANSLATECHANGE = 0x00400000;
constexpr std::uint32_t LINEDEVSTATE_COMPLCANCEL = 0x00800000;
constexpr std::uint32_t LINEDEVSTATE_REMOVED = 0x01000000;

constexpr std::uint32_t LINEMEDIAMODE_DATAMODEM = 0x00000010;
constexpr std::uint32_t LINEBEARERMODE_VOICE = 0x00000001;
constexpr std::uint32_t LINEADDRESSMODE_ADDRESSID = 0x00000001;
constexpr std::uint32_t LINECALLPRIVILEGE_OWNER = 0x00000004;
constexpr std::uint32_t LINECALLSELECT_CALL = 0x00000004;

// Results: 0 or a request identifier on success, negative on failure.
constexpr std::int32_t LINEERR_ALLOCATED = static_cast<std::int32_t>(0x80000001);
constexpr std::int32_t LINEERR_BADDEVICEID = static_cast<std::int32_t>(0x80000002);
constexpr std::int32_t LINEERR_CALLUNAVAIL = static_cast<std::int32_t>(0x80000007);
constexpr std::int32_t LINEERR_INCOMPATIBLEAPIVERSION = static_cast<std::int32_t>(0x8000000C);
constexpr std::int32_t LINEERR_INVALADDRESS = static_cast<std::int32_t>(0x80000015);
constexpr std::int32_t LINEERR_INVALAPPHANDLE = static_cast<std::int32_t>(0x80000016);
constexpr std::int32_t LINEERR_INVALCALLHANDLE = static_cast<std::int32_t>(0x80000018);
constexpr std::int32_t LINEERR_INVALDEVICECLASS = static_cast<std::int32_t>(0x80000023);
constexpr std::int32_t LINEERR_INVALLINEHANDLE = static_cast<std::int32_t>(0x8000002B);
constexpr std::int32_t LINEERR_INVALMEDIAMODE = static_cast<std::int32_t>(0x8000002F);
constexpr std::int32_t LINEERR_INVALPOINTER = static_cast<std::int32_t>(0x80000035);
constexpr std::int32_t LINEERR_NODEVICE = static_cast<std::int32_t>(0x80000043);
constexpr std::int32_t LINEERR_OPERATIONFAILED = static_cast<std::int32_t>(0x80000048);
constexpr std::int32_t LINEERR_RESOURCEUNAVAIL = static_cast<std::int32_t>(0x8000004B);

// API versions the provider speaks (1.3 to 1.4).
constexpr std::uint32_t kLineApiVersionLow = 0x00010003;
constexpr std::uint32_t kLineApiVersionHigh = 0x00010004;

struct LINECALLPARAMS {
    std::uint32_t dwTotalSize = 112;
    std::uint32_t dwBearerMode = LINEBEARERMODE_VOICE;
    std::uint32_t dwMinRate = 0;
    std::uint32_t dwMaxRate = 0; // 0: any
    std::uint32_t dwMediaMode = LINEMEDIAMODE_DATAMODEM;
    std::uint32_t dwAddressMode = LINEADDRESSMODE_ADDRESSID;
};

struct LINEEXTENSIONID {
    std::uint32_t dwExtensionID0 = 0, dwExtensionID1 = 0, dwExtensionID2 = 0, dwExtensionID3 = 0;
};

struct LINEDEVCAPS {
    std::string LineName;
    std::uint32_t dwMediaModes = 0;
    std::uint32_t dwMaxRate = 0;
    std::uint32_t dwPermanentLineID = 0;
};

struct LINECALLINFO {
    HLINE hLine = 0;
    std::uint32_t dwLineDeviceID = 0;
    std::uint32_t dwBearerMode = 0;
    std::uint32_t dwRate = 0; // the rate the modem announced on connecting (0: not told)
    std::uint32_t dwMediaMode = 0;
    std::uint32_t dwCallState = 0;
    std::string DestAddress; // as the application gave it
};

// What lineGetID yields for "comm/datamodem": a descriptor of its own on the
// call's byte stream (the caller closes it), -1 when there is none.
struct VARSTRING {
    int Handle = -1;
    std::string DeviceName;
};

std::int32_t lineInitialize(HLINEAPP* lphLineApp, LINECALLBACK lpfnCallback, const char* lpszAppName,
                            std::uint32_t* lpdwNumDevs);
std::int32_t lineShutdown(HLINEAPP hLineApp);
std::int32_t lineNegotiateAPIVersion(HLINEAPP hLineApp, std::uint32_t dwDeviceID, std::uint32_t dwAPILowVersion,
                                     std::uint32_t dwAPIHighVersion, std::uint32_t* lpdwAPIVersion,
                                     LINEEXTENSIONID* lpExtensionID);
std::int32_t lineGetDevCaps(HLINEAPP hLineApp, std::uint32_t dwDeviceID, std::uint32_t dwAPIVersion,
                            std::uint32_t dwExtVersion, LINEDEVCAPS* lpLineDevCaps);
// Opens the modem's serial device. One owner per line.
std::int32_t lineOpen(HLINEAPP hLineApp, std::uint32_t dwDeviceID, HLINE* lphLine, std::uint32_t dwAPIVersion,
                      std::uint32_t dwExtVersion, std::uintptr_t dwCallbackInstance, std::uint32_t dwPrivileges,
                      std::uint32_t dwMediaModes, const LINECALLPARAMS* lpCallParams);
std::int32_t lineClose(HLINE hLine);
// Places a data call. The destination holds digits, "*", "#", "," (a pause)
// and "W" (wait for a dial tone); blanks and points are left out. Answers a
// request identifier; LINE_REPLY tells whether the modem took the call.
std::int32_t lineMakeCall(HLINE hLine, HCALL* lphCall, const char* lpszDestAddress, std::uint32_t dwCountryCode,
                          const LINECALLPARAMS* lpCallParams);
std::int32_t lineGetCallInfo(HCALL hCall, LINECALLINFO* lpCallInfo);
std::int32_t lineGetID(HLINE hLine, std::uint32_t dwAddressID, HCALL hCall, std::uint32_t dwSelect,
                       VARSTRING* lpDeviceID, const char* lpszDeviceClass);
// Hangs up (asynchronously: LINE_REPLY when the modem is on hook again).
std::int32_t lineDrop(HCALL hCall, const char* lpsUserUserInfo, std::uint32_t dwSize);
// Frees the call handle; a call still up is hung up in the background.
std::int32_t lineDeallocateCall(HCALL hCall);

// One round of the provider: reads the modems' answers, runs their time-outs
// and delivers the queued notifications.
void LinePump();
// True while a modem is still busy (a call or a hang-up under way).
bool LineProviderBusy();

// The modem list: one modem per line, "name;device;maximum rate"; blank
// lines and lines starting with "#" are skipped. It is read from the file
// named by the environment variable VELTRIX_MODEMS, else from
// $XDG_CONFIG_HOME/veltrix/modems (~/.config/veltrix/modems).
struct ModemListEntry {
    std::string Name;
    std::string Device;
    std::uint32_t MaxRate = 0;
};
std::vector<ModemListEntry> ReadModemList(const std::string& path);
std::string ModemListPath();
// Replaces the file's path (empty: back to the environment or default).
void SetModemListPath(const std::string& path);

} // namespace platform
