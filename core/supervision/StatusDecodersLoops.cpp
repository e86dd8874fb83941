// Surveillance loops with their groups, tamper circuits and door strikes:
// the surveillance tab and the General tab's matrix of groups and loops.
#include "core/image/Bits.h"
#include "core/supervision/InputWiring.h"
#include "core/supervision/StatusDecoders.h"

namespace core {
namespace {

using platform::Utf8ToAnsi;

// One bit per group in page 4 byte 25.
constexpr int kGroups = 8;

// Live bits of loop l on page 4.
struct LoopLive {
    bool open, ejected, tamperOpen, tamperShort;
};

// Loop l is read from bit l-1 of four 32-bit masks at page 4 offsets 8, 12, 16 and 20: open,
// ejected, tamper open and tamper short.
LoopLive LiveLoop(const StatusSource& s, int l)
{
    const std::uint8_t* p4 = s.pages.Page4;
    const auto bit = static_cast<unsigned>(l - 1);
    return LoopLive{TestBit32(p4 + 8, bit), TestBit32(p4 + 12, bit), TestBit32(p4 + 16, bit), TestBit32(p4 + 20, bit)};
}

bool GroupArmed(const StatusSource& s, int g)
{
    // For example, a byte of 0x05 arms groups 1 and 3.
    return (s.pages.Page4[25] >> (g - 1)) & 1;
}

// One set of pictures: the surveillance tab's or the General tab's.
struct LoopPictures {
    const char* none;
    const char* ejectOn;
    const char* ejectOff;
    const char* on;
    const char* off;
    const char* tamperShort;
};
constexpr LoopPictures kSurveillancePictures{"IMG_BC_SURV_NON", "IMG_BC_SURV_EJECT_ON", "IMG_BC_SURV_EJECT_OFF",
                                             "IMG_BC_SURV_ON",  "IMG_BC_SURV_OFF",      "IMG_BC_SURV_AP_CC"};
constexpr LoopPictures kGeneralPictures{"IMG_BC_NON", "IMG_BC_EJECT_ON", "IMG_BC_EJECT_OFF",
                                        "IMG_BC_ON",  "IMG_BC_OFF",      "IMG_BC_AP_CC"};

// An ejected loop uses the eject pair of pictures, and the open state picks the "on" picture of
// that pair.
const char* StatePicture(const LoopPictures& p, const LoopLive& live)
{
    if (live.ejected)
        return live.open ? p.ejectOn : p.ejectOff;
    return live.open ? p.on : p.off;
}

// The tamper picture of a loop in service; shortCircuit tells the caller to
// show the short circuit in the state picture as well.
const char* TamperPicture(const LoopPictures& p, const LoopWiring& w, const LoopLive& live, bool& shortCircuit)
{
    // The order of the tests sets priority. An unwatched or absent tamper circuit shows nothing.
    // An open tamper wins next. A tamper carried by EIB ignores the short bit. A short on an
    // ejected loop shows ejectOn without raising shortCircuit.
    shortCircuit = false;
    if (!w.hasTamperCircuit || !w.tamperWatch)
        return p.none;
    if (live.tamperOpen)
        return live.ejected ? p.ejectOn : p.on;
    if (w.eibTamper)
        return live.ejected ? p.ejectOff : p.off;
    if (live.tamperShort) {
        if (live.ejected)
            return p.ejectOn;
        shortCircuit = true;
        return p.tamperShort;
    }
    return live.ejected ? p.ejectOff : p.off;
}

// Where the surveillance tab says the loop is wired.
AnsiString LoopAssignment(const StatusSource& s, int l, const LoopWiring& w)
{
    AnsiString text;
    bool eibCarries = false;
    // Every EIB input variable is checked, so when several carry the loop's state the last match
    // names it.
    for (int k = 0; k < kEibInputVariables; ++k)
        if (s.Image(kEibInputFunctions + static_cast<std::size_t>(k)) == EibLoopStateCode(l)) {
            text = Utf8ToAnsi("UC : Entrée EIB n°" + Dec(k + 1));
            eibCarries = true;
        }
    // When the loop's EIB receive bit is set, the EIB text is returned even if it is empty because
    // no variable matched.
    if (TestBit32(s.image + kLoopEibReceiveMask, static_cast<unsigned>(l - 1)))
        return text;
    // The first central input that carries l names the loop. Inputs below kAnalogInputs are
    // analog; the others are numbered i - 7, so i = 10 reads "Entrée TOR 3".
    for (int i = 0; i < kCentralInputCount; ++i) {
        if (s.Image(kCentralInputs + static_cast<std::size_t>(i)) == l)
            return Utf8ToAnsi(i < kAnalogInputs ? "UC : Entrée analogique " + Dec(i + 1)
                                                : "UC : Entrée TOR " + Dec(i - 7));
        // This test sits inside the loop, so a radio loop gets this text only when there is at
        // least one central input and input 0 does not carry it.
        if (w.radio)
            return Utf8ToAnsi("Détecteur radio");
    }
    return eibCarries ? text : Utf8ToAnsi("Boucle non affectée");
}

// Central unit and remote units' tamper contacts, strikes and groups, with
// the group state that the group commands read.
void ShowUnitsStrikesGroups(ControlViews& v, const StatusSource& s, bool general)
{
    // Page 4 supplies these values: byte 0 bit 3 is the central unit's tamper, byte 24 the eight
    // remote units, byte 26 the eight strikes and byte 25 the armed groups.
    const std::uint8_t* p4 = s.pages.Page4;
    v[general ? "A_P_UC" : "AP_UC_Surv"].picture = (p4[0] & 0x08) ? "IMG_BC_ON" : "IMG_BC_OFF";
    for (int u = 1; u <= 8; ++u)
        v[Family(general ? "A_P_UD_" : "AP_UD_Surv_", u)].picture =
            ((p4[24] >> (u - 1)) & 1) ? "IMG_BC_ON" : "IMG_BC_OFF";
    for (int st = 1; st <= 8; ++st) {
        const bool open = (p4[26] >> (st - 1)) & 1;
        if (general)
            v[Family("Gache", st)].picture = open ? "IMG_GACHE_ON" : "IMG_GACHE_OFF";
        else
            v[Family("Gache_gr_surv_", st)].picture = open ? "IMG_GACHE_SURV_ON" : "IMG_GACHE_SURV_OFF";
    }
    for (int g = 1; g <= kGroups; ++g) {
        // The General tab numbers its group controls through Family; the surveillance tab puts the
        // number in the middle of the name.
        const std::string name = general ? Family("Etat_Groupe", g) : "etat_gr_" + Dec(g) + "_surv";
        v[name].picture = GroupArmed(s, g) ? "IMG_GRP_EN_SURV" : "IMG_GRP_HORS_SURV";
    }
    // The raw armed-groups byte is handed back with the views so that the group commands toggle
    // from the current state.
    v.groupState = p4[25];
}

} // namespace

ControlViews ShowSurveillanceCaptions(const StatusSource& s)
{
    ControlViews v;
    for (int l = 1; l <= kLoopCount; ++l)
        v[Family("Label_Bc_Surv_", l)].text = Dec(l) + " : " + LoopName(s, l);
    return v;
}

// Fills the surveillance tab for every loop. An ungrouped loop gets a blank state picture. An
// out-of-service loop gets blank state and tamper pictures and skips the rest, label colour
// included. The unit, strike and group pictures are added at the end.
ControlViews ShowLoopStates(const StatusSource& s)
{
    ControlViews v;
    const LoopPictures& p = kSurveillancePictures;
    for (int l = 1; l <= kLoopCount; ++l) {
        const LoopWiring w = WireLoop(s, l);
        const LoopLive live = LiveLoop(s, l);
        v[Family("Affectation_Bc_", l)].text = LoopAssignment(s, l, w);
        ControlView& group = v[Family("Etat_Grp_Surv_", l)];
        ControlView& state = v[Family("Etat_Bc_", l)];
        ControlView& tamper = v[Family("AP_BC_", l)];
        // The group number is shown in green when its group is armed and in pale green when it is
        // not.
        if (w.group != 0) {
            group.visible = true;
            group.text = Dec(w.group);
            group.color = GroupArmed(s, w.group) ? colours::Green : colours::PaleGreen;
        } else {
            group.visible = false;
            state.picture = p.none;
        }
        if (!w.InService()) {
            state.picture = p.none;
            tamper.picture = p.none;
            continue;
        }
        v[Family("Label_Bc_Surv_", l)].fontColor = w.radio ? colours::Red : colours::Black;
        if (w.group != 0)
            state.picture = StatePicture(p, live);
        bool shortCircuit = false;
        tamper.picture = TamperPicture(p, w, live, shortCircuit);
        // The tamper picture is made visible here but never hidden.
        if (w.hasTamperCircuit && w.tamperWatch)
            tamper.visible = true;
        // A short circuit replaces the state picture even on a loop without a group.
        if (shortCircuit)
            state.picture = p.tamperShort;
    }
    ShowUnitsStrikesGroups(v, s, false);
    return v;
}

// Fills the General tab's matrix, one row per loop with one cell per group. All of a row's cells
// are blanked first, so only the loop's own group column shows its state.
ControlViews ShowGeneralSurveillance(const StatusSource& s)
{
    ControlViews v;
    const LoopPictures& p = kGeneralPictures;
    for (int l = 1; l <= kLoopCount; ++l) {
        const LoopWiring w = WireLoop(s, l);
        const LoopLive live = LiveLoop(s, l);
        auto cell = [&](int g) -> ControlView& { return v["Image_bc_gr" + Dec(g) + "_" + Dec(l)]; };
        ControlView& tamper = v[Family("Image_bc_A_P_", l)];
        for (int g = 1; g <= kGroups; ++g)
            cell(g).picture = p.none;
        if (!w.InService()) {
            tamper.picture = p.none;
            continue;
        }
        v[Family("Label_bc_", l)].fontColor = w.radio ? colours::Red : colours::Black;
        if (w.group != 0)
            cell(w.group).picture = StatePicture(p, live);
        bool shortCircuit = false;
        tamper.picture = TamperPicture(p, w, live, shortCircuit);
        // Unlike the surveillance tab, the short circuit is drawn only when the loop has a group,
        // because there is no other cell to draw it in.
        if (shortCircuit && w.group != 0)
            cell(w.group).picture = p.tamperShort;
    }
    ShowUnitsStrikesGroups(v, s, true);
    return v;
}

} // namespace core
