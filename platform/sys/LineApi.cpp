/*
 * Emulates a line-device API over AT modems listed in a text file. Applications register a
 * callback with lineInitialize, open a line on a listed device (which opens its AtModem), and make
 * or drop one call per line; these requests return at once and report their outcome later.
 * LinePump, run by a timer started with kPumpInterval, polls each open modem, turns its events
 * into call-state and reply messages in one queue, then hands the queue to the applications'
 * callbacks. All state lives in one Provider reached through P().
 */
#include "platform/sys/LineApi.h"

#include "platform/sys/AtModem.h"
#include "platform/sys/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <memory>

#include <fcntl.h>

namespace platform {
namespace {

constexpr Millis kPumpInterval = 10;
// More lines than any machine has modems: the rest of a runaway file is ignored.
constexpr std::size_t kMaxModems = 64;

struct App {
    LINECALLBACK callback;
};

// One open line. device is its index in the modem list, instance is handed back in every callback,
// and call is the line's single current call, or 0 when there is none.
struct Line {
    HLINEAPP app = 0;
    std::uint32_t device = 0;
    std::string path; // the modem's device
    std::uintptr_t instance = 0;
    HCALL call = 0;
};

// state is the last call state posted, and rate is taken when the modem connects. A request id
// stays non-zero until its LINE_REPLY has been queued.
struct Call {
    HLINE line = 0;
    std::uint32_t state = 0;
    std::uint32_t rate = 0;
    std::string destination;
    std::uint32_t makeRequest = 0; // awaiting its reply
    std::uint32_t dropRequest = 0; // awaiting its reply
};

// A queued callback. app routes it and line lets closeLine purge it; the other fields reach the
// callback as given.
struct Message {
    HLINEAPP app = 0;
    HLINE line = 0;
    std::uint32_t device = 0, message = 0;
    std::uintptr_t instance = 0, p1 = 0, p2 = 0, p3 = 0;
};

struct Provider {
    std::vector<ModemListEntry> list;
    std::map<HLINEAPP, App> apps;
    std::map<HLINE, Line> lines;
    std::map<HCALL, Call> calls;
    // Modems in use, by device: a line owns one, or it is still hanging up.
    std::map<std::string, std::unique_ptr<AtModem>> modems;
    std::deque<Message> queue;
    // Shared by applications, lines and calls, so no two handles of any kind are equal. Starting
    // at 1 keeps 0 free to mean "none".
    std::uint32_t nextHandle = 1;
    std::uint32_t nextRequest = 1;
    TimerHandle timer = 0;
    // Set while LinePump runs, so that a nested LinePump returns at once.
    bool pumping = false;
    std::string listPath;
};

Provider& P()
{
    static Provider p;
    return p;
}

std::uint32_t newHandle()
{
    return P().nextHandle++;
}

std::uint32_t newRequest()
{
    auto& p = P();
    // Keeps ids within 1..0x7FFFFFFF, so they stay positive as the std::int32_t the asynchronous
    // calls return. After 0x7FFFFFFF is handed out, the counter holds 0x80000000 and restarts at
    // 1.
    if (p.nextRequest == 0 || p.nextRequest > 0x7FFFFFFF)
        p.nextRequest = 1;
    return p.nextRequest++;
}

void ensureTimer()
{
    auto& p = P();
    if (!Timers::IsRunning(p.timer))
        p.timer = Timers::Start(kPumpInterval, [] { LinePump(); });
}

void stopTimerWhenIdle()
{
    auto& p = P();
    // A modem still hanging up after its application shut down keeps the timer running, so it is
    // pumped until idle and then closed.
    if (p.apps.empty() && p.modems.empty()) {
        Timers::Stop(p.timer);
        p.timer = 0;
    }
}

void post(const Line& line, HLINE hLine, std::uint32_t device, std::uint32_t message, std::uintptr_t p1,
          std::uintptr_t p2 = 0, std::uintptr_t p3 = 0)
{
    // app and instance are copied from the line, so the message survives the line being erased.
    P().queue.push_back(Message{line.app, hLine, device, message, line.instance, p1, p2, p3});
}

void postCallState(HCALL hCall, std::uint32_t state, std::uintptr_t detail = 0)
{
    auto& p = P();
    auto c = p.calls.find(hCall);
    // Calls start at handle 1, so hCall 0 finds nothing and posts nothing; onModemEvent relies on
    // this when there is no call.
    if (c == p.calls.end())
        return;
    auto l = p.lines.find(c->second.line);
    if (l == p.lines.end())
        return;
    // The state is recorded before posting, so lineGetCallInfo and the idle checks in HungUp and
    // lineDrop see it.
    c->second.state = state;
    post(l->second, c->second.line, hCall, LINE_CALLSTATE, state, detail, 0);
}

void postReply(HCALL hCall, std::uint32_t request, std::int32_t result)
{
    auto& p = P();
    auto c = p.calls.find(hCall);
    if (c == p.calls.end())
        return;
    auto l = p.lines.find(c->second.line);
    if (l == p.lines.end())
        return;
    // The result passes through std::uint32_t, so a negative error code arrives as its 32-bit
    // pattern (-1 as 0xFFFFFFFF) without sign extension.
    post(l->second, c->second.line, 0, LINE_REPLY, request,
         static_cast<std::uintptr_t>(static_cast<std::uint32_t>(result)));
}

AtModem* modemOf(const std::string& path)
{
    auto& p = P();
    auto m = p.modems.find(path);
    return m == p.modems.end() ? nullptr : m->second.get();
}

void forgetCall(HCALL hCall)
{
    auto& p = P();
    auto c = p.calls.find(hCall);
    if (c == p.calls.end())
        return;
    auto l = p.lines.find(c->second.line);
    // The line's call is cleared only when it still points at this call.
    if (l != p.lines.end() && l->second.call == hCall)
        l->second.call = 0;
    p.calls.erase(c);
}

// Ends what the line's modem does and gives the line up. The modem stays
// (and is pumped) until it is on hook again.
void closeLine(HLINE hLine, bool purge)
{
    auto& p = P();
    auto l = p.lines.find(hLine);
    if (l == p.lines.end())
        return;
    // HangUp is only started; the modem stays in the map, and LinePump erases it once no line owns
    // it and it is idle.
    if (AtModem* m = modemOf(l->second.path))
        m->HangUp();
    if (l->second.call)
        forgetCall(l->second.call);
    // Purging drops the queued messages for this line, so no callback arrives with a closed
    // handle.
    if (purge) {
        auto& q = p.queue;
        q.erase(std::remove_if(q.begin(), q.end(), [&](const Message& m) { return m.line == hLine; }), q.end());
    }
    p.lines.erase(l);
}

bool lineOwns(const std::string& path, HLINE& owner)
{
    // A linear search. lineOpen refuses a second line on the same device, so at most one line
    // matches.
    for (auto& [h, line] : P().lines)
        if (line.path == path) {
            owner = h;
            return true;
        }
    return false;
}

void onModemEvent(const std::string& path, AtModem& modem, AtModem::Event event)
{
    auto& p = P();
    HLINE hLine = 0;
    const bool owned = lineOwns(path, hLine);
    // When no line owns the modem, line and call are null and hCall is 0, so the postCallState
    // cases post nothing; only Ring and DeviceLost test line themselves.
    Line* line = owned ? &p.lines[hLine] : nullptr;
    const HCALL hCall = line ? line->call : 0;
    Call* call = hCall ? &p.calls[hCall] : nullptr;

    using E = AtModem::Event;
    switch (event) {
    case E::Dialing: postCallState(hCall, LINECALLSTATE_DIALING); return;
    case E::Proceeding:
        // The pending lineMakeCall succeeds when the modem proceeds: its reply is queued before
        // the PROCEEDING state.
        if (call && call->makeRequest) {
            postReply(hCall, call->makeRequest, 0);
            call->makeRequest = 0;
        }
        postCallState(hCall, LINECALLSTATE_PROCEEDING);
        return;
    case E::Ringback: postCallState(hCall, LINECALLSTATE_RINGBACK); return;
    case E::Connected:
        if (call)
            call->rate = modem.ConnectRate();
        postCallState(hCall, LINECALLSTATE_CONNECTED);
        return;
    case E::Busy: postCallState(hCall, LINECALLSTATE_BUSY, LINEBUSYMODE_STATION); return;
    case E::NoCarrier: postCallState(hCall, LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_NORMAL); return;
    case E::NoAnswer: postCallState(hCall, LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_NOANSWER); return;
    case E::NoDialtone: postCallState(hCall, LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_NODIALTONE); return;
    case E::Refused:
        // The modem did not take the call: the request fails and no call exists.
        if (call && call->makeRequest) {
            postReply(hCall, call->makeRequest, LINEERR_OPERATIONFAILED);
            forgetCall(hCall);
        } else {
            postCallState(hCall, LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_UNKNOWN);
            postCallState(hCall, LINECALLSTATE_IDLE);
        }
        return;
    case E::Lost:
        postCallState(hCall, LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_UNKNOWN);
        postCallState(hCall, LINECALLSTATE_IDLE);
        return;
    case E::HungUp:
        // Completes a pending lineDrop: IDLE is posted first if the call is not idle yet, then the
        // reply.
        if (call && call->dropRequest) {
            if (call->state != LINECALLSTATE_IDLE)
                postCallState(hCall, LINECALLSTATE_IDLE);
            postReply(hCall, call->dropRequest, 0);
            call->dropRequest = 0;
        }
        return;
    case E::Ring:
        // Only a line with no call reports rings; p1 carries the ringing state and p3 is 1.
        if (line && !hCall)
            post(*line, hLine, hLine, LINE_LINEDEVSTATE, LINEDEVSTATE_RINGING, 0, 1);
        return;
    case E::DeviceLost:
        if (!line)
            return;
        // The order is fixed: the failed make reply, then DISCONNECTED, then IDLE, then the drop
        // reply, then LINE_CLOSE. The call and line are erased, but the modem stays for LinePump
        // to close once it is idle.
        if (call) {
            if (call->makeRequest) {
                postReply(hCall, call->makeRequest, LINEERR_OPERATIONFAILED);
                call->makeRequest = 0;
            }
            postCallState(hCall, LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_UNAVAIL);
            postCallState(hCall, LINECALLSTATE_IDLE);
            if (call->dropRequest) {
                postReply(hCall, call->dropRequest, 0);
                call->dropRequest = 0;
            }
            forgetCall(hCall);
        }
        post(*line, hLine, hLine, LINE_CLOSE, 0);
        p.lines.erase(hLine);
        return;
    }
}

std::string trimmedField(const std::string& s)
{
    // Spaces, tabs and the CR left by CRLF line ends are trimmed; an all-blank field becomes
    // empty.
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

} // namespace

// ---- the modem list ----------------------------------------------------------

std::vector<ModemListEntry> ReadModemList(const std::string& path)
{
    std::vector<ModemListEntry> list;
    std::ifstream in(path);
    std::string text;
    // Reading stops after 64 valid entries, and a missing or unreadable file gives an empty list.
    // An entry's position in the list is its device ID.
    while (list.size() < kMaxModems && std::getline(in, text)) {
        text = trimmedField(text);
        if (text.empty() || text[0] == '#')
            continue;
        const std::size_t a = text.find(';');
        const std::size_t b = a == std::string::npos ? a : text.find(';', a + 1);
        // A line needs two ';'. For example, " Modem A ; /dev/ttyS0 ; 57600 " gives the name
        // "Modem A", the device "/dev/ttyS0" and the rate 57600.
        if (b == std::string::npos)
            continue;
        ModemListEntry e;
        e.Name = trimmedField(text.substr(0, a));
        e.Device = trimmedField(text.substr(a + 1, b - a - 1));
        const std::string rate = trimmedField(text.substr(b + 1));
        // At most 9 digits keeps the rate below 1000000000, so stoul cannot throw and the value
        // fits std::uint32_t. A third ';' lands in the rate text and fails the digit check.
        if (e.Name.empty() || e.Device.empty() || rate.empty() || rate.size() > 9 ||
            rate.find_first_not_of("0123456789") != std::string::npos)
            continue;
        e.MaxRate = static_cast<std::uint32_t>(std::stoul(rate));
        list.push_back(std::move(e));
    }
    return list;
}

std::string ModemListPath()
{
    // The search order is the path given to SetModemListPath, then VELTRIX_MODEMS, then the XDG
    // config folder, then ~/.config. The result is empty when none of them is set, and an empty
    // path yields no modems.
    if (!P().listPath.empty())
        return P().listPath;
    if (const char* env = std::getenv("VELTRIX_MODEMS"); env && *env)
        return env;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::string(xdg) + "/veltrix/modems";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/veltrix/modems";
    return {};
}

void SetModemListPath(const std::string& path)
{
    P().listPath = path;
}

// ---- applications and devices -------------------------------------------------

std::int32_t lineInitialize(HLINEAPP* lphLineApp, LINECALLBACK lpfnCallback, const char*, std::uint32_t* lpdwNumDevs)
{
    if (!lphLineApp || !lpdwNumDevs || !lpfnCallback)
        return LINEERR_INVALPOINTER;
    auto& p = P();
    // The list is read again at each lineInitialize and replaces the one every application sees,
    // so device IDs follow the current file.
    p.list = ReadModemList(ModemListPath());
    const HLINEAPP h = newHandle();
    p.apps[h] = App{std::move(lpfnCallback)};
    *lphLineApp = h;
    *lpdwNumDevs = static_cast<std::uint32_t>(p.list.size());
    ensureTimer();
    return 0;
}

std::int32_t lineShutdown(HLINEAPP hLineApp)
{
    auto& p = P();
    if (!p.apps.count(hLineApp))
        return LINEERR_INVALAPPHANDLE;
    // Handles are gathered first because closeLine erases from p.lines, which the loop would
    // otherwise be walking.
    std::vector<HLINE> mine;
    for (auto& [h, line] : p.lines)
        if (line.app == hLineApp)
            mine.push_back(h);
    for (HLINE h : mine)
        closeLine(h, true);
    auto& q = p.queue;
    // Any message still queued for the application is dropped too. The timer stops only if no
    // modem is still hanging up.
    q.erase(std::remove_if(q.begin(), q.end(), [&](const Message& m) { return m.app == hLineApp; }), q.end());
    p.apps.erase(hLineApp);
    stopTimerWhenIdle();
    return 0;
}

std::int32_t lineNegotiateAPIVersion(HLINEAPP hLineApp, std::uint32_t dwDeviceID, std::uint32_t dwAPILowVersion,
                                     std::uint32_t dwAPIHighVersion, std::uint32_t* lpdwAPIVersion,
                                     LINEEXTENSIONID* lpExtensionID)
{
    auto& p = P();
    if (!p.apps.count(hLineApp))
        return LINEERR_INVALAPPHANDLE;
    if (dwDeviceID >= p.list.size())
        return LINEERR_BADDEVICEID;
    if (!lpdwAPIVersion || !lpExtensionID)
        return LINEERR_INVALPOINTER;
    // The two version ranges must overlap. The version chosen is the application's high one,
    // capped at kLineApiVersionHigh.
    if (dwAPIHighVersion < kLineApiVersionLow || dwAPILowVersion > kLineApiVersionHigh ||
        dwAPILowVersion > dwAPIHighVersion)
        return LINEERR_INCOMPATIBLEAPIVERSION;
    *lpdwAPIVersion = std::min(dwAPIHighVersion, kLineApiVersionHigh);
    *lpExtensionID = LINEEXTENSIONID{};
    return 0;
}

std::int32_t lineGetDevCaps(HLINEAPP hLineApp, std::uint32_t dwDeviceID, std::uint32_t dwAPIVersion, std::uint32_t,
                            LINEDEVCAPS* lpLineDevCaps)
{
    auto& p = P();
    if (!p.apps.count(hLineApp))
        return LINEERR_INVALAPPHANDLE;
    if (dwDeviceID >= p.list.size())
        return LINEERR_BADDEVICEID;
    if (dwAPIVersion < kLineApiVersionLow || dwAPIVersion > kLineApiVersionHigh)
        return LINEERR_INCOMPATIBLEAPIVERSION;
    if (!lpLineDevCaps)
        return LINEERR_INVALPOINTER;
    const ModemListEntry& e = p.list[dwDeviceID];
    lpLineDevCaps->LineName = e.Name;
    lpLineDevCaps->dwMediaModes = LINEMEDIAMODE_DATAMODEM;
    lpLineDevCaps->dwMaxRate = e.MaxRate;
    // The permanent ID is the list index, so it changes if the file is reordered.
    lpLineDevCaps->dwPermanentLineID = dwDeviceID;
    return 0;
}

// ---- lines ---------------------------------------------------------------------

std::int32_t lineOpen(HLINEAPP hLineApp, std::uint32_t dwDeviceID, HLINE* lphLine, std::uint32_t dwAPIVersion,
                      std::uint32_t, std::uintptr_t dwCallbackInstance, std::uint32_t, std::uint32_t dwMediaModes,
                      const LINECALLPARAMS*)
{
    auto& p = P();
    if (!p.apps.count(hLineApp))
        return LINEERR_INVALAPPHANDLE;
    if (dwDeviceID >= p.list.size())
        return LINEERR_BADDEVICEID;
    if (!lphLine)
        return LINEERR_INVALPOINTER;
    if (dwAPIVersion < kLineApiVersionLow || dwAPIVersion > kLineApiVersionHigh)
        return LINEERR_INCOMPATIBLEAPIVERSION;
    if (!(dwMediaModes & LINEMEDIAMODE_DATAMODEM))
        return LINEERR_INVALMEDIAMODE;
    const std::string path = p.list[dwDeviceID].Device;
    HLINE owner = 0;
    // One line per device, across all applications.
    if (lineOwns(path, owner))
        return LINEERR_ALLOCATED;
    AtModem* modem = modemOf(path);
    // A modem still hanging up from a closed line is reused rather than opened again. A new modem
    // that fails to open is destroyed along with its unique_ptr.
    if (!modem) {
        auto m = std::make_unique<AtModem>(path);
        if (!m->Open())
            return LINEERR_RESOURCEUNAVAIL;
        modem = m.get();
        p.modems[path] = std::move(m);
    }
    const HLINE h = newHandle();
    p.lines[h] = Line{hLineApp, dwDeviceID, path, dwCallbackInstance, 0};
    *lphLine = h;
    ensureTimer();
    return 0;
}

std::int32_t lineClose(HLINE hLine)
{
    if (!P().lines.count(hLine))
        return LINEERR_INVALLINEHANDLE;
    closeLine(hLine, true);
    return 0;
}

// ---- calls -----------------------------------------------------------------------

std::int32_t lineMakeCall(HLINE hLine, HCALL* lphCall, const char* lpszDestAddress, std::uint32_t,
                          const LINECALLPARAMS*)
{
    auto& p = P();
    auto l = p.lines.find(hLine);
    if (l == p.lines.end())
        return LINEERR_INVALLINEHANDLE;
    if (!lphCall || !lpszDestAddress)
        return LINEERR_INVALPOINTER;
    // A line holds one call at a time.
    if (l->second.call)
        return LINEERR_CALLUNAVAIL;
    std::string dial;
    if (!DialString(lpszDestAddress, dial))
        return LINEERR_INVALADDRESS;
    AtModem* modem = modemOf(l->second.path);
    // When dialing cannot start, no call is created and nothing is queued.
    if (!modem || !modem->Dial(dial))
        return LINEERR_RESOURCEUNAVAIL;
    const HCALL h = newHandle();
    Call call;
    call.line = hLine;
    call.destination = lpszDestAddress;
    call.makeRequest = newRequest();
    p.calls[h] = call;
    l->second.call = h;
    *lphCall = h;
    ensureTimer();
    // The positive request id is returned at once; its LINE_REPLY comes later from onModemEvent on
    // Proceeding, Refused or DeviceLost. The call's state stays 0 until the modem reports Dialing.
    return static_cast<std::int32_t>(call.makeRequest);
}

std::int32_t lineGetCallInfo(HCALL hCall, LINECALLINFO* lpCallInfo)
{
    auto& p = P();
    auto c = p.calls.find(hCall);
    if (c == p.calls.end())
        return LINEERR_INVALCALLHANDLE;
    if (!lpCallInfo)
        return LINEERR_INVALPOINTER;
    const Line& line = p.lines.at(c->second.line);
    lpCallInfo->hLine = c->second.line;
    lpCallInfo->dwLineDeviceID = line.device;
    lpCallInfo->dwBearerMode = LINEBEARERMODE_VOICE;
    lpCallInfo->dwRate = c->second.rate;
    lpCallInfo->dwMediaMode = LINEMEDIAMODE_DATAMODEM;
    lpCallInfo->dwCallState = c->second.state;
    lpCallInfo->DestAddress = c->second.destination;
    return 0;
}

std::int32_t lineGetID(HLINE, std::uint32_t, HCALL hCall, std::uint32_t dwSelect, VARSTRING* lpDeviceID,
                       const char* lpszDeviceClass)
{
    auto& p = P();
    if (!lpDeviceID || !lpszDeviceClass)
        return LINEERR_INVALPOINTER;
    // Handle is set to -1 first, so every failure leaves it invalid.
    lpDeviceID->Handle = -1;
    if (std::string(lpszDeviceClass) != "comm/datamodem")
        return LINEERR_INVALDEVICECLASS;
    if (dwSelect != LINECALLSELECT_CALL)
        return LINEERR_OPERATIONFAILED;
    auto c = p.calls.find(hCall);
    if (c == p.calls.end())
        return LINEERR_INVALCALLHANDLE;
    const Line& line = p.lines.at(c->second.line);
    AtModem* modem = modemOf(line.path);
    // DeviceName is filled even when the modem is not online.
    lpDeviceID->DeviceName = line.path;
    if (!modem || !modem->Online())
        return LINEERR_OPERATIONFAILED;
    // The caller gets its own close-on-exec duplicate and must close it; the modem keeps its own
    // descriptor.
    const int fd = ::fcntl(modem->Descriptor(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return LINEERR_RESOURCEUNAVAIL;
    lpDeviceID->Handle = fd;
    return 0;
}

std::int32_t lineDrop(HCALL hCall, const char*, std::uint32_t)
{
    auto& p = P();
    auto c = p.calls.find(hCall);
    if (c == p.calls.end())
        return LINEERR_INVALCALLHANDLE;
    const std::uint32_t request = newRequest();
    AtModem* modem = modemOf(p.lines.at(c->second.line).path);
    // With nothing to stop, the drop completes at once but through the queue, so the caller has
    // the request id before the reply reaches its callback.
    if (!modem || modem->Idle()) {
        if (c->second.state != LINECALLSTATE_IDLE)
            postCallState(hCall, LINECALLSTATE_IDLE);
        postReply(hCall, request, 0);
        return static_cast<std::int32_t>(request);
    }
    // Otherwise the HungUp event completes the drop. The call itself stays until
    // lineDeallocateCall.
    c->second.dropRequest = request;
    modem->HangUp();
    ensureTimer();
    return static_cast<std::int32_t>(request);
}

std::int32_t lineDeallocateCall(HCALL hCall)
{
    auto& p = P();
    auto c = p.calls.find(hCall);
    if (c == p.calls.end())
        return LINEERR_INVALCALLHANDLE;
    if (AtModem* modem = modemOf(p.lines.at(c->second.line).path))
        modem->HangUp();
    // Replies still pending for this call are never posted, since postReply no longer finds it.
    forgetCall(hCall);
    return 0;
}

// ---- the pump ----------------------------------------------------------------------

void LinePump()
{
    auto& p = P();
    if (p.pumping)
        return;
    p.pumping = true;

    // Paths are copied first, and each modem is looked up again, because handling events and
    // erasing modems change p.modems during the loop.
    std::vector<std::string> paths;
    for (auto& [path, modem] : p.modems)
        paths.push_back(path);
    for (const std::string& path : paths) {
        AtModem* modem = modemOf(path);
        if (!modem)
            continue;
        modem->Poll();
        AtModem::Event e;
        while (modem->TakeEvent(e))
            onModemEvent(path, *modem, e);
        HLINE owner = 0;
        if (!lineOwns(path, owner) && modem->Idle())
            p.modems.erase(path); // on hook and given up: the device is closed
    }

    while (!p.queue.empty()) {
        // The message is copied before it is popped, because the callback may change the queue.
        const Message m = p.queue.front();
        p.queue.pop_front();
        auto a = p.apps.find(m.app);
        // An application shut down in the meantime loses its remaining messages.
        if (a == p.apps.end())
            continue;
        const LINECALLBACK callback = a->second.callback; // the callback may shut the application down
        callback(m.device, m.message, m.instance, m.p1, m.p2, m.p3);
    }

    p.pumping = false;
    // Stopping waits until after delivery, so a callback that shuts down the last application also
    // ends the timer here.
    stopTimerWhenIdle();
}

bool LineProviderBusy()
{
    // A modem still hanging up after its line closed counts as busy as well.
    for (auto& [path, modem] : P().modems)
        if (!modem->Idle())
            return true;
    return false;
}

} // namespace platform
