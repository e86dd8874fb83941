// Universal outputs and the validity tab.
#include "core/image/Bits.h"
#include "core/install/UniversalOutputKind.h"
#include "core/install/UniversalOutputTimer.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/StatusDecoders.h"
#include "core/supervision/StatusPages.h"

namespace core {
namespace {

using platform::Utf8ToAnsi;

constexpr int kOutputs = kUniversalOutputCount;

} // namespace

ControlViews ShowOutputCaptions(const StatusSource& s)
{
    ControlViews v;
    for (int n = 1; n <= kOutputs; ++n)
        v[Family("Nom_aux_", n)].text = Dec(n) + " : " + OutputName(s, n);
    return v;
}

// Fills the outputs tab for every output. The two-bit state becomes the list's item index, with
// bit 0 meaning on. An ordinary output takes its picture from the row of its kind, so that kind
// must be 0, 1 or 2. A shutter half changes pictures only while it is on.
ControlViews ShowOutputStates(const StatusSource& s)
{
    ControlViews v;
    static constexpr const char* kPictures[3][2] = {
        {"IMG_OFF", "IMG_ON"}, {"IMG_LAMPE_OFF", "IMG_LAMPE_ON"}, {"IMG_PERSIENNE_OFF", "IMG_PERSIENNE_ON"}};
    for (int n = 1; n <= kOutputs; ++n) {
        const int state = OutputState(s, n);
        const bool on = (state & 1) != 0;
        const auto kind = static_cast<unsigned>(OutputKind(s, n));
        ControlView& list = v[Family("etat_aux_", n)];
        list.itemIndex = state;
        if (!IsShutterHalf(kind)) {
            v[Family("aux_", n)].visible = true;
            v[Family("aux_", n)].picture = kPictures[kind][on ? 1 : 0];
        } else if (on) {
            // An up half that is on shows the shutter as on. The other half, when on, sets its
            // partner's picture to off; a partner of 0 leaves every picture unchanged.
            if (IsUpHalf(kind)) {
                v[Family("aux_", n)].picture = "IMG_PERSIENNE_ON";
            } else if (const int up = ShutterPartner(s.image, n)) {
                v[Family("aux_", up)].picture = "IMG_PERSIENNE_OFF";
            }
        }
        // The list turns yellow while the output is shed.
        list.color = OutputShed(s, n) ? colours::Yellow : colours::White;
    }
    return v;
}

ControlViews ShowGeneralOutputs(const StatusSource& s)
{
    ControlViews v;
    static constexpr ViewColor kStateColours[] = {colours::Blue, colours::Red, colours::DarkGreen, colours::Orange};
    for (int n = 1; n <= kOutputs; ++n) {
        const int state = OutputState(s, n);
        // The state, 0 to 3, picks one of four colours, and odd states light the LED.
        v[Family("Panel_Aux_", n)].color = kStateColours[state];
        v[Family("Temoin_Aux_", n)].picture = (state & 1) ? kLedOn : kLedOff;
        v[Family("Label_Aux_", n)].color = OutputShed(s, n) ? colours::Yellow : colours::PaleGreen;
    }
    return v;
}

// Sets the command guards and assignment flag. The user list is rewritten only when the bank shown
// in page 4 byte 0 bit 7 matches the bank the operator chose; otherwise it is left as it was.
ControlViews ShowValidity(const StatusSource& s, bool secondBankChosen)
{
    ControlViews v;
    v.guardBits = GuardScenario | GuardPrograms;
    v.guardAssign = true;
    const std::uint8_t* p4 = s.pages.Page4;
    const bool pageBank49 = (p4[0] & 0x80) != 0;
    if (pageBank49 == secondBankChosen) {
        for (int i = 1; i <= kUsersPerBank; ++i) {
            // With the second bank, row i shows user kUsersPerBank + i.
            const int user = secondBankChosen ? i + kUsersPerBank : i;
            // The super-user bit in the user's record takes priority over the validity mask, which
            // is 48 bits long and starts at page 4 byte 2.
            const char* state = (s.Image(UserRecordOffset(user)) & 0x08)          ? " : Super Utilisateur"
                                : TestBit48(p4 + 2, static_cast<unsigned>(i - 1)) ? " : Validé"
                                                                                  : " : Invalidé";
            v[Family("Etat_util_", i)].text =
                "Utilisateur " + Dec(user) + " [" + UserName(s, user) + "]" + Utf8ToAnsi(state);
        }
    }
    static constexpr const char* kFamilies[] = {"Prog_aux_", "Prog_util_", "Prog_En_Hors_"};
    // StoreStatusPage fills this byte from the low three bits of page 4 byte 0; each set bit
    // checks its family's "non_traite" button.
    const std::uint8_t processed = s.Image(kProgramsProcessedByte);
    for (int f = 0; f < 3; ++f) {
        const bool notProcessed = (processed >> f) & 1;
        v[std::string(kFamilies[f]) + (notProcessed ? "non_traite" : "traite")].checked = true;
    }
    return v;
}

} // namespace core
