/*
 * Turns the status pages into the photo screens' notifications. FeedScreens picks one helper per
 * feed. Each helper reads the pages through the StatusSource and appends notes, in send order, to
 * a fresh FeedResult; the zone, loop and radio helpers also write supervision controls into its
 * views. SendFeed then passes the notes in that order to NotifyCustomScreens, which drops them
 * while the overview pointer is null.
 */
#include "core/supervision/PhotoScreenFeed.h"

#include "core/image/ValueFormat.h"
#include "core/install/UniversalOutputKind.h"
#include "core/install/UniversalOutputTimer.h"
#include "core/supervision/InputWiring.h"
#include "core/supervision/StatusDecoders.h"

namespace core {
namespace {

using Notes = std::vector<LiveStateNotification>;

// The parameters run kind, relation, value, text, but the aggregate is filled kind, relation,
// text, value to follow the struct's field order. Notes where only the picture index matters carry
// the text "0".
void Send(Notes& notes, int kind, int relation, int value, AnsiString text = "0")
{
    notes.push_back(LiveStateNotification{kind, relation, std::move(text), value});
}

void FeedCell(Notes& notes, const StatusSource& s)
{
    const std::uint8_t b = s.pages.Page1[16];
    // Bit 0x40 wins over 0x80: byte 0xC0 sends 2, 0x80 sends 1, and neither bit sends 0.
    Send(notes, 0, RelationTwilight, (b & 0x40) ? 2 : (b & 0x80) ? 1 : 0);
}

void FeedZones(FeedResult& r, const StatusSource& s)
{
    const AnsiString outdoor = FormatTemperature(OutdoorTemperature(s));
    r.views["Temp_Ext_Gen"].text = outdoor;
    Send(r.notes, 0, RelationOutdoor, NotifyTextIsValue, outdoor);
    const bool frost = ((s.pages.Page1[16] >> 2) & 0x03) == 3;
    for (int z = 1; z <= 8; ++z) {
        const std::uint8_t h = s.pages.Page1[2 * z - 2];
        static constexpr int kLevelPictures[] = {0, 2, 3, 0};
        // The top two bits pick the picture: 0 and 3 give 0, 1 gives 2, 2 gives 3. Frost (season
        // bits equal to 3) gives 1 instead, and bit 0x04 then forces 4 over either.
        int value = frost ? 1 : kLevelPictures[h >> 6];
        if (h & 0x04)
            value = 4;
        Send(r.notes, 0, RelationZones + z, value, FormatTemperature(ZoneTemperature(s, z)));
    }
    // Only the low bit of heater k's two-bit state is sent: k 1 reads bit 6, k 4 reads bit 0.
    for (int k = 1; k <= 4; ++k)
        Send(r.notes, 1, RelationWaterHeaters + k, (s.pages.Page1[18] >> (2 * (4 - k))) & 1);
}

void FeedInputs(Notes& notes, const StatusSource& s, bool high)
{
    for (int t = high ? 17 : 1; t <= (high ? 32 : 16); ++t) {
        // When input 32's slot holds a measured extreme instead of an input value, it sends
        // nothing.
        if (t == 32 && Input32CarriesExtreme(s))
            continue;
        const TechInputSource src = FindTechInputSource(s, t);
        if (!src.assigned)
            continue;
        const int c = RelationTechInputs + t;
        const TechInputWord word = TechInputLiveWord(s, t);
        const auto v = static_cast<std::uint16_t>(word.Value());
        const int eib = src.eibDataType;
        // The first matching case sets the text note: UV, then data type 6 as a temperature, the
        // other types 2-7 as a number, then a speed, then the gauges. An input on a technical
        // scale that is neither analog nor humidity sends no text.
        if (src.Uv())
            Send(notes, 0, c, NotifyInputText, "UV : " + Dec(word.low));
        else if (eib == 6)
            Send(notes, 0, c, NotifyInputText, FormatTemperature(v));
        else if (eib >= 2 && eib <= 7)
            Send(notes, 0, c, NotifyInputText, Dec(v));
        else if (src.Anemometer() != 0 || eib == 8)
            Send(notes, 0, c, NotifyInputText, FormatSpeedKmh(v));
        else if (TechInputTechnicalScale(s, t)) {
            if (src.analog)
                Send(notes, 0, c, NotifyGauge1023);
            else if (src.Humidity())
                Send(notes, 0, c, NotifyGauge100);
        } else if (src.analog || src.TemperatureProbe())
            Send(notes, 0, c, NotifyInputText, FormatTemperature(v));
        // Every assigned input ends with its threshold note, after any text note.
        Send(notes, 0, c, word.Threshold() ? 1 : 0);
    }
}

void FeedLoops(FeedResult& r, const StatusSource& s)
{
    const std::uint8_t* p4 = s.pages.Page4;
    for (int l = 1; l <= 32; ++l) {
        const LoopWiring w = WireLoop(s, l);
        if (!w.InService()) {
            Send(r.notes, 0, l, 4);
            continue;
        }
        const auto bit = static_cast<unsigned>(l - 1);
        const bool open = TestBit32(p4 + 8, bit);
        const bool ejected = TestBit32(p4 + 12, bit);
        int state = 4;
        // A loop of group 0 keeps picture 4. Otherwise open and ejected together give 1, open
        // alone 2, ejected alone 3, and neither 0.
        if (w.group != 0)
            state = ejected && open ? 1 : open ? 2 : ejected ? 3 : 0;
        Send(r.notes, 0, l, state);
        const bool wiredTamper = (s.Image(LoopRecordOffset(l)) & 0x60) != 0;
        // Tamper adds a second note for the loop, value 5, after its state note.
        if (wiredTamper && !w.eibTamper && w.tamperWatch && TestBit32(p4 + 20, bit))
            Send(r.notes, 0, l, 5);
    }
    for (int st = 1; st <= 8; ++st)
        Send(r.notes, 1, RelationStrikes + st, (p4[26] >> (st - 1)) & 1);
    // The picture is inverted: a set group bit sends 0 and a clear one sends 1.
    for (int g = 1; g <= 8; ++g)
        Send(r.notes, 0, RelationGroups + g, ((p4[25] >> (g - 1)) & 1) ? 0 : 1);
    r.views.groupState = p4[25];
}

void FeedOutputs(Notes& notes, const StatusSource& s)
{
    // Plain outputs send their on bit. Shutter halves send only while on: the up half as kind 3
    // value 1 under its own relation, the other half as value 0 under its partner's relation.
    for (int n = kUniversalOutputCount; n >= 1; --n) {
        const bool on = (OutputState(s, n) & 1) != 0;
        const auto kind = static_cast<unsigned>(OutputKind(s, n));
        if (!IsShutterHalf(kind)) {
            Send(notes, 1, RelationOutputs + n, on ? 1 : 0);
            continue;
        }
        if (!on)
            continue;
        if (IsUpHalf(kind)) {
            Send(notes, 3, RelationOutputs + n, 1);
            continue;
        }
        // A partner of 0 means there is none, and nothing is sent.
        if (const int up = ShutterPartner(s.image, n))
            Send(notes, 3, RelationOutputs + up, 0);
    }
}

void FeedRadioFrame(FeedResult& r, const StatusSource& s)
{
    const std::uint8_t* p5 = s.pages.Page5;
    if (auto text = UserText(s, p5[21]))
        r.views["Dernier_Code"].text = *text;
    if (auto text = UserText(s, p5[22])) {
        r.views["Dernier_Badge"].text = *text;
        Send(r.notes, 0, 0, NotifyScrollingLine, "Badge " + *text);
    }
    if (auto text = RadioFrameText(s)) {
        // A frame with 4 in the low nibble of Page5 byte 23 goes to the scrolling line instead of
        // the Radio label.
        if ((p5[23] & 0x0F) == 4)
            Send(r.notes, 0, 0, NotifyScrollingLine, *text);
        else
            r.views["Radio"].text = *text;
    }
    if (auto colour = UvColour(s.pages.Uv))
        Send(r.notes, 0, RelationUv, *colour, Dec(s.pages.Uv));
    Send(r.notes, 0, RelationWind, s.pages.WindDirection,
         FormatSpeedKmh(static_cast<std::uint16_t>(s.pages.WindSpeed)));
}

} // namespace

// A feed value outside the cases returns an empty result.
FeedResult FeedScreens(ScreenFeed feed, const StatusSource& s)
{
    FeedResult r;
    switch (feed) {
    case ScreenFeed::Cell: FeedCell(r.notes, s); break;
    case ScreenFeed::Zones: FeedZones(r, s); break;
    case ScreenFeed::InputsLow: FeedInputs(r.notes, s, false); break;
    case ScreenFeed::InputsHigh: FeedInputs(r.notes, s, true); break;
    case ScreenFeed::Loops: FeedLoops(r, s); break;
    case ScreenFeed::Outputs: FeedOutputs(r.notes, s); break;
    case ScreenFeed::RadioFrame: FeedRadioFrame(r, s); break;
    }
    return r;
}

PhotoScreenOverview* PhotoScreensOverview = nullptr;

void NotifyCustomScreens(PhotoScreenOverview* overview, const LiveStateNotification& note)
{
    if (overview)
        overview->refreshfunction(note.kind, note.relation, note.text, note.value);
}

void SendFeed(PhotoScreenOverview* overview, const FeedResult& result)
{
    for (const LiveStateNotification& note : result.notes)
        NotifyCustomScreens(overview, note);
}

} // namespace core
