// The line API over the fake AT modem on a pty, on virtual time.

#include "platform/sys/LineApi.h"
#include "platform/sys/AtModem.h"
#include "platform/sys/SerialPort.h"
#include "testkit/FakeModem.h"
#include "testkit/TempDir.h"
#include "testkit/VirtualClock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <unistd.h>

using namespace platform;
using testkit::FakeModem;

namespace {

// One notification as the callback receives it. The callback's unnamed third argument is not kept.
struct Msg {
    std::uint32_t device, message;
    std::uintptr_t p1, p2, p3;
};

// The version the provider negotiates, passed to lineOpen and lineGetDevCaps.
constexpr std::uint32_t kVersion = 0x00010004;

class LineApiTest : public ::testing::Test {
protected:
    // Writes a list whose only entry is the fake modem's device at 33600 and points the provider
    // at it, so device 0 is that modem.
    void SetUp() override
    {
        std::ofstream(dir.File("modems")) << "# name;device;rate\n"
                                          << "Fake modem;" << modem.Path() << ";33600\n";
        SetModemListPath(dir.File("modems"));
    }

    // Shuts the application down if a test left it open, then runs virtual time until any hang-up
    // has finished, so no work spills into the next test. The list path is cleared last.
    void TearDown() override
    {
        if (app)
            lineShutdown(app);
        RunUntil([] { return !LineProviderBusy(); }, 30'000);
        EXPECT_FALSE(LineProviderBusy());
        SetModemListPath("");
    }

    void Initialize()
    {
        std::uint32_t devices = 0;
        // The callback only records messages. Tests read got after advancing the clock.
        ASSERT_EQ(lineInitialize(
                      &app,
                      [this](std::uint32_t d, std::uint32_t m, std::uintptr_t, std::uintptr_t p1, std::uintptr_t p2,
                             std::uintptr_t p3) {
                          got.push_back({d, m, p1, p2, p3});
                      },
                      "test", &devices),
                  0);
        ASSERT_EQ(devices, 1u);
    }

    void Open()
    {
        Initialize();
        LINECALLPARAMS params;
        // Opens device 0 as owner for data-modem calls and stores the handle in line.
        ASSERT_EQ(lineOpen(app, 0, &line, kVersion, 0, 123, LINECALLPRIVILEGE_OWNER, LINEMEDIAMODE_DATAMODEM, &params),
                  0);
    }

    // The default number has leading dots, a pause and a wait. DialString reduces it to 0123,4W5,
    // as seen in the ATDT command.
    std::int32_t Call(const char* number = "........0123,4W5")
    {
        LINECALLPARAMS params;
        // Returns a positive request id that a later LINE_REPLY answers, or an error code at once.
        return lineMakeCall(line, &call, number, 0, &params);
    }

    bool RunUntil(const std::function<bool()>& done, Millis maxMs)
    {
        // Advances in 10 ms steps so that handlers due at each step run before done is checked
        // again. Returns whether done holds at the end.
        for (Millis t = 0; t < maxMs && !done(); t += 10)
            clock.Advance(10);
        return done();
    }

    bool Has(std::uint32_t message, std::uintptr_t p1) const
    {
        for (const Msg& m : got)
            if (m.message == message && m.p1 == p1)
                return true;
        return false;
    }
    bool HasState(std::uint32_t state) const { return Has(LINE_CALLSTATE, state); }
    // The result of the reply to a request, or 1 when none came.
    std::int32_t Reply(std::int32_t request) const
    {
        // The first reply for the request wins. p2 carries the result, narrowed through uint32 so
        // a negative code keeps its sign.
        for (const Msg& m : got)
            if (m.message == LINE_REPLY && m.p1 == static_cast<std::uintptr_t>(request))
                return static_cast<std::int32_t>(static_cast<std::uint32_t>(m.p2));
        // Tests treat 1 as still pending, as in the condition Reply(request) != 1.
        return 1;
    }
    std::vector<std::uint32_t> States() const
    {
        std::vector<std::uint32_t> s;
        // Call states in their order of arrival, skipping every other message.
        for (const Msg& m : got)
            if (m.message == LINE_CALLSTATE)
                s.push_back(static_cast<std::uint32_t>(m.p1));
        return s;
    }

    // Members are built in this order and destroyed in reverse, so the virtual clock exists before
    // the fake modem and outlives it.
    testkit::VirtualClock clock;
    FakeModem modem;
    testkit::TempDir dir;
    std::vector<Msg> got;
    HLINEAPP app = 0;
    HLINE line = 0;
    HCALL call = 0;
};

TEST(ModemList, ReadsNameDeviceAndRateAndSkipsWhatIsNotAnEntry)
{
    testkit::TempDir dir;
    // Only the Modem USB and Série lines are entries. Lines with an empty name or device, a
    // non-numeric or oversized rate, or too few separators are skipped. Fields are trimmed and a
    // CR before the newline is dropped.
    std::ofstream(dir.File("m")) << "# comment\n\n"
                                 << "  Modem USB ; /dev/ttyACM0 ; 56000 \n"
                                 << "no separators\n"
                                 << ";/dev/x;1200\n"
                                 << "Name;;1200\n"
                                 << "Name;/dev/x;fast\n"
                                 << "Name;/dev/x;99999999999\n"
                                 << "Série;/dev/ttyS1;9600\r\n";
    const auto list = ReadModemList(dir.File("m"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, "Modem USB");
    EXPECT_EQ(list[0].Device, "/dev/ttyACM0");
    EXPECT_EQ(list[0].MaxRate, 56000u);
    EXPECT_EQ(list[1].Name, "Série");
    EXPECT_EQ(list[1].MaxRate, 9600u);
    // A missing file gives an empty list rather than an error.
    EXPECT_TRUE(ReadModemList(dir.File("missing")).empty());
}

TEST(ModemList, DialStringKeepsDigitsPausesAndWaitsOnly)
{
    // DialString drops dots and spaces, uppercases w, and keeps digits, *, #, commas and W. It
    // refuses any other character, and any string left with no digit.
    const struct {
        const char* in;
        bool ok;
        const char* out;
    } cases[] = {
        {"........0123,45W6", true, "0123,45W6"},
        {" 01 23 ", true, "0123"},
        {"*31#0w1", true, "*31#0W1"},
        {"................", false, ""},
        {",W", false, ""},
        {"0123;", false, ""}, // would return the modem to command mode
        {"0123\rATH", false, ""},
        {"01:3", false, ""},
        {"+33", false, ""},
    };
    // out starts non-empty, so each refused case also shows that the output is cleared.
    for (const auto& c : cases) {
        std::string out = "x";
        EXPECT_EQ(DialString(c.in, out), c.ok) << c.in;
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(ModemList, ConnectRate)
{
    // The rate is the number after CONNECT and a space, matched in any case and ending at the
    // first non-digit. A bare CONNECT, another word, or a rate too large gives 0.
    EXPECT_EQ(ConnectRateOf("CONNECT 9600"), 9600u);
    EXPECT_EQ(ConnectRateOf("connect 33600/ARQ/V34"), 33600u);
    EXPECT_EQ(ConnectRateOf("CONNECT"), 0u);
    EXPECT_EQ(ConnectRateOf("CONNECTED 5"), 0u);
    EXPECT_EQ(ConnectRateOf("CONNECT 99999999999"), 0u);
}

TEST_F(LineApiTest, DevicesCapsAndVersions)
{
    Initialize();
    std::uint32_t version = 0;
    LINEEXTENSIONID ext;
    // A range holding the provider's version yields it. A range whose low bound lies above it is
    // refused, and only device 0 exists.
    EXPECT_EQ(lineNegotiateAPIVersion(app, 0, 0x00010000, 0x00090000, &version, &ext), 0);
    EXPECT_EQ(version, kVersion);
    EXPECT_EQ(lineNegotiateAPIVersion(app, 0, 0x00020000, 0x00090000, &version, &ext), LINEERR_INCOMPATIBLEAPIVERSION);
    EXPECT_EQ(lineNegotiateAPIVersion(app, 1, 0x00010000, 0x00090000, &version, &ext), LINEERR_BADDEVICEID);
    LINEDEVCAPS caps;
    ASSERT_EQ(lineGetDevCaps(app, 0, kVersion, 0, &caps), 0);
    EXPECT_EQ(caps.LineName, "Fake modem");
    EXPECT_EQ(caps.dwMediaModes & LINEMEDIAMODE_DATAMODEM, LINEMEDIAMODE_DATAMODEM);
    EXPECT_EQ(caps.dwMaxRate, 33600u);

    LINECALLPARAMS params;
    HLINE other = 0;
    EXPECT_EQ(lineOpen(app, 0, &line, kVersion, 0, 123, LINECALLPRIVILEGE_OWNER, LINEMEDIAMODE_DATAMODEM, &params), 0);
    // The line is already open, so a second open of device 0 is refused as allocated.
    EXPECT_EQ(lineOpen(app, 0, &other, kVersion, 0, 123, LINECALLPRIVILEGE_OWNER, LINEMEDIAMODE_DATAMODEM, &params),
              LINEERR_ALLOCATED);
    // Bad numbers are refused at once, before any command reaches the modem.
    EXPECT_EQ(Call(";"), LINEERR_INVALADDRESS);
    EXPECT_EQ(Call("................"), LINEERR_INVALADDRESS);
    EXPECT_TRUE(modem.commands.empty());
}

TEST_F(LineApiTest, AMissingDeviceCannotBeOpened)
{
    // Replaces the list from SetUp before Initialize, so device 0 names a tty that does not exist.
    std::ofstream(dir.File("modems")) << "Gone;" << dir.File("no-such-tty") << ";9600\n";
    Initialize();
    LINECALLPARAMS params;
    EXPECT_EQ(lineOpen(app, 0, &line, kVersion, 0, 123, LINECALLPRIVILEGE_OWNER, LINEMEDIAMODE_DATAMODEM, &params),
              LINEERR_RESOURCEUNAVAIL);
}

TEST_F(LineApiTest, ACallConnectsCarriesDataAndHangsUpByEscapeWhenDtrIsRefused)
{
    Open();
    const std::int32_t request = Call();
    ASSERT_GT(request, 0);
    // Nothing is reported from inside lineMakeCall. Messages arrive only as virtual time advances.
    EXPECT_TRUE(got.empty()) << "notifications come only from the pump";

    ASSERT_TRUE(RunUntil([&] { return HasState(LINECALLSTATE_CONNECTED); }, 5000));
    EXPECT_EQ(Reply(request), 0);
    EXPECT_EQ(States(),
              (std::vector<std::uint32_t>{LINECALLSTATE_DIALING, LINECALLSTATE_PROCEEDING, LINECALLSTATE_CONNECTED}));
    EXPECT_EQ(got.front().device, call);
    // The modem was reset, then initialized, then sent the tone dial with the cleaned number.
    EXPECT_EQ(modem.commands, (std::vector<std::string>{"ATZ", AtModem::kInitString, "ATDT0123,4W5"}));

    LINECALLINFO info;
    ASSERT_EQ(lineGetCallInfo(call, &info), 0);
    // The call reports 9600, not the list's maximum of 33600.
    EXPECT_EQ(info.dwRate, 9600u);
    EXPECT_EQ(info.dwCallState, LINECALLSTATE_CONNECTED);

    VARSTRING id;
    EXPECT_EQ(lineGetID(line, 0, call, LINECALLSELECT_CALL, &id, "comm/other"), LINEERR_INVALDEVICECLASS);
    // Only the comm/datamodem class yields a descriptor for the call's serial stream. The test
    // owns that descriptor and closes it.
    ASSERT_EQ(lineGetID(line, 0, call, LINECALLSELECT_CALL, &id, "comm/datamodem"), 0);
    ASSERT_GE(id.Handle, 0);
    // Raw bytes, a zero among them, reach the modem unchanged once 20 ms of virtual time have
    // passed.
    ASSERT_TRUE(SerialWrite(id.Handle, "\x41\x04\x00\x45", 4));
    clock.Advance(20);
    EXPECT_EQ(modem.data, (std::vector<std::uint8_t>{0x41, 0x04, 0x00, 0x45}));
    modem.SendLine("reply");
    char buf[16] = {};
    EXPECT_GT(SerialRead(id.Handle, buf, sizeof buf), 0u);
    CloseDescriptor(id.Handle);

    got.clear();
    const Millis start = clock.Now();
    // Because the DTR drop is refused, the hang-up goes through the escape sequence, so the reply
    // waits out the guard times.
    const std::int32_t drop = lineDrop(call, nullptr, 0);
    ASSERT_GT(drop, 0);
    ASSERT_TRUE(RunUntil([&] { return Reply(drop) == 0; }, 15'000));
    EXPECT_GE(clock.Now() - start, AtModem::kGuardTime + 1000) << "silence, +++, silence";
    EXPECT_EQ(States(), std::vector<std::uint32_t>{LINECALLSTATE_IDLE});
    // One escape and one hang-up, and the modem is back on hook.
    EXPECT_EQ(modem.escapes, 1);
    EXPECT_EQ(modem.hangups, 1);
    EXPECT_FALSE(modem.OffHook());
    EXPECT_EQ(std::count(modem.data.begin(), modem.data.end(), '+'), 0) << "the escape is not call data";
    EXPECT_EQ(lineDeallocateCall(call), 0);
    EXPECT_EQ(lineClose(line), 0);
}

TEST_F(LineApiTest, DialOutcomes)
{
    // Each outcome except Error comes after one ringback. Error is refused before any ringing and
    // ends idle. detail is the mode carried by the disconnect or busy message.
    const struct {
        FakeModem::Outcome outcome;
        std::vector<std::uint32_t> states;
        std::uintptr_t detail;
    } cases[] = {
        {FakeModem::Outcome::Busy, {LINECALLSTATE_RINGBACK, LINECALLSTATE_BUSY}, LINEBUSYMODE_STATION},
        {FakeModem::Outcome::NoCarrier,
         {LINECALLSTATE_RINGBACK, LINECALLSTATE_DISCONNECTED},
         LINEDISCONNECTMODE_NORMAL},
        {FakeModem::Outcome::NoAnswer,
         {LINECALLSTATE_RINGBACK, LINECALLSTATE_DISCONNECTED},
         LINEDISCONNECTMODE_NOANSWER},
        {FakeModem::Outcome::NoDialtone,
         {LINECALLSTATE_RINGBACK, LINECALLSTATE_DISCONNECTED},
         LINEDISCONNECTMODE_NODIALTONE},
        // The modem refuses the dial command after echoing it.
        {FakeModem::Outcome::Error, {LINECALLSTATE_DISCONNECTED, LINECALLSTATE_IDLE}, LINEDISCONNECTMODE_UNKNOWN},
    };
    Open();
    for (const auto& c : cases) {
        // Each round scripts one outcome after a single ringback and clears the messages seen so
        // far.
        modem.outcomes = {c.outcome};
        modem.ringbacks = 1;
        got.clear();
        const std::int32_t request = Call();
        ASSERT_GT(request, 0);
        ASSERT_TRUE(RunUntil([&] { return HasState(c.states.back()); }, 5000)) << int(c.outcome);
        std::vector<std::uint32_t> expected{LINECALLSTATE_DIALING, LINECALLSTATE_PROCEEDING};
        expected.insert(expected.end(), c.states.begin(), c.states.end());
        EXPECT_EQ(States(), expected) << int(c.outcome);
        // The detail is read from the last message, or for Error from the one before it, since
        // there the disconnect comes before IDLE.
        const std::size_t last = c.outcome == FakeModem::Outcome::Error ? 2 : 1;
        EXPECT_EQ(got[got.size() - last].p2, c.detail) << int(c.outcome);
        EXPECT_EQ(Reply(request), 0);
        EXPECT_FALSE(modem.OffHook());

        // Dropping a call the modem already ended answers at once.
        got.clear();
        const std::int32_t drop = lineDrop(call, nullptr, 0);
        clock.Advance(10);
        EXPECT_EQ(Reply(drop), 0);
        ASSERT_EQ(lineDeallocateCall(call), 0);
    }
    // Every round dialled exactly once.
    EXPECT_EQ(modem.dialled.size(), std::size(cases));
}

TEST_F(LineApiTest, DroppingWhileTheFarEndRingsStopsTheDialling)
{
    Open();
    // The fake modem rings back without end, so only the drop can end the call.
    modem.outcomes = {FakeModem::Outcome::RingForever};
    ASSERT_GT(Call(), 0);
    ASSERT_TRUE(RunUntil([&] { return HasState(LINECALLSTATE_RINGBACK); }, 5000));
    const std::int32_t drop = lineDrop(call, nullptr, 0);
    ASSERT_TRUE(RunUntil([&] { return Reply(drop) == 0; }, 10'000));
    // The dial was aborted and followed by ATH, and the modem counted no line feeds.
    EXPECT_EQ(modem.abortedDials, 1);
    EXPECT_EQ(modem.commands.back(), "ATH");
    EXPECT_EQ(States().back(), LINECALLSTATE_IDLE);
    EXPECT_EQ(modem.lineFeeds, 0u);
}

TEST_F(LineApiTest, AFarEndThatNeverAnswersIsGivenUp)
{
    Open();
    modem.outcomes = {FakeModem::Outcome::RingForever};
    ASSERT_GT(Call(), 0);
    // With no drop, the provider gives up by itself after kDialTimeout and reports the call
    // disconnected and then idle.
    ASSERT_TRUE(RunUntil([&] { return HasState(LINECALLSTATE_IDLE); }, AtModem::kDialTimeout + 5000));
    EXPECT_GE(clock.Now(), AtModem::kDialTimeout);
    EXPECT_TRUE(HasState(LINECALLSTATE_DISCONNECTED));
    // Waits for the hang-up that follows the timeout to finish before checking the modem.
    RunUntil([] { return !LineProviderBusy(); }, 10'000);
    EXPECT_EQ(modem.abortedDials, 1);
    EXPECT_FALSE(modem.OffHook());
}

TEST_F(LineApiTest, AModemThatNeverAnswersOrAnswersNoiseFailsTheRequestAndTheLineStaysUsable)
{
    Open();
    // First a modem that sends nothing, then one that sends noise. Both must fail the request
    // within the command timeout.
    for (bool noise : {false, true}) {
        modem.silent = !noise;
        modem.garbage = noise;
        got.clear();
        const std::int32_t request = Call();
        ASSERT_GT(request, 0);
        const Millis start = clock.Now();
        ASSERT_TRUE(RunUntil([&] { return Reply(request) != 1; }, 10'000)) << noise;
        EXPECT_EQ(Reply(request), LINEERR_OPERATIONFAILED);
        EXPECT_LE(clock.Now() - start, AtModem::kCommandTimeout + 100);
        // The failure leaves no call state reported at all.
        EXPECT_TRUE(States().empty());
        LINECALLINFO info;
        EXPECT_EQ(lineGetCallInfo(call, &info), LINEERR_INVALCALLHANDLE) << "no call exists";
        EXPECT_EQ(lineDrop(call, nullptr, 0), LINEERR_INVALCALLHANDLE);
    }
    modem.silent = modem.garbage = false;
    // Junk left on the line must not keep the next call from connecting.
    modem.SendLine("\x01\x02garbage before the call");
    got.clear();
    ASSERT_GT(Call(), 0);
    EXPECT_TRUE(RunUntil([&] { return HasState(LINECALLSTATE_CONNECTED); }, 5000));
}

TEST_F(LineApiTest, ShutdownAfterDropSilencesTheApplicationAndTheHangUpFinishesAlone)
{
    Open();
    ASSERT_GT(Call(), 0);
    ASSERT_TRUE(RunUntil([&] { return HasState(LINECALLSTATE_CONNECTED); }, 5000));
    got.clear();
    lineDrop(call, nullptr, 0);
    lineDeallocateCall(call);
    lineClose(line);
    lineShutdown(app);
    app = 0;
    // lineShutdown returns before the hang-up ends, so the provider is still busy.
    EXPECT_TRUE(LineProviderBusy());
    RunUntil([] { return !LineProviderBusy(); }, 15'000);
    // The hang-up finished after the application was gone, and no message reached its callback.
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(modem.hangups, 1);
    EXPECT_FALSE(modem.OffHook());
}

TEST_F(LineApiTest, ANewCallDuringAHangUpWaitsForIt)
{
    Open();
    ASSERT_GT(Call(), 0);
    ASSERT_TRUE(RunUntil([&] { return HasState(LINECALLSTATE_CONNECTED); }, 5000));
    lineDrop(call, nullptr, 0);
    lineDeallocateCall(call);
    lineClose(line);
    lineShutdown(app);
    app = 0;
    got.clear();
    // Reopening while the earlier hang-up still runs. The new call waits for it, hence the longer
    // 15 s limit.
    Open();
    ASSERT_GT(Call(), 0);
    ASSERT_TRUE(RunUntil([&] { return HasState(LINECALLSTATE_CONNECTED); }, 15'000));
    // One hang-up for the first call and two dials in all.
    EXPECT_EQ(modem.hangups, 1);
    EXPECT_EQ(modem.dialled.size(), 2u);
}

TEST_F(LineApiTest, AnIncomingRingIsALineDeviceState)
{
    Open();
    // An unsolicited RING with no call in progress is reported as a device state on the open line,
    // not as a call.
    modem.SendLine("RING");
    clock.Advance(20);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, LINE_LINEDEVSTATE);
    EXPECT_EQ(got[0].p1, LINEDEVSTATE_RINGING);
    EXPECT_EQ(got[0].device, line);
}

} // namespace
