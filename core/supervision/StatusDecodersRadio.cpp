// The radio box: last radio frame, last code and badge, alarm count, UV,
// wind and the last EIB/KNX telegram.
#include "core/image/ValueFormat.h"
#include "core/install/X10Codes.h"
#include "core/supervision/StatusDecoders.h"

namespace core {
namespace {

// Value of the low nibble of page 5 byte 23 that marks an X10 frame.
constexpr int kX10Kind = 4;

// Byte 23 bit 7 chooses "Radio" or "CP". The address's high nibble gives the house letter and its
// low nibble the unit. Bits 4 to 6 of byte 23 give the order, and values 3, 5, 6 and 7 add no
// word.
AnsiString X10FrameText(const StatusSource& s)
{
    const std::uint8_t kindByte = s.pages.Page5[23];
    const std::uint8_t address = s.pages.Page5[24];
    AnsiString text = (kindByte & 0x80) ? "X10 Radio : " : "X10 CP : ";
    text += static_cast<char>(X10HouseLetter(address >> 4));
    text += Dec(X10UnitNumber(address & 0x0F));
    switch ((kindByte >> 4) & 0x07) {
    case 0: text += " OFF "; break;
    case 1: text += " ON "; break;
    case 2: text += " BRIGHT "; break;
    case 4: text += " DIM "; break;
    default: break; // an order without a word
    }
    return text;
}

} // namespace

// ZEKO and DETRESSE show their bare name when device is 0, and DETRESSE shows device + 1. KESTO
// devices 1 to 32 are shown as Vol 1 to 32 and devices 33 to 47 as Tech 1 to 15.
AnsiString RadioKindText(int kind, int device)
{
    switch (kind) {
    case 1: return "ORVANE";
    case 2: return device != 0 ? "ZEKO " + Dec(device) : AnsiString("ZEKO");
    case 3: return device != 0 ? "DETRESSE " + Dec(device + 1) : AnsiString("DETRESSE");
    case 5: return "OREGON THR-128";
    case 6:
        if (device >= 1 && device <= 32)
            return "KESTO Vol" + Dec(device);
        if (device >= 33 && device <= 47)
            return "KESTO Tech" + Dec(device - 32);
        return "KESTO";
    case 7: return "OREGON PISCINE";
    case 8: return "OREGON T/H 3 CAN";
    case 9: return "OREGON UV";
    case 10: return "OREGON PLUIE";
    case 11: return "OREGON T/H 5 CAN";
    case 12: return "OREGON ANEMOMETRE";
    default: return "RADIO INCONNUE";
    }
}

std::optional<AnsiString> RadioFrameText(const StatusSource& s)
{
    const int kind = s.pages.Page5[23] & 0x0F;
    // Kind 0 means no frame, so the caller leaves the radio line unchanged.
    if (kind == 0)
        return std::nullopt;
    if (kind == kX10Kind)
        return X10FrameText(s);
    return RadioKindText(kind, s.pages.RadioDevice);
}

ControlViews ShowRadioFrame(const StatusSource& s, ViewColor radioColourNow, bool accessFormAsking)
{
    ControlViews v;
    const std::uint8_t* p5 = s.pages.Page5;
    // UserText gives nothing outside 1 to 96, so the last code or badge keeps its previous text.
    if (auto text = UserText(s, p5[21]))
        v["Dernier_Code"].text = *text;
    if (auto text = UserText(s, p5[22])) {
        v["Dernier_Badge"].text = *text;
        // The badge number is passed out only while the access form is asking for one.
        if (accessFormAsking)
            v.accessBadgeNumber = Dec(p5[22]);
    }
    v["Alarme"].text = Dec(p5[20]) + " Alarme(s)";
    v["Nbr_evt"].text = Dec(p5[20]);
    if (auto text = RadioFrameText(s)) {
        // The colour swaps between red and teal on each frame, so a repeated text still shows that
        // a new frame came in.
        v["Radio"].fontColor = radioColourNow == colours::Red ? colours::Teal : colours::Red;
        v["Radio"].text = *text;
    }
    if (auto colour = UvColour(s.pages.Uv)) {
        v["UV"].text = Dec(s.pages.Uv);
        v["UV"].color = *colour;
    }
    v["Vitesse_Vent"].text = FormatSpeedKmh(static_cast<std::uint16_t>(s.pages.WindSpeed));
    // The direction byte counts in steps of two degrees, so 90 shows as 180.
    v["Direction_Vent"].text = Dec(s.pages.WindDirection * 2) + " \xB0";
    v.windDirection = s.pages.WindDirection;

    v["ad_PF_EIB"].text = Dec(s.pages.EibMain);
    v["ad_pm_EIB"].text = Dec(s.pages.EibMiddle);
    v["ad_pfa_EIB"].text = Dec(s.pages.EibSub);
    v["ad_2n_1"].text = Dec(s.pages.EibMain);
    // The two-level address: middle 3 and sub 10 give 778.
    v["ad_2n_2"].text = Dec(s.pages.EibMiddle * 256 + s.pages.EibSub);
    v["data1_EIB"].text = Dec(s.pages.EibData1);
    v["data2_EIB"].text = Dec(s.pages.EibData2);
    v["Data_0_1_EIB"].text = s.pages.EibBit != 0 ? "ON" : "OFF";
    // Size 0 shows only the ON/OFF bit, size 1 shows data1, and sizes 2 and 3 show both data
    // bytes.
    const int size = s.pages.EibSize & 3;
    v["Data_0_1_EIB"].visible = size == 0;
    v["data1_EIB"].visible = size >= 1;
    v["data2_EIB"].visible = size >= 2;
    return v;
}

ControlViews ShowLastUsers(const StatusSource& s)
{
    ControlViews v;
    if (auto text = UserText(s, s.pages.Page5[21]))
        v["Code_surv"].text = *text;
    if (auto text = UserText(s, s.pages.Page5[22]))
        v["Badge_surv"].text = *text;
    return v;
}

} // namespace core
